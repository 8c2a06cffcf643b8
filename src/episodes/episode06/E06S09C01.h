#pragma once
// Wendrik under the clouds: the camera tilts down from the sky over 15 s; 3 s in, Wendrik's
// animation starts and the narration begins, whose end moves the story on. No touches.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S09C01Layer : public Creatable<E06S09C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int, const std::string&) override {}

private:
    void tiltDown();
    void resumeWendrikAnim();
    void runNarration();
};

class E06S09C01 : public Creatable<E06S09C01, StoryScene<E06S09C01Layer>> {};

}  // namespace mokt
