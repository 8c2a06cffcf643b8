#pragma once
// The quiet market: far crows on the roofs, two crows by the shops, two canvases, a door and
// a jar. One chapter, a narration while the camera draws back; its end moves on by itself.
// The sad, dark music that lasts to the fifth scene starts here.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S02C01Layer : public Creatable<E06S02C01Layer, SceneLayer> {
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
    void zoomOut();
    void onFarCrowsTouched(AnimationNode& crow);
    void onLeftCrowTouched(AnimationNode& crow);
    void onRightCrowTouched(AnimationNode& crow);
    void onCanvas1Touched(AnimationNode& canvas);
    void onCanvas2Touched(AnimationNode& canvas);
    void onDoorTouched(AnimationNode& door);
    void onJarTouched(AnimationNode& jar);
    // A prop's reaction, only from its rest loop.
    void reactFromRest(AnimationNode& prop, const char* sound = nullptr);

    int music_ = -1;
};

class E06S02C01 : public Creatable<E06S02C01, StoryScene<E06S02C01Layer>> {};

}  // namespace mokt
