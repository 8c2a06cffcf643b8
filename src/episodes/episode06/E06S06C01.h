#pragma once
// A street with buildings, jars and a tree, where a boy runs in with a bag of bread: a tap
// while he waits makes him hand it over, a tap after that sends him running again. One
// chapter, a narration while the camera comes in; its end moves on by itself.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S06C01Layer : public Creatable<E06S06C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomIn();
    void onNarrationEnd();
    void runKid();
    void onJarsTouched(AnimationNode& jars);
    void onJaraTouched(AnimationNode& jar);
    void onTreeTouched(AnimationNode& tree);
    void onKidTouched(AnimationNode& kid);
};

class E06S06C01 : public Creatable<E06S06C01, StoryScene<E06S06C01Layer>> {};

}  // namespace mokt
