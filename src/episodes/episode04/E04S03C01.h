#pragma once
// A night street before a door, three men and a glow. Chapter 0: a narration while the picture
// zooms out. Chapter 1: the child opens the door, then brings in the second man and the third,
// each on his turn; the third man's second walk moves the story on. A trail of stars follows
// the finger in chapter 1, so the door, the men and their arrows listen before it.

#include "episodes/common/SceneLayer.h"
#include "episodes/common/SteadyLoop.h"

namespace mokt {

class ParallaxNode;

class E04S03C01Layer : public Creatable<E04S03C01Layer, SceneLayer> {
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
    // Where chapter 1's framing has moved the parallax node: the whole street in view.
    static Point streetInView();
    void onMan2Turn();
    void onMan3Turn();
    // The misspelt handler names are kept from the scene's first writing.
    void onDoorTocuhed(AnimationNode& door);
    void onMan01Tocuhed(AnimationNode& man);
    void onMan02Tocuhed(AnimationNode& man);
    void onMan03Tocuhed(AnimationNode& man);
    void onMan2SmallBubbleTouched(AnimationNode& bubble);
    void onMan3SmallBubbleTouched(AnimationNode& bubble);
    // Rests in "Idle1" and listens again before the star trail.
    void restBeforeStars(AnimationNode& n, void (E04S03C01Layer::*handler)(AnimationNode&));

    ParallaxNode* parallax_ = nullptr;
    SteadyLoop night_;
    bool doorOpen_ = false;
    bool man2Arrived_ = false;
};

class E04S03C01 : public Creatable<E04S03C01, StoryScene<E04S03C01Layer>> {};

}  // namespace mokt
