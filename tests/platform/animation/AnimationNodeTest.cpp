// Animation nodes on stage: playing, section ends, geometry and touches.

#include "platform/animation/AnimationNode.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/animation/Fixtures.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::dataPath;
using test::SamKey;

// Records section ends as "id:section" and can act on them.
struct Recorder : Creatable<Recorder, Object>, AnimationNodeListener {
    bool setUpNode() { return true; }
    std::vector<std::string> ends;
    std::function<void(int, const std::string&)> onEnd;
    void OnAnimSectionEnd(int id, const std::string& section) override {
        ends.push_back(std::to_string(id) + ":" + section);
        // The entry is added first, so a callback that looks at the list finds its own report
        // there.
        if (onEnd) {
            onEnd(id, section);
        }
    }
};

struct Toucher : Creatable<Toucher, Object> {
    bool setUpNode() { return true; }
    std::vector<int> touched;
    void onTouched(AnimationNode& node) { touched.push_back(node.nodeId()); }
};

class AnimationNodeTest : public test::Stage {
protected:
    AnimationNodeTest() {
        // Both caches are shared by the whole process. Emptying them before and after each test
        // keeps a file or frame of one test from being found by the next, which matters to the
        // tests that count log lines or check what is loaded.
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        test::addFrame("bird_body", {40, 20});
        test::addFrame("bird_body2", {40, 20});
        test::addFrame("bird_wing", {10, 10});
        scene = Scene::create();
        show(scene);
        listener = Recorder::create();
    }
    ~AnimationNodeTest() override {
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
    }
    // The scene holds the node from here on, so the returned pointer is good for as long as the
    // node stays in the scene.
    AnimationNode* addBird(int id = 1) {
        AnimationNode* node =
            AnimationNode::create(dataPath("animation/bird.sam"), id, listener.get());
        EXPECT_TRUE(node);
        scene->addChild(node);
        return node;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            step();
        }
    }
    Ref<Scene> scene;
    Ref<Recorder> listener;
};

// Idle1 has 4 frames at 10 a second: 0.4 s, that is 24 frames of the director's 1/60 s.
constexpr int kIdleSteps = 24;

TEST_F(AnimationNodeTest, OnceSectionReportsItsEndOnceAndRestsOnItsLastFrame) {
    AnimationNode* bird = addBird(7);
    EXPECT_EQ(bird->currentSection(), "");
    ASSERT_TRUE(bird->play("Idle1", Loop::No));
    // Six steps are 0.1 s, one frame at 10 a second. The next 17 bring the total to 23, one short
    // of the end, and the last one makes 24, so the report must come on exactly that step.
    frames(6);
    EXPECT_EQ(bird->currentFrame(), 1);
    frames(kIdleSteps - 7);
    EXPECT_TRUE(listener->ends.empty());
    frames(1);
    EXPECT_EQ(listener->ends, std::vector<std::string>{"7:Idle1"});
    EXPECT_EQ(bird->currentFrame(), 3);
    EXPECT_EQ(bird->currentSection(), "Idle1");

    // Resuming must not set a finished section going again: two more full lengths pass without a
    // second report.
    bird->pause();
    bird->resume();
    frames(kIdleSteps * 2);
    EXPECT_EQ(listener->ends.size(), 1u);  // ended once, even when resumed
    EXPECT_EQ(bird->currentFrame(), 3);
}

TEST_F(AnimationNodeTest, LoopingSectionReportsEveryPassAfterRestarting) {
    AnimationNode* bird = addBird(2);
    std::vector<int> frameAtEnd;
    // Frame 0 at each report shows that the section has already restarted when the listener is
    // called. A listener that starts something else is therefore not overruled by the restart
    // afterwards.
    listener->onEnd = [&](int, const std::string&) {
        frameAtEnd.push_back(bird->currentFrame());
        EXPECT_EQ(bird->currentSection(), "Idle1");
    };
    bird->play("Idle1", Loop::Yes);
    frames(kIdleSteps * 3);
    EXPECT_EQ(listener->ends, (std::vector<std::string>{"2:Idle1", "2:Idle1", "2:Idle1"}));
    EXPECT_EQ(frameAtEnd, (std::vector<int>{0, 0, 0}));
}

