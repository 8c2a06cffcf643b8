// The touch dispatcher: order, claiming, swallowing, and handlers that change the registrations
// (or the scene) from inside their own callbacks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Transition.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;
using Log = std::vector<std::string>;

// A one-at-a-time handler that writes what reaches it and can act from inside a callback.
struct Probe : Creatable<Probe, Node>, TouchHandler {
    // Not owned: it points to the test's event list, which must outlive the probe.
    Log* log = nullptr;
    std::string label;
    // Returned from touchBegan. Tests change it between touches to make the same handler decline a
    // later finger.
    bool claims = true;
    std::function<void()> onBegan;
    std::function<void()> onEnded;

    // Receives the arguments given to create(), so a probe has its log before any touch can reach
    // it.
    bool setUpNode(Log* events, std::string name, bool claim = true) {
        log = events;
        label = std::move(name);
        claims = claim;
        return true;
    }
    bool touchBegan(Touch* touch) override {
        log->push_back(label + " began " + std::to_string(touch->id()));
        if (onBegan) {
            onBegan();
        }
        // Read after onBegan has run, so the probe must survive whatever that callback does.
        return claims;
    }
    void touchMoved(Touch* touch) override {
        log->push_back(label + " moved " + std::to_string(touch->id()));
    }
    void touchEnded(Touch* touch) override {
        log->push_back(label + " ended " + std::to_string(touch->id()));
        // Nothing of the probe is used after this call, because a callback may drop the last
        // reference to it.
        if (onEnded) {
            onEnded();
        }
    }
    void touchCancelled(Touch* touch) override {
        log->push_back(label + " cancelled " + std::to_string(touch->id()));
    }
};

// An all-at-once handler.
struct Crowd : Creatable<Crowd, Node>, TouchesHandler {
    Log* log = nullptr;
    std::string label;
    bool setUpNode(Log* events, std::string name) {
        log = events;
        label = std::move(name);
        return true;
    }
    void touchesBegan(const std::vector<Touch*>& touches) override {
        // One entry for each call, with the number of fingers, so a batch can be told from
        // separate calls.
        log->push_back(label + " began x" + std::to_string(touches.size()));
    }
    void touchesEnded(const std::vector<Touch*>& touches) override {
        log->push_back(label + " ended x" + std::to_string(touches.size()));
    }
};

TouchDispatcher& dispatcher() { return Director::shared().touchDispatcher(); }

void tap(int id, Point at = {10, 10}) {
    dispatcher().touchesBegan({{id, at}});
    dispatcher().touchesEnded({{id, at}});
}

struct OrderCase {
    const char* name;
    struct Entry {
        const char* label;
        int priority;
        bool swallows;
        bool claims;
        // Standard handlers take no part in claiming, so their swallows and claims values are not
        // used.
        bool standard = false;
    };
    std::vector<Entry> entries;  // in registration order
    Log expected;                // what one tap produces
};

class OrderTest : public Stage, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, OneTapReachesHandlersInOrder) {
    // Registration does not keep a handler alive, so these references hold them until the tap is
    // over.
    std::vector<Ref<Node>> keep;
    for (const auto& entry : GetParam().entries) {
        if (entry.standard) {
            Crowd* crowd = Crowd::create(&events, entry.label);
            dispatcher().addStandardHandler(crowd, entry.priority);
            keep.emplace_back(crowd);
        } else {
            Probe* probe = Probe::create(&events, entry.label, entry.claims);
            dispatcher().addTargetedHandler(probe, entry.priority, entry.swallows);
            keep.emplace_back(probe);
        }
    }
    tap(1);
    EXPECT_EQ(events, GetParam().expected);
}

