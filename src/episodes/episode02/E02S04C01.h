#pragma once
// The pasture: sheep, birds, dust and a band of clouds that drifts slowly to the right and
// wraps around, while each chapter's narration is read. Three birds and three sheep react to
// a tap with a sound.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E02S04C01Layer : public Creatable<E02S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void OnBird01Touched(AnimationNode& bird);
    void OnBirdTouched(AnimationNode& bird);
    void OnSheepTouched(AnimationNode& sheep);
    void onCloudsStep();

    Point driftOrigin_;
    // The one drift of the clouds, started by the first chapter and kept by the others.
    Ref<Action> drift_;
};

class E02S04C01 : public Creatable<E02S04C01, StoryScene<E02S04C01Layer>> {};

}  // namespace mokt
