#pragma once
// A desert under drifting clouds, with a bird, a goat, two grass tufts and a tree that answer
// taps. Three narrations; during the first the picture slowly pulls back while the props
// slide into place, more slowly in Arabic. The music of the scene before goes on.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E06S12C01Layer : public Creatable<E06S12C01Layer, SceneLayer> {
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
    void onBirdTouched(AnimationNode& bird);
    void onGoatTouched(AnimationNode& goat);
    void onGrassTouched(AnimationNode& grass);
    void onTreeTouched(AnimationNode& tree);

    Sprite* front_ = nullptr;
    Sprite* rock_ = nullptr;
    Point frontPosition_;
    Point rockPosition_;
    int musicId_ = -1;
};

class E06S12C01 : public Creatable<E06S12C01, StoryScene<E06S12C01Layer>> {};

}  // namespace mokt
