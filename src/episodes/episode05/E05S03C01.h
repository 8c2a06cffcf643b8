#pragma once
// Two men talk by a window at night. The camera comes down to them over a narration, then
// they speak in turns, five lines and four; the window answers a tap. Eleven chapters. The
// sad music that starts here plays on through the next two scenes.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S03C01Layer : public Creatable<E05S03C01Layer, SceneLayer> {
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
    void onMan1Turn();
    void onMan2Turn();
    void onMan1SmallBubbleTouched(AnimationNode& bubble);
    void onMan2SmallBubbleTouched(AnimationNode& bubble);
    void onMan1Touched(AnimationNode& man);
    void onMan2Touched(AnimationNode& man);
    void onWindowTouched(AnimationNode& window);
    void showMan1Text();
    void showMan2Text();
    void moveDown();

    int music_ = -1;
};

class E05S03C01 : public Creatable<E05S03C01, StoryScene<E05S03C01Layer>> {};

}  // namespace mokt
