#pragma once
// The seven houses of the town at night. While the narration plays and the camera closes in,
// a tap lights a dark house; when the narration has ended, the houses still dark light up by
// themselves one at a time, at random, and the story goes on once all seven glow. One
// chapter. The sad music plays on.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S05C01Layer : public Creatable<E05S05C01Layer, SceneLayer> {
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
    void onHouseTouched(AnimationNode& house);
    // Lights the next dark house, drawn at random; with all seven lit, moves the story on.
    void shineHouses();
    void zoomIn();
    void moveOnOnce();

    bool movedOn_ = false;
    // Set when the narration has ended: from then on the houses light themselves.
    bool selfLighting_ = false;
    int drawnHouse_ = 0;
    int litCount_ = 0;
    int music_ = -1;
};

class E05S05C01 : public Creatable<E05S05C01, StoryScene<E05S05C01Layer>> {};

}  // namespace mokt
