// The object model and the scene tree's stage life.

#include <gtest/gtest.h>

#include "platform/core/Callback.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Transition.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;

// Checks object lifetime, the order of stage events, drawing order, timers and the geometry of
// layers and view. Probe calls its base first in its stage overrides and then writes a labelled
// line to a log it does not own, so a test can compare the whole order of events as a list of
// strings. The Stage tests log into the fixture's own events, which outlive the probes; the
// callback test keeps its log outside the probe's block for the same reason.
struct Probe : Creatable<Probe, Node> {
    std::vector<std::string>* log = nullptr;
    std::string label;
    bool setUpNode(std::vector<std::string>* events, std::string name) {
        log = events;
        label = std::move(name);
        return true;
    }
    void enterScene() override {
        Node::enterScene();
        log->push_back(label + " enter");
    }
    void afterSceneShown() override {
        Node::afterSceneShown();
        log->push_back(label + " shown");
    }
    void beforeLeaveScene() override {
        Node::beforeLeaveScene();
        log->push_back(label + " before-leave");
    }
    void leaveScene() override {
        Node::leaveScene();
        log->push_back(label + " leave");
    }
    void ping() { log->push_back(label + " ping"); }
};

struct Failing : Creatable<Failing, Node> {
    bool setUpNode() { return false; }
};

TEST(ObjectTest, CreateAutoreleasesAndFailedSetUpYieldsNull) {
    EXPECT_EQ(Failing::create(), nullptr);
    WeakRef<Node> weak;
    {
        Ref<Node> node = Node::create();
        weak = node.get();
        // One count is the Ref's, the other the autorelease pool's; draining gives back the
        // second, and the end of the block the first.
        EXPECT_EQ(node->referenceCount(), 2u);
        AutoreleasePool::shared().drain();
        EXPECT_EQ(node->referenceCount(), 1u);
        EXPECT_TRUE(weak);
    }
    EXPECT_FALSE(weak);
}

TEST(ObjectTest, CallbackToDeadTargetCallsNobody) {
    std::vector<std::string> log;
    Callback<> callback;
    {
        Ref<Probe> probe = Probe::create(&log, "a");
        callback = Callback<>(probe.get(), &Probe::ping);
        callback();
        // Without the drain the pool would keep the probe alive past the block and the callback
        // would still find its target.
        AutoreleasePool::shared().drain();
    }
    EXPECT_FALSE(callback);
    callback();
    EXPECT_EQ(log, std::vector<std::string>{"a ping"});
}

TEST_F(Stage, LateChildGetsShownAtOnceAndLeavesWithItsScene) {
    auto& log = events;
    Scene* scene = show(Scene::create());
    Probe* late = Probe::create(&log, "late");
    scene->addChild(late);
    // The scene is already running and shown, so adding the child delivers both events within the
    // call, with no frame in between.
    EXPECT_EQ(log, (std::vector<std::string>{"late enter", "late shown"}));
    log.clear();
    scene->removeChild(late);
    EXPECT_EQ(log, (std::vector<std::string>{"late before-leave", "late leave"}));
}

TEST_F(Stage, FadeOrdersTheStageEventsOfBothScenes) {
    auto& log = events;
    Scene* first = Scene::create();
    first->addChild(Probe::create(&log, "old"));
    show(first);
    log.clear();
    Scene* second = Scene::create();
    second->addChild(Probe::create(&log, "new"));
    Director::shared().replaceScene(TransitionFade::create(1.0f, second));
    // The first step takes the old scene out of play and turns touches off, but the new scene has
    // not entered yet.
    step();
    EXPECT_EQ(log, std::vector<std::string>{"old before-leave"});
    EXPECT_FALSE(Director::shared().touchDispatcher().isEnabled());
    EXPECT_EQ(Director::shared().incomingScene(), second);
    // Just past the middle of the one-second fade the scenes change over: the old one leaves
    // before the new one enters. "new shown" and the touches wait for the end, which the second
    // 0.55 passes.
    advance(0.55f);
    EXPECT_EQ(log, (std::vector<std::string>{"old before-leave", "old leave", "new enter"}));
    advance(0.55f);
    EXPECT_EQ(log.back(), "new shown");
    EXPECT_EQ(Director::shared().runningScene(), second);
    EXPECT_TRUE(Director::shared().touchDispatcher().isEnabled());
}

TEST_F(Stage, EqualZDrawsInInsertionOrderAndReorderMoves) {
    Scene* scene = show(Scene::create());
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, 0);
    scene->addChild(c, 1);
    scene->reorderChild(a, 1);  // re-entering z 1 puts a after c
    // The children are put in order on demand, so the sort has to run before children() is read.
    scene->sortChildrenIfNeeded();
    ASSERT_EQ(scene->children().size(), 3u);
    EXPECT_EQ(scene->children()[0], b);
    EXPECT_EQ(scene->children()[1], c);
    EXPECT_EQ(scene->children()[2], a);
}

TEST_F(Stage, TimersRunOnlyOnStageAndOnceTimerFiresOnce) {
    Scene* scene = show(Scene::create());
    // The Ref keeps the node alive through the frames in which it has no parent.
    Ref<Node> node = Node::create();
    int fired = 0;
    node->scheduleOnce(Callback<>::function([&] { ++fired; }), 0.5f);
    advance(1);
    EXPECT_EQ(fired, 0);  // not on stage
    scene->addChild(node);
    // The second spent off stage does not count towards the delay: 0.45 is still too early, and
    // 0.55 in all is enough.
    advance(0.45f);
    EXPECT_EQ(fired, 0);
    advance(0.1f);
    EXPECT_EQ(fired, 1);
    advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Stage, LayerStandsByItsCornerAndScalesAboutItsCentre) {
    Scene* scene = show(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setScale(2);
    // The centre stays; the lower-left corner moves out by half the size.
    EXPECT_EQ(layer->convertToWorldSpace({307.5f, 192}), (Point{307.5f, 192}));
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), (Point{-307.5f, -192}));
}

TEST(DirectorGeometryTest, NoBorderCoversTheWindowAndCutsOneAxis) {
    Director& director = Director::shared();
    director.setDesignResolution({615, 384});
    director.setFrameSize({1229, 768});
    // The larger ratio wins: 768 / 384 = 2 against 1229 / 615, a little less. At scale 2 the
    // window shows 614.5 of the 615 points across, so 0.25 is cut off on either side.
    EXPECT_FLOAT_EQ(director.viewScale(), 2);
    EXPECT_FLOAT_EQ(director.visibleSize().width, 614.5f);
    EXPECT_FLOAT_EQ(director.visibleOrigin().x, 0.25f);
    // Window y runs downwards, so y 768 is the bottom edge and becomes world y 0.
    const Point corner = director.windowToWorld({0, 768});
    EXPECT_FLOAT_EQ(corner.x, 0.25f);
    EXPECT_FLOAT_EQ(corner.y, 0);
    // The director is shared by the tests, so the frame size must not stay at the odd width.
    director.setFrameSize({615, 384});
}

}  // namespace
}  // namespace mokt
