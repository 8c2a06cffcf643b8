#pragma once
// The sea shore: flags, trees, waves and dust over the sound of the sea. The camera zooms in
// and later drifts while the narration plays. A tap on the sand or the sky blows a puff of wind
// where the finger landed, a tap on the water splashes there; each comes from a pool of six
// that is used in turn. The layer keeps the point of every touch it is offered first, so that
// the handlers of the sand and the water know where the finger is.

#include <array>

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S10C01Layer : public Creatable<E06S10C01Layer, SceneLayer> {
public:
    static constexpr int kPoolSize = 6;

    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void leaveScene() override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch*) override {}
    void touchEnded(Touch*) override {}

private:
    void zoomIn();
    void moveCamera();
    void onBgTouched(AnimationNode& background);
    void onWaterTouched(AnimationNode& water);
    void onTreeTouched(AnimationNode& trees);
    // The next node of a pool, which wraps after its sixth.
    AnimationNode& nextOf(const std::array<AnimationNode*, kPoolSize>& pool, int& index);

    std::array<AnimationNode*, kPoolSize> waterPool_{};
    std::array<AnimationNode*, kPoolSize> windPool_{};
    // Where the last touch began, in the layer's own coordinates.
    Point touchPoint_;
    int waterPoolIndex_ = 0;
    int windPoolIndex_ = 0;
};

class E06S10C01 : public Creatable<E06S10C01, StoryScene<E06S10C01Layer>> {};

}  // namespace mokt