TEST_F(AnimationNodeTest, InterruptedSectionReportsNothing) {
    AnimationNode* bird = addBird();
    bird->play("Idle1", Loop::No);
    frames(kIdleSteps - 2);
    // The leading space is part of the name: this section lasts 0.2 s, while the one without the
    // space lasts 0.3 s. Idle1 is two steps short of its end here, so it would report within the
    // next 12 steps if the new play did not cancel it.
    bird->play(" Active1", Loop::No);  // 2 frames: 0.2 s
    frames(12);
    EXPECT_EQ(listener->ends, std::vector<std::string>{"1: Active1"});
}

TEST_F(AnimationNodeTest, PlayThenPauseShowsTheFirstFrameAlsoInsideTheEndCallback) {
    AnimationNode* bird = addBird();
    bird->play("Idle1", Loop::No);
    frames(10);
    // After 10 steps the node shows frame 1. Playing the same section again goes back to frame 0
    // at once, without waiting for a step, and the pause then holds it there.
    bird->play("Idle1", Loop::No);
    bird->pause();
    frames(30);
    EXPECT_EQ(bird->currentFrame(), 0);
    EXPECT_TRUE(listener->ends.empty());

    listener->onEnd = [&](int, const std::string& section) {
        if (section == "Idle1") {
            bird->play("Active1", Loop::No);
            bird->pause();
        }
    };
    bird->play("Idle1", Loop::Yes);
    // Idle1 ends at step 24 and the callback starts Active1 paused. The 20 steps left are more
    // than the 18 that Active1 needs, so a pause that was lost on the way out of the callback
    // would show up as a second report.
    frames(kIdleSteps + 20);
    EXPECT_EQ(listener->ends, std::vector<std::string>{"1:Idle1"});
    EXPECT_EQ(bird->currentSection(), "Active1");
    EXPECT_EQ(bird->currentFrame(), 0);
    EXPECT_TRUE(bird->isPaused());
    bird->resume();
    // None of the paused time counts, so the section needs its full 18 steps from here.
    frames(18);  // Active1 lasts 0.3 s
    EXPECT_EQ(listener->ends.back(), "1:Active1");
}

