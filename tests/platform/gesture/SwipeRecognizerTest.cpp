// The swipe recognizer: distance, time, direction and mask, pausing, and a target that removes
// the recognizer from inside its callback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gesture/SwipeRecognizer.h"
#include "platform/scene/Director.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;

// Plays touches through the director's dispatcher and checks which of them a recognizer reports as
// swipes. The stage puts a recognizer and this watcher into one scene; swipe() sends a touch down,
// lets frames pass and lifts it elsewhere, and the recognizer then calls didSwipe, which records
// the result. With removeOnSwipe set, the callback also detaches the recognizer that is calling
// it. The parameterised cases cover the thresholds, and the remaining tests cover pausing, removal
// and several fingers.
struct Watcher : Creatable<Watcher, Node> {
    std::vector<Swipe> swipes;
    bool removeOnSwipe = false;
    void didSwipe(const Swipe& swipe) {
        swipes.push_back(swipe);
        if (removeOnSwipe) {
            swipe.recognizer->clearTarget();
            swipe.recognizer->removeFromParent();
        }
    }
};

class SwipeStage : public Stage {
protected:
    SwipeStage() {
        scene = show(Scene::create());
        watcher = Watcher::create();
        scene->addChild(watcher);
    }
    SwipeRecognizer* addRecognizer(unsigned mask) {
        // The scene owns the recognizer once it is added, so the returned pointer holds only while
        // it stays there, unless the caller keeps a reference.
        SwipeRecognizer* recognizer =
            SwipeRecognizer::create(mask, SwipeCallback(watcher.get(), &Watcher::didSwipe));
        scene->addChild(recognizer);
        return recognizer;
    }
    void swipe(Point from, Point to, int frames, int id = 1) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{id, from}});
        for (int i = 0; i < frames; ++i) {
            step();
        }
        // No move is ever sent: the recognizer has to judge by the start, the end and the time
        // between them.
        touches.touchesEnded({{id, to}});
    }
    Scene* scene;
    Ref<Watcher> watcher;
};

struct SwipeCase {
    const char* name;
    Point to;    // from (300, 200)
    int frames;  // of 1/60 s between down and up
    unsigned mask;
    unsigned expected;  // 0: not recognised
};

class SwipeRules : public SwipeStage, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeRules, RecognisedAtTouchEnd) {
    addRecognizer(GetParam().mask);
    swipe({300, 200}, GetParam().to, GetParam().frames);
    if (GetParam().expected == 0) {
        EXPECT_TRUE(watcher->swipes.empty());
        return;
    }
    ASSERT_EQ(watcher->swipes.size(), 1u);
    EXPECT_EQ(watcher->swipes[0].direction, GetParam().expected);
    // The reported location is where the finger went down, not where it was lifted.
    EXPECT_EQ(watcher->swipes[0].location, (Point{300, 200}));
}

// A travel of 60 points counts and 59 does not; 18 frames, or 0.3 s, count and 19 do not. The
// diagonal moves 50 points on each axis, about 71 in all, so neither axis has to reach 60 alone,
// and the tie goes to the horizontal. Mask 11 lets down through but not up.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, SwipeRules,
    ::testing::Values(SwipeCase{"Right", {360, 200}, 6, kSwipeAny, kSwipeRight},
                      SwipeCase{"Left", {200, 210}, 6, kSwipeAny, kSwipeLeft},
                      SwipeCase{"Up", {310, 300}, 6, kSwipeAny, kSwipeUp},
                      SwipeCase{"Down", {290, 100}, 6, kSwipeAny, kSwipeDown},
                      SwipeCase{"DiagonalGoesByMainAxis", {350, 250}, 6, kSwipeAny, kSwipeRight},
                      SwipeCase{"JustShort", {359, 200}, 6, kSwipeAny, 0},
                      SwipeCase{"AtTheTimeLimit", {400, 200}, 18, kSwipeAny, kSwipeRight},
                      SwipeCase{"TooSlow", {400, 200}, 19, kSwipeAny, 0},
                      SwipeCase{"UpIgnoredByMaskEleven", {300, 300}, 6, 11, 0},
                      SwipeCase{"DownTakenByMaskEleven", {300, 100}, 6, 11, kSwipeDown},
                      SwipeCase{"OnlyUp", {400, 200}, 6, kSwipeUp, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwipeStage, OneCallPerSwipeAndTouchesStillReachTheScene) {
    struct Tapped : Creatable<Tapped, Node>, TouchHandler {
        int began = 0;
        bool touchBegan(Touch*) override {
            ++began;
            return true;
        }
    };
    Ref<Tapped> below = Tapped::create();
    // This handler claims and swallows, yet both swipes are still reported and both touches reach
    // it, so neither side takes the touch from the other.
    Director::shared().touchDispatcher().addTargetedHandler(below, -200, true);
    addRecognizer(kSwipeAny);
    swipe({100, 100}, {200, 100}, 2);
    swipe({100, 100}, {200, 100}, 2);
    EXPECT_EQ(watcher->swipes.size(), 2u);
    EXPECT_EQ(below->began, 2);
}

TEST_F(SwipeStage, NothingWhilePausedOffStageOrWithoutTarget) {
    SwipeRecognizer* recognizer = addRecognizer(kSwipeAny);
    recognizer->pauseSchedulerAndActions();
    swipe({100, 100}, {200, 100}, 2);
    recognizer->resumeSchedulerAndActions();
    recognizer->clearTarget();
    swipe({100, 100}, {200, 100}, 2);
    // The target is put back before the removal, so being off the stage is the only thing that can
    // silence the third swipe.
    recognizer->setTarget(SwipeCallback(watcher.get(), &Watcher::didSwipe));
    // Removal drops the scene's reference; this one keeps the recognizer alive to be added again.
    Ref<SwipeRecognizer> keep = recognizer;
    recognizer->removeFromParent();
    swipe({100, 100}, {200, 100}, 2);
    EXPECT_TRUE(watcher->swipes.empty());
    scene->addChild(recognizer);
    swipe({100, 100}, {200, 100}, 2);
    EXPECT_EQ(watcher->swipes.size(), 1u);
}

TEST_F(SwipeStage, TargetMayRemoveTheRecognizerInItsCallback) {
    watcher->removeOnSwipe = true;
    WeakRef<SwipeRecognizer> weak = addRecognizer(kSwipeUp);
    swipe({100, 100}, {100, 200}, 2);
    step();
    // The weak reference turns false only once nothing owns the recognizer, so the removal inside
    // the callback really destroyed it.
    EXPECT_FALSE(weak);
    swipe({100, 100}, {100, 200}, 2);
    EXPECT_EQ(watcher->swipes.size(), 1u);
}

TEST_F(SwipeStage, FingersAreTimedApart) {
    addRecognizer(kSwipeAny);
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.touchesBegan({{1, {100, 100}}});
    advance(0.5f);
    touches.touchesBegan({{2, {100, 300}}});
    step();
    // Both fingers travel 100 points, but finger 1 has been down for over 0.5 s and finger 2 for
    // one frame. A clock shared by both would accept or refuse them together.
    touches.touchesEnded({{1, {200, 100}}, {2, {100, 200}}});
    ASSERT_EQ(watcher->swipes.size(), 1u);
    EXPECT_EQ(watcher->swipes[0].direction, kSwipeDown);
}

}  // namespace
}  // namespace mokt
