#pragma once
// What the three games share: their buttons and where they stand, the lives strip, the dim veil
// under a result card, and the result card itself (a title, texts, replay and next).

#include <string>

#include "platform/animation/AnimationNode.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "story/layers/GuiBaseLayer.h"

namespace mokt {

// Every eased action of the games uses this rate.
inline constexpr float kGameEaseRate = 3;
// How long the play button takes to sink, and the game waits before it starts.
inline constexpr float kGameButtonTime = 0.6f;
// The colour of the result cards' texts.
inline constexpr Color3B kGameTextColor{104, 48, 50};
inline constexpr int kGamePlayButtonZ = 30;
inline constexpr int kGameExitButtonZ = 12;

// A button of two frames of the game's sheet.
MenuItemSprite* gameButton(const std::string& normal, const std::string& selected,
                           MenuCallback callback);
// One button in a menu of its own: the play button centred 20 points above the bottom edge,
// the exit button 10 points inside the top-left corner of the visible area.
Menu* playMenu(MenuItem* item);
Menu* exitMenu(MenuItem* item);

// Shows the section of the lives strip for n lives, frozen on its first frame.
void updateLivesWithValue(AnimationNode* strip, int lives);

// The end of play: the card at z, scaled in over t seconds, over a black veil at z - 1 that
// fades to 150. The veil is returned.
Layer* presentResult(Node* game, Node* card, float seconds, int z);

// The look of one result card.
struct GameResultCard {
    const char* background;
    const char* titleKey;
    float titleDrop;          // from the top of the card to the title
    bool raiseTitleInArabic;  // 4 points higher in a right-to-left language
    const char* replayNormal;
    const char* replaySelected;
    const char* nextNormal;
    const char* nextSelected;
};

// The result card base: laid out by the game's card, scaled in by showLayer; next goes on with
// the story, replay plays the game scene again through the loading scene.
class GameResultLayer : public Creatable<GameResultLayer, GuiBaseLayer> {
public:
    void showLayer(float seconds);
    virtual void afterShow() {}
    void onClose(MenuItem* item);
    void onRetry(MenuItem* item);

    Sprite* background() const { return background_; }
    Label* title() const { return title_; }

protected:
    // The common layout; false when the card's frames are missing.
    bool layOutCard(const GameResultCard& card);
    // A text of the card in the scene font and the card's colour.
    Label* addText(const std::string& key, const std::string& sizeKey, Size dimensions,
                   Point position);

private:
    Ref<Sprite> background_;
    Ref<Label> title_;
};

}  // namespace mokt
