#pragma once
// Four hands and the stone: the child touches four hands, one after another in any order,
// and together they lift the stone on its cloth; an upward swipe sends it up to its place
// while the camera follows, and a slow zoom out ends the scene. Five narrated chapters, no
// touch arrows.

#include <array>

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;
class SwipeRecognizer;
struct Swipe;

class E03S07C01Layer : public Creatable<E03S07C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void endChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void activeateHands();
    void onHandTouched(AnimationNode& hand);
    void registerSwipe();
    void didSwipe(const Swipe& swipe);
    void afterSwipe();
    void tiltUp();
    void zoomOut();
    // The hands stop listening and the swipe goes, so that nothing of a chapter's task is
    // left to move the story on after it.
    void disarm();

    Sprite* front01_ = nullptr;
    Sprite* front02_ = nullptr;
    Point front01Position_;
    Point front02Position_;
    // Hand 1 to hand 4.
    std::array<AnimationNode*, 4> hands_{};
    // How many hands have moved in this chapter.
    int handsCounter_ = 0;
    Ref<SwipeRecognizer> swipe_;
};

class E03S07C01 : public Creatable<E03S07C01, StoryScene<E03S07C01Layer>> {};

}  // namespace mokt
