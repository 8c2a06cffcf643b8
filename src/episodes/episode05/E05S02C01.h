#pragma once
// The harbour: a boat, a flag, a ship, palms and waves over the sound of the sea. Nobody
// speaks: the camera settles, and for a minute the child taps the sand (a puff of dust), the
// water (a splash), the boat (it rocks on through three states) and the palms; then the story
// goes on by itself. One chapter.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S02C01Layer : public Creatable<E05S02C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // Keeps where a touch begins, before the sand or the water hears of it.
    bool touchBegan(Touch* touch) override;
    void leaveScene() override;

private:
    void zoomIn();
    void onBgTouched(AnimationNode& ground);
    void onWaterTouched(AnimationNode& water);
    void onBoatTouched(AnimationNode& boat);
    void onTreeTouched(AnimationNode& trees);
    // The next node of a pool of six, taken in turn.
    static int nextInPool(int& index);

    Point touchPoint_;
    int waterPoolIndex_ = 0;
    int windPoolIndex_ = 0;
    int boatSound_ = -1;
    int seaLoop_ = -1;
};

class E05S02C01 : public Creatable<E05S02C01, StoryScene<E05S02C01Layer>> {};

}  // namespace mokt