// Priorities 5, -3 and 0 give the order b, c, a, and the end follows the same order among the
// claimers. Swallowing counts only together with a claim: in the unclaimed case a swallows but
// declines, so b still gets the touch. It also works only forwards: in the last case a has already
// claimed when b swallows, and a still hears the end.
INSTANTIATE_TEST_SUITE_P(
    Rules, OrderTest,
    ::testing::Values(
        OrderCase{"AscendingPriority",
                  {{"a", 5, false, true}, {"b", -3, false, true}, {"c", 0, false, true}},
                  {"b began 1", "c began 1", "a began 1", "b ended 1", "c ended 1", "a ended 1"}},
        OrderCase{"LaterRegistrationFirstAtEqualPriority",
                  {{"a", 0, false, true}, {"b", 0, false, true}},
                  {"b began 1", "a began 1", "b ended 1", "a ended 1"}},
        OrderCase{"SwallowStopsTheRest",
                  {{"late", kLowestTouchPriority, false, true}, {"front", -10, true, true}},
                  {"front began 1", "front ended 1"}},
        OrderCase{"UnclaimedTouchGoesOnAndItsEndOnlyToClaimers",
                  {{"a", 1, true, false}, {"b", 2, false, true}},
                  {"a began 1", "b began 1", "b ended 1"}},
        OrderCase{"OneByOneBeforeAllAtOnceEvenAtHigherPriority",
                  {{"all", -100, false, false, true}, {"one", 100, false, true}},
                  {"one began 1", "all began x1", "one ended 1", "all ended x1"}},
        OrderCase{"SwallowedTouchNeverReachesAllAtOnce",
                  {{"all", -100, false, false, true}, {"one", 100, true, true}},
                  {"one began 1", "one ended 1"}},
        OrderCase{"EveryNonSwallowingClaimerFollowsTheTouch",
                  {{"a", 0, false, true}, {"b", 1, true, true}},
                  {"a began 1", "b began 1", "a ended 1", "b ended 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stage, ReRegisteringKeepsFirstPrioritySetPriorityMovesIt) {
    Ref<Probe> a = Probe::create(&events, "a");
    Ref<Probe> b = Probe::create(&events, "b");
    dispatcher().addTargetedHandler(a, 5, false);
    dispatcher().addTargetedHandler(b, 0, false);
    dispatcher().addTargetedHandler(a, -5, true);  // ignored
    EXPECT_EQ(dispatcher().priorityOf(a.get()), 5);
    dispatcher().touchesBegan({{1, {}}});
    // Touch 1 went to b at 0 and then a at 5; with a at -5, touch 2 reaches a first.
    dispatcher().setPriority(a.get(), -5);
    dispatcher().touchesBegan({{2, {}}});
    EXPECT_EQ(events, (Log{"b began 1", "a began 1", "a began 2", "b began 2"}));
}

TEST_F(Stage, HandlerRemovedDuringDispatchDoesNotFireAndGetsNothingMore) {
    Ref<Probe> first = Probe::create(&events, "first");
    Ref<Probe> second = Probe::create(&events, "second");
    Ref<Probe> third = Probe::create(&events, "third");
    dispatcher().addTargetedHandler(third, 3, false);
    dispatcher().addTargetedHandler(second, 2, false);
    dispatcher().addTargetedHandler(first, 1, false);
    // second is removed before its turn comes, so it does not hear even the touch being
    // dispatched.
    first->onBegan = [&] { dispatcher().removeHandler(second.get()); };
    // The claim is returned after the registration is gone, so it does not bring the end of the
    // touch to third.
    third->onBegan = [&] { dispatcher().removeHandler(third.get()); };  // claims, then gone
    tap(1);
    EXPECT_EQ(events, (Log{"first began 1", "third began 1", "first ended 1"}));
    EXPECT_FALSE(dispatcher().isRegistered(second.get()));
    EXPECT_FALSE(dispatcher().isRegistered(third.get()));
}

// A dim that closes its dialog turns its own touches off while it claims the tap: the tap is
// still its own, and nothing behind it (a button under the dim) may see it.
TEST_F(Stage, ASwallowingClaimerSwallowsWhateverItDoesToItsRegistrationWhileClaiming) {
    struct Change {
        const char* name;
        std::function<void(Probe*)> apply;
        bool follows;  // the claim stands: the touch's moves and end come to the dim
    };
    const Change changes[] = {
        {"RemovesItself", [](Probe* dim) { dispatcher().removeHandler(dim); }, false},
        {"RemovesAndRegistersAgain",
         [](Probe* dim) {
             dispatcher().removeHandler(dim);
             // This makes a new registration, and the claim made under the old one does not carry
             // over: the moves and the end stay away.
             dispatcher().addTargetedHandler(dim, 0, true);
         },
         false},
        {"StopsSwallowing", [](Probe* dim) { dispatcher().setSwallows(dim, false); }, true},
        {"MovesItsPriority", [](Probe* dim) { dispatcher().setPriority(dim, 50); }, true},
        {"ClearsEverything", [](Probe*) { dispatcher().removeAll(); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        events.clear();
        // Clears what the previous round registered, so each change starts from the same three
        // handlers.
        dispatcher().removeAll();
        Ref<Probe> button = Probe::create(&events, "button");
        Ref<Crowd> crowd = Crowd::create(&events, "crowd");
        Ref<Probe> dim = Probe::create(&events, "dim");
        dispatcher().addTargetedHandler(button, 20, true);
        dispatcher().addStandardHandler(crowd, 30);
        dispatcher().addTargetedHandler(dim, 0, true);
        // A raw pointer, because a counted reference held by the probe's own callback would keep
        // the probe alive in a cycle.
        Probe* self = dim.get();
        dim->onBegan = [&change, self] {
            self->onBegan = nullptr;
            change.apply(self);
        };
        dispatcher().touchesBegan({{1, {}}});
        dispatcher().touchesMoved({{1, {1, 1}}});
        dispatcher().touchesEnded({{1, {1, 1}}});
        Log expected{"dim began 1"};
        if (change.follows) {
            expected.insert(expected.end(), {"dim moved 1", "dim ended 1"});
        }
        EXPECT_EQ(events, expected);
        // The touch is dropped from the books even when its claimer is no longer there to hear the
        // end.
        EXPECT_EQ(dispatcher().liveTouchCount(), 0u);
    }
}

TEST_F(Stage, HandlerAddedDuringDispatchWaitsForTheNextTouch) {
    Ref<Probe> early = Probe::create(&events, "early");
    Ref<Probe> late = Probe::create(&events, "late");
    dispatcher().addTargetedHandler(early, 0, false);
    // Priority -1 would put late ahead of early, so its silence for touches 1 and 2 comes from the
    // waiting alone. Touch 2 registers it a second time, which changes nothing.
    early->onBegan = [&] { dispatcher().addTargetedHandler(late, -1, false); };
    dispatcher().touchesBegan({{1, {}}, {2, {}}});  // the second finger of the same event too
    early->onBegan = nullptr;
    dispatcher().touchesBegan({{3, {}}});
    EXPECT_EQ(events, (Log{"early began 1", "early began 2", "late began 3", "early began 3"}));
}

TEST_F(Stage, EachFingerFollowsItsOwnClaimers) {
    Ref<Probe> left = Probe::create(&events, "left");
    Ref<Probe> right = Probe::create(&events, "right");
    dispatcher().addTargetedHandler(left, 0, true);
    dispatcher().addTargetedHandler(right, 1, true);
    dispatcher().touchesBegan({{1, {}}});
    // Affects new touches only: finger 2 passes left and goes to right, while finger 1 stays with
    // left, which has already claimed it.
    left->claims = false;
    dispatcher().touchesBegan({{2, {}}});
    events.clear();
    // One event carries both fingers, and each claimer must hear only of its own.
    dispatcher().touchesMoved({{1, {1, 1}}, {2, {2, 2}}});
    dispatcher().touchesCancelled({{2, {}}});
    dispatcher().touchesEnded({{1, {}}});
    dispatcher().touchesEnded({{1, {}}});  // already over: nobody hears it
    EXPECT_EQ(events, (Log{"left moved 1", "right moved 2", "right cancelled 2", "left ended 1"}));
    EXPECT_EQ(dispatcher().liveTouchCount(), 0u);
}

TEST_F(Stage, TouchKeepsStartAndPreviousLocations) {
    struct Tracker : Creatable<Tracker, Node>, TouchHandler {
        std::vector<Point> seen;
        bool touchBegan(Touch*) override { return true; }
        void touchMoved(Touch* t) override {
            // After the second move the start is still {1, 2}, the previous point is {3, 4} from
            // the first move, and the current one is {6, 8}.
            seen = {t->startLocation(), t->previousLocation(), t->location()};
        }
    };
    Ref<Tracker> tracker = Tracker::create();
    dispatcher().addTargetedHandler(tracker, 0, true);
    dispatcher().touchesBegan({{4, {1, 2}}});
    dispatcher().touchesMoved({{4, {3, 4}}});
    dispatcher().touchesMoved({{4, {6, 8}}});
    EXPECT_EQ(tracker->seen, (std::vector<Point>{{1, 2}, {3, 4}, {6, 8}}));
}

TEST_F(Stage, SurvivesHandlersThatDestroyThemselvesOrOthers) {
    Ref<Node> parent = Node::create();
    // Watches the victim without keeping it alive, so the test can tell that it was destroyed.
    WeakRef<Probe> victim;
    {
        Probe* v = Probe::create(&events, "victim");
        parent->addChild(v);
        victim = v;
        dispatcher().addTargetedHandler(v, 2, false);
    }
    Ref<Probe> killer = Probe::create(&events, "killer");
    dispatcher().addTargetedHandler(killer, 1, false);
    // The killer drops the only reference to the victim: it is destroyed mid-dispatch
    // without ever being removed from the dispatcher.
    killer->onBegan = [&] {
        // This drops the parent's reference, and draining the pool drops the one left from
        // create(). At priority 2 the victim would have been next in line.
        parent->removeAllChildren();
        AutoreleasePool::shared().drain();
    };
    killer->onEnded = [&] {
        dispatcher().removeAll();
        killer = nullptr;  // the last reference: the handler dies inside its own callback
    };
    tap(1);
    EXPECT_FALSE(victim);
    EXPECT_EQ(events, (Log{"killer began 1", "killer ended 1"}));
    // Both handlers are gone by now, so a second tap must find nothing to call and leave the
    // events at two.
    tap(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Stage, NoTouchesDuringTransitionAndTouchesUnderWayAreForgotten) {
    Ref<Probe> probe = Probe::create(&events, "p");
    dispatcher().addTargetedHandler(probe, 0, true);
    show(Scene::create());
    dispatcher().touchesBegan({{1, {}}});
    Director::shared().replaceScene(TransitionFade::create(1, Scene::create()));
    step();
    ASSERT_TRUE(Director::shared().isInTransition());
    // The probe claimed touch 1, but the transition made the dispatcher forget it, so this end
    // reaches nobody.
    dispatcher().touchesEnded({{1, {}}});
    tap(2);
    // Longer than the one-second fade, so the transition is over before the third tap.
    advance(1.5f);
    ASSERT_FALSE(Director::shared().isInTransition());
    // The probe hears this tap without being registered again: the transition stopped the touches,
    // not the registrations.
    tap(3);
    EXPECT_EQ(events, (Log{"p began 1", "p began 3", "p ended 3"}));
}

TEST_F(Stage, HandlerThatChangesSceneInItsCallbackIsSafe) {
    struct Switcher : Creatable<Switcher, Layer> {
        Log* log = nullptr;
        bool setUpLayer(Log* events) {
            log = events;
            setTouchMode(TouchMode::OneByOne);
            setTouchEnabled(true);
            return Layer::setUpLayer();
        }
        bool touchBegan(Touch*) override { return true; }
        void touchEnded(Touch*) override {
            // Logged first, since the two calls below take away the scene and the parent that hold
            // this layer.
            log->push_back("switch");
            Director::shared().replaceScene(Scene::create());
            removeFromParent();
        }
    };
    Scene* scene = Scene::create();
    scene->addChild(Switcher::create(&events));
    show(scene);
    tap(1);
    step();
    // The layer is off the stage, so this tap must not log a second switch.
    tap(2);
    EXPECT_EQ(events, Log{"switch"});
}

TEST_F(Stage, LayerTouchSwitchRegistersOnceAndFollowsTheStage) {
    struct Counting : Creatable<Counting, Layer> {
        int setUps = 0;
        void setUpTouchHandling() override {
            // Counts each run and leaves the registering to the base class.
            ++setUps;
            Layer::setUpTouchHandling();
        }
    };
    Scene* scene = show(Scene::create());
    Ref<Counting> layer = Counting::create();
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    EXPECT_EQ(layer->setUps, 1);
    EXPECT_TRUE(dispatcher().isRegistered(layer.get()));
    // Leaving the stage ends the registration but not the setting: adding the layer again runs the
    // set-up a second time without another setTouchEnabled(true).
    layer->removeFromParent();
    EXPECT_FALSE(dispatcher().isRegistered(layer.get()));
    scene->addChild(layer);
    EXPECT_EQ(layer->setUps, 2);
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher().isRegistered(layer.get()));
}

TEST_F(Stage, OneByOneLayerSwallowsUnlessToldOtherwise) {
    struct Claiming : Creatable<Claiming, Layer> {
        bool touchBegan(Touch*) override { return true; }
    };
    Scene* scene = show(Scene::create());
    Ref<Probe> behind = Probe::create(&events, "behind");
    dispatcher().addTargetedHandler(behind, 20, false);
    Claiming* layer = Claiming::create();
    layer->setTouchMode(TouchMode::OneByOne);
    // Ahead of the probe at 20, so the layer decides first whether the probe sees the touch.
    layer->setTouchPriority(10);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    tap(1);
    EXPECT_TRUE(events.empty());
    // Takes effect on the layer as it is already registered: it still claims touch 2 but now lets
    // it through to the probe.
    layer->setSwallowsTouches(false);
    tap(2);
    EXPECT_EQ(events, (Log{"behind began 2", "behind ended 2"}));
}

TEST_F(Stage, PriorityChangedWhileFollowingATouchKeepsIt) {
    struct Mover : Creatable<Mover, Layer> {
        Log* log = nullptr;
        bool touchBegan(Touch*) override {
            // Moves the registration while the dispatcher is still calling this handler; the claim
            // returned next must hold, so the end still arrives.
            setTouchPriority(-158);
            return true;
        }
        void touchEnded(Touch*) override { log->push_back("mover ended"); }
    };
    Scene* scene = show(Scene::create());
    Mover* mover = Mover::create();
    mover->log = &events;
    mover->setTouchMode(TouchMode::OneByOne);
    mover->setTouchEnabled(true);
    scene->addChild(mover);
    tap(1);
    EXPECT_EQ(events, Log{"mover ended"});
    EXPECT_EQ(dispatcher().priorityOf(mover), -158);
}

}  // namespace
}  // namespace mokt
