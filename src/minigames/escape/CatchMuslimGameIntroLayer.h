#pragma once
// The escape game's intro screen over the map under a dim veil: the intro picture, the play
// button and the exit button. Play fades the veil and starts the game once the button has
// sunk; the layer then stays, transparent, with its exit button still active.

#include "platform/animation/AnimationNode.h"
#include "platform/widgets/Menu.h"
#include "story/layers/PelkDefaultLayer.h"

namespace mokt {

class CatchMuslimGameIntroLayer : public Creatable<CatchMuslimGameIntroLayer, PelkDefaultLayer>,
                                  public AnimationNodeListener {
public:
    bool setUpLayer();
    void onPlayTouched(MenuItem* item);
    void hideButton();
    void startGame();
    void onExitTouched(MenuItem* item);

    // For the scene and tests.
    Menu* playButton() const { return playMenu_; }
    Menu* exitButton() const { return exitMenu_; }
    AnimationNode* introAnimation() const { return intro_; }

private:
    Ref<Menu> playMenu_;
    Ref<Menu> exitMenu_;
    Ref<AnimationNode> intro_;
    float buttonTime_ = 0.6f;
};

}  // namespace mokt
