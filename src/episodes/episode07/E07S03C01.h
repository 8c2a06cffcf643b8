#pragma once
// A crowd in the town: a boy, a camel, a guard, two men, three women and a tree under the sun
// and the clouds. One chapter: the narrator speaks while the camera draws back, the guard walks
// into his place from the right and the tree leans a little; every figure answers a tap.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E07S03C01Layer : public Creatable<E07S03C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomOut();
    void onBoyTouched(AnimationNode& boy);
    void onCamelTouched(AnimationNode& camel);
    void onGuardTouched(AnimationNode& guard);
    void onManTouched(AnimationNode& man);
    void onWomanTouched(AnimationNode& woman);
    void onTreeTouched(AnimationNode& tree);
    // The figure's handler, with its own priority.
    void listenAgain(int id);

    Point treePosition_;
    Point guardPosition_;
};

class E07S03C01 : public Creatable<E07S03C01, StoryScene<E07S03C01Layer>> {};

}  // namespace mokt
