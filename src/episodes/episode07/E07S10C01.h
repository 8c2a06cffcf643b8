#pragma once
// The town at night, then the cave above it. Two chapters, each a narration during a slow
// tilt of the camera: up over the town after a pause, then down to the cave. The jars and the
// two trees answer taps in the first chapter.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ParallaxNode;
class Sprite;

class E07S10C01Layer : public Creatable<E07S10C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    // This scene listens and moves its nodes in its chapter steps alone.
    void registerTouches() override {}
    void startAnimations() override {}
    void initAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void tiltUp();
    void tiltDown();
    // The name keeps its spelling: the scene's step has always been called so.
    void runNarraition();
    void onJarTouched(AnimationNode& jars);
    void onTreeTouched(AnimationNode& tree);
    void listenJars();
    void listenTree(AnimationNode& tree);

    Sprite* cityBg_ = nullptr;
    Sprite* gharBg_ = nullptr;
    ParallaxNode* parallax_ = nullptr;
};

class E07S10C01 : public Creatable<E07S10C01, StoryScene<E07S10C01Layer>> {};

}  // namespace mokt
