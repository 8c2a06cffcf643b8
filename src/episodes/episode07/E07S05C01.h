#pragma once
// A man and a woman talk in a room with a door, a window, two fires, straws, two vases, a bag
// and wood; the room's music starts here and plays on into the next scene. The man and the
// door answer together. Seven chapters: the man's turn, then their lines in turn.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E07S05C01Layer : public Creatable<E07S05C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;

private:
    void onManTurn();
    void onWomanTurn();
    void onManSmallBubbleTouched(AnimationNode& bubble);
    void onWomanSmallBubbleTouched(AnimationNode& bubble);
    void onManTouched(AnimationNode& man);
    void onWomanTouched(AnimationNode& woman);
    void showManText();
    void showWomanText();
    void onBagTouched(AnimationNode& bag);
    void onDoorTouched(AnimationNode& door);
    // Spelt so, after the straws' file.
    void onStrowTouched(AnimationNode& straws);
    void onVasTouched(AnimationNode& vase);
    void onWindowTouched(AnimationNode& window);
    void onWoodTouched(AnimationNode& wood);
    // The man's "not now" with the door's creak; neither listens until the man has finished.
    void manAndDoorReact();
    // A prop answers from its rest only, and stops listening either way.
    void propReact(AnimationNode& prop, const char* sound);

    int music_ = -1;
};

class E07S05C01 : public Creatable<E07S05C01, StoryScene<E07S05C01Layer>> {};

}  // namespace mokt