TEST_F(AnimationNodeTest, ListenerMayRemoveTheNodeThatReports) {
    // The weak reference does not keep the node alive, so it can show that removal from within the
    // callback really destroyed it.
    WeakRef<AnimationNode> popup = addBird(6);
    AnimationNode* other = addBird(7);
    listener->onEnd = [&](int id, const std::string&) {
        if (id == 6) {
            popup->pause();
            popup->removeFromParent();
        }
    };
    popup->play(" Active1", Loop::Yes);
    other->play("Idle1", Loop::Yes);
    // The first node would loop four times in these 48 steps, but reports only its first pass, at
    // step 12. The other one must still be stepped after a sibling vanishes in the middle of a
    // frame, and reports both of its passes.
    frames(kIdleSteps * 2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(listener->ends, (std::vector<std::string>{"6: Active1", "7:Idle1", "7:Idle1"}));
}

TEST_F(AnimationNodeTest, HiddenNodeKeepsPlayingAndReporting) {
    Node* parent = Node::create();
    scene->addChild(parent);
    AnimationNode* bird = AnimationNode::create(dataPath("animation/bird.sam"), 3, listener.get());
    parent->addChild(bird);
    AnimationNode* other = addBird(4);
    bird->play("Idle1", Loop::No);
    other->play("Idle1", Loop::No);
    // One node is hidden through its parent and the other by its own flag, as neither may stop the
    // clock of a section.
    parent->setVisible(false);
    other->setVisible(false);
    frames(kIdleSteps);
    EXPECT_EQ(listener->ends, (std::vector<std::string>{"3:Idle1", "4:Idle1"}));
}

TEST_F(AnimationNodeTest, PausedNodeStandsStillAndUnknownSectionsChangeNothing) {
    AnimationNode* bird = addBird();
    bird->play("Idle1", Loop::Yes);
    frames(6);
    bird->pause();
    frames(60);
    EXPECT_EQ(bird->currentFrame(), 1);
    EXPECT_TRUE(listener->ends.empty());

    // A refused play leaves everything as it was: section, frame, looping and the pause. Names are
    // compared exactly, so a different case is a different name, and the empty name matches no
    // section.
    EXPECT_FALSE(bird->play("Missing", Loop::No));
    EXPECT_FALSE(bird->play("", Loop::No));
    EXPECT_FALSE(bird->play("active1", Loop::No));
    EXPECT_TRUE(bird->isPaused());
    EXPECT_EQ(bird->currentSection(), "Idle1");
    EXPECT_EQ(bird->currentFrame(), 1);
    EXPECT_TRUE(bird->isLooping());

    EXPECT_TRUE(bird->play("Idle1", Loop::No));  // playing un-pauses
    EXPECT_FALSE(bird->isPaused());
}

TEST_F(AnimationNodeTest, NodesSharingAFilePlayIndependentlyAndUnloadingIsHarmless) {
    AnimationNode* first = addBird(1);
    AnimationNode* second = addBird(2);
    EXPECT_EQ(first->animationFile(), second->animationFile());
    first->play("Idle1", Loop::No);
    frames(12);
    second->play(" Active1", Loop::No);
    const std::string file = dataPath("animation/bird.sam");
    // The second call finds nothing left to unload and must do no harm. Both nodes go on playing,
    // so their sections must not depend on the cache entry.
    AnimationNode::unloadAnimationFile(file);
    AnimationNode::unloadAnimationFile(file);
    EXPECT_FALSE(AnimationCache::shared().isLoaded(file));
    // The first node has 12 of its 24 steps behind it and the second needs 12 in all, so both end
    // on the same step and report in the order in which they were added.
    frames(12);
    EXPECT_EQ(listener->ends, (std::vector<std::string>{"1:Idle1", "2: Active1"}));
    EXPECT_EQ(first->currentSection(), "Idle1");
    EXPECT_EQ(second->currentSection(), " Active1");

    // A node made after the unload reads the file again.
    AnimationNode* third = addBird(3);
    EXPECT_TRUE(AnimationCache::shared().isLoaded(file));
    EXPECT_NE(third->animationFile(), first->animationFile());
}

TEST_F(AnimationNodeTest, FramesThatAreNotLoadedAreToldOnceForEachFile) {
    // Both missing frames are told in a single line that gives their count and the first name. The
    // second node uses the same file and adds no line.
    SpriteFrameCache::shared().removeSpriteFrameByName("bird_body2");
    SpriteFrameCache::shared().removeSpriteFrameByName("bird_wing");
    test::LogRecorder log;
    addBird(1);
    addBird(2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("2 frames are not loaded, bird_body2 the first"), std::string::npos)
        << log.lines[0];
}

TEST_F(AnimationNodeTest, LoadsItsSheetIntoTheFrameCache) {
    test::ScratchDir dir;
    FileUtils& files = FileUtils::shared();
    const std::vector<std::string> searchPaths = files.searchPaths();
    // The sheet is passed by file name alone, so it and its texture are found only through the
    // search paths.
    files.addSearchPath(dir.path(""));
    const std::string sheet = test::writeSheet(dir, "Jar_sh01", "jar_body", 8, 8);
    const std::string file = dir.write(
        "jar.sam",
        test::samFile(
            {100, 100}, 10,
            {test::samSection("Idle1", 1, {test::samPart("jar_body", {SamKey{0, 50, 50}})})}));
    test::LogRecorder log;
    AnimationNode* jar = AnimationNode::create(file, 4, listener.get(), sheet);
    // The paths are put back before the first assertion that can leave the test early; otherwise
    // the scratch folder would stay in the shared list for later tests.
    files.setSearchPaths(searchPaths);
    ASSERT_TRUE(jar);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(SpriteFrameCache::shared().spriteFrameByName("jar_body"));
    EXPECT_EQ(jar->nodeId(), 4);
    EXPECT_EQ(jar->fileName(), file);
}

TEST_F(AnimationNodeTest, TintFadeTagAndChildrenAreThoseOfAnyNode) {
    AnimationNode* bird = addBird();
    bird->setColor({10, 20, 30});
    bird->setOpacity(100);
    bird->setTag(5);
    Node* popup = Node::create();
    bird->addChild(popup);
    EXPECT_EQ(scene->childByTag(5), bird);
    EXPECT_EQ(bird->color(), (Color3B{10, 20, 30}));
    EXPECT_EQ(bird->opacity(), 100);
    EXPECT_EQ(popup->parent(), bird);
}

// The hit-test canvas: a full-window canvas with one 40 x 20 part centred at (100, 50).
std::string hitFile(const test::ScratchDir& dir) {
    // The part in Late has its first key at frame 2 of 3, so it is not shown on frames 0 and 1.
    return dir.write(
        "hit.sam",
        test::samFile(
            {615, 384}, 10,
            {test::samSection("Idle1", 2, {test::samPart("hit_box", {SamKey{0, 100, 50}})}),
             test::samSection("Late", 3, {test::samPart("hit_box", {SamKey{2, 100, 50}})})}));
}

// The parameter is the content scale factor.
class AnimationHitTest : public AnimationNodeTest, public ::testing::WithParamInterface<float> {};

TEST_P(AnimationHitTest, PartsClaimInPointsAtEveryContentScale) {
    const float c = GetParam();
    // The factor must be set before the frame is added, because the helper turns points into
    // pixels with the current one: 40 x 20 points become 160 x 80 at factor 4. The frames made by
    // the fixture at the earlier factor are dropped.
    Director::shared().setContentScaleFactor(c);
    SpriteFrameCache::shared().removeAll();
    test::addFrame("hit_box", {40, 20});
    test::ScratchDir dir;
    AnimationNode* node = AnimationNode::create(hitFile(dir), 1, listener.get());
    ASSERT_TRUE(node);
    const Size win = Director::shared().winSize();
    // Position and scale cancel the content scale. With a 615 x 384 window and factor 2 the node
    // stands at (153.75, 96) at half size, so its origin lands on the window's corner and local
    // (200, 100) lands on (100, 50).
    node->setPosition(win.width / (2 * c), win.height / (2 * c));
    node->setScale(1 / c);
    scene->addChild(node);

    EXPECT_EQ(node->contentSize(), (Size{615, 384}));
    EXPECT_EQ(node->anchorPoint(), (Point{0.5f, 0.5f}));
    // Played nothing yet: claims nothing.
    EXPECT_FALSE(node->hitsWorldPoint({100, 50}));

    node->play("Idle1", Loop::Yes);
    EXPECT_TRUE(node->hitsWorldPoint({100, 50}));
    // The part spans 80 to 120 across and 40 to 60 up. The probes lie half a point inside two
    // opposite corners, then one point outside the right and the top edge.
    EXPECT_TRUE(node->hitsWorldPoint({119.5f, 59.5f}));
    EXPECT_TRUE(node->hitsWorldPoint({80.5f, 40.5f}));
    EXPECT_FALSE(node->hitsWorldPoint({121, 50}));
    EXPECT_FALSE(node->hitsWorldPoint({100, 61}));
    // The canvas covers the window: its corners land on the window's.
    EXPECT_NEAR(node->convertToWorldSpace(Point{}).x, 0, 1e-3);
    EXPECT_NEAR(node->convertToWorldSpace(Point{615 * c, 384 * c}).y, 384, 1e-3);

    // Flipping mirrors the parts within the canvas, so the centre of the part moves from 100 to
    // 515.
    node->setFlippedX(true);
    EXPECT_FALSE(node->hitsWorldPoint({100, 50}));
    EXPECT_TRUE(node->hitsWorldPoint({615 - 100, 50}));
    node->setFlippedX(false);

    // A part outside its key window is not there.
    node->play("Late", Loop::No);
    EXPECT_FALSE(node->hitsWorldPoint({100, 50}));
}

INSTANTIATE_TEST_SUITE_P(ContentScales, AnimationHitTest, ::testing::Values(1.0f, 2.0f, 4.0f));

TEST_F(AnimationNodeTest, TouchesAreClaimedOnVisibleShownPartsAndCallTheHandler) {
    test::ScratchDir dir;
    test::addFrame("hit_box", {40, 20});
    AnimationNode* node = AnimationNode::create(hitFile(dir), 9, listener.get());
    Node* parent = Node::create();
    scene->addChild(parent);
    parent->addChild(node);
    // The anchor is the middle of the canvas, so this puts its origin at (0, 0) and canvas
    // coordinates equal world coordinates.
    node->setPosition(615 / 2.0f, 384 / 2.0f);
    Ref<Toucher> toucher = Toucher::create();
    Touch onPart(1, {100, 50});
    Touch offPart(2, {300, 300});
    Touch* on = &onPart;
    Touch* off = &offPart;

    // An unregistered node that plays something still claims, and calls nobody.
    node->play("Idle1", Loop::Yes);
    EXPECT_TRUE(node->touchBegan(on));
    EXPECT_FALSE(node->touchBegan(off));

    node->registerTouch(toucher.get(), &Toucher::onTouched, 10, true);
    node->registerTouch(toucher.get(), &Toucher::onTouched, 500, false);
    EXPECT_EQ(node->touchPriority(), 10);  // the first registration fixes these
    EXPECT_TRUE(node->swallowsTouches());
    EXPECT_TRUE(node->isInTouchDispatch());
    // Though registered twice, the handler is called once for one touch.
    EXPECT_TRUE(node->touchBegan(on));
    EXPECT_EQ(toucher->touched, std::vector<int>{9});

    // A hidden parent blocks the claim just as the node's own flag does, although a hidden node
    // keeps playing.
    parent->setVisible(false);
    EXPECT_FALSE(node->touchBegan(on));
    parent->setVisible(true);
    node->setVisible(false);
    EXPECT_FALSE(node->touchBegan(on));
    node->setVisible(true);

    node->unregisterTouch();
    // Without a handler the shown part still claims the touch; the count stays at 1 because nobody
    // is called.
    EXPECT_TRUE(node->touchBegan(on));
    EXPECT_EQ(toucher->touched.size(), 1u);

    // Leaving the stage unregisters.
    node->registerTouch(toucher.get(), &Toucher::onTouched, 0, false);
    parent->removeChild(node, false);
    EXPECT_FALSE(node->hasTouchHandler());
}

TEST_F(AnimationNodeTest, HandlerMayRemoveItsOwnNode) {
    test::ScratchDir dir;
    test::addFrame("hit_box", {40, 20});
    AnimationNode* node = AnimationNode::create(hitFile(dir), 1, listener.get());
    scene->addChild(node);
    node->setPosition(615 / 2.0f, 384 / 2.0f);
    node->play("Idle1", Loop::Yes);
    WeakRef<AnimationNode> weak = node;
    node->registerTouch(Callback<AnimationNode&>::function(
                            [](AnimationNode& touched) { touched.removeFromParent(); }),
                        0, true);
    Touch touch(1, {100, 50});
    EXPECT_TRUE(node->touchBegan(&touch));
    // The handler has already taken the node out of the scene, yet the touch is still claimed.
    // Draining the pool lets go of references still waiting there, after which the weak reference
    // must be empty.
    AutoreleasePool::shared().drain();
    EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace mokt
