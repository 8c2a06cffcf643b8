#pragma once
// Ismold on the road: he and a layer of lights stand on the level's parallax planes, each
// chapter reads a narration, and in the second chapter the camera slowly pulls back while the
// planes slide apart. A tap on Ismold makes him react.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ParallaxNode;

class E02S05C01Layer : public Creatable<E02S05C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onIsmoldTouched(AnimationNode& ismold);
    // The pull-back of the second chapter; it stops where it is when the chapter ends.
    void zoomOut();

    ParallaxNode* parallax_ = nullptr;
};

class E02S05C01 : public Creatable<E02S05C01, StoryScene<E02S05C01Layer>> {};

}  // namespace mokt
