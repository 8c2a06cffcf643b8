// When call backs run inside sequences, spawns and repeats, and what stopping an action, or
// taking its node off the stage, does to the rest of it.

#include <cctype>
#include <functional>

#include "ActionStage.h"
#include "platform/actions/Actions.h"

namespace mokt {
namespace {

using test::ActionStage;
using test::kFrame;
using test::Recorder;
using Events = std::vector<std::string>;

// Runs composed actions on a Recorder and compares the log of its calls, each written as
// name@clock, with the expected list. The two tables hold factories instead of finished actions,
// since the recorder they call exists only once a test's stage is up. start runs the first frame
// at clock 0 and advanceTo goes on in eighths of a second, so a call is logged at the first frame
// that reaches its moment. The single tests below cover stopping, removal, dead targets, leaving
// the stage and long frames.
struct FlowCase {
    const char* name;
    std::function<Action*(Recorder*)> make;
    float until;
    Events expected;
    bool done;
};

const FlowCase kFlowCases[] = {
    {"call after a delay runs once",
     [](Recorder* r) { return sequence(delay(2), call(r, &Recorder::a)); },
     3,
     {"a@2"},
     true},
    {"instant parts take no time",
     [](Recorder* r) {
         return sequence(call(r, &Recorder::a), delay(0.5f), call(r, &Recorder::b),
                         call(r, &Recorder::c));
     },
     1,
     {"a@0", "b@0.5", "c@0.5"},
     true},
    {"nested sequences",
     [](Recorder* r) {
         return sequence(sequence(call(r, &Recorder::a), delay(0.25f)),
                         sequence(call(r, &Recorder::b)), call(r, &Recorder::c));
     },
     1,
     {"a@0", "b@0.25", "c@0.25"},
     true},
    {"repeat runs each pass's calls",
     [](Recorder* r) {
         // Passes start at 0, 0.25 and 0.5; the third ends at 0.75, and the call after the repeat
         // runs in that same frame.
         return sequence(repeat(sequence(call(r, &Recorder::tick), delay(0.25f)), 3),
                         call(r, &Recorder::a));
     },
     2,
     {"tick@0", "tick@0.25", "tick@0.5", "a@0.75"},
     true},
    {"repeat forever never ends",
     [](Recorder* r) { return repeatForever(sequence(delay(0.5f), call(r, &Recorder::tick))); },
     2,
     {"tick@0.5", "tick@1", "tick@1.5", "tick@2"},
     false},
    {"repeat forever keeps its pace across frames",
     [](Recorder* r) {
         // Passes end at 0.3, 0.6, 0.9 and 1.2, seen at the next frames: 0.375, 0.625, 1 and 1.25.
         // The time left over in a frame has to go to the next pass; starting afresh at each frame
         // would put the second tick at 0.75.
         return repeatForever(sequence(moveBy(0.3f, {1, 0}), call(r, &Recorder::tick)));
     },
     1.25f,
     {"tick@0.375", "tick@0.625", "tick@1", "tick@1.25"},
     false},
    {"spawn runs its parts side by side",
     [](Recorder* r) {
         // The log follows time, not the order of the parts: b comes first although it is written
         // second.
         return spawn(sequence(delay(1), call(r, &Recorder::a)), call(r, &Recorder::b),
                      sequence(delay(0.5f), call(r, &Recorder::c)));
     },
     2,
     {"b@0", "c@0.5", "a@1"},
     true},
    {"an eased sequence calls at the eased time",
     [](Recorder* r) { return easeIn(sequence(delay(1), call(r, &Recorder::a), delay(1)), 2); },
     2,
     {"a@1.5"},
     true},
    {"a call with the node gets the node it runs on",
     [](Recorder* r) {
         // The two members take a Node and a Recorder, so this covers both the plain pointer and
         // the one of the derived type.
         return sequence(delay(0.25f), call(r, &Recorder::sawNode),
                         call(r, &Recorder::sawRecorder));
     },
     1,
     {"self@0.25", "recorder@0.25"},
     true},
    {"an action started by a call back first runs at the next frame",
     [](Recorder* r) { return call(r, &Recorder::chain); },
     1,
     {"chain@0", "b@0.125"},
     true},
};

class ActionFlow : public ActionStage, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ActionFlow, CallsBackInOrderAtTheirTimes) {
    const FlowCase& c = GetParam();
    // Held, because the node lets go of an action that has ended and isDone is asked after that.
    Ref<Action> action = start(c.make(node));
    advanceTo(c.until);
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(action->isDone(), c.done);
}

std::string caseName(const char* text) {
    std::string name = text;
    for (char& ch : name) {
        // GoogleTest accepts letters, digits and underscores in these names, and they must be
        // unique, so two cases must not differ in punctuation alone. The cast keeps a negative
        // char out of isalnum, where it would be undefined.
        ch = std::isalnum(uint8_t(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionFlow, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return caseName(info.param.name); });

// Each action calls Recorder::stopIt, which stops the action itself from inside the call.
struct StopCase {
    const char* name;
    std::function<FiniteTimeAction*(Recorder*)> make;
    Events expected;
};

const StopCase kStopCases[] = {
    {"sequence",
     [](Recorder* r) { return sequence(call(r, &Recorder::stopIt), call(r, &Recorder::b)); },
     {"stop@0"}},
    {"spawn",
     [](Recorder* r) { return spawn(call(r, &Recorder::stopIt), call(r, &Recorder::b)); },
     {"stop@0"}},
    {"nested in a repeat",
     [](Recorder* r) {
         // The stop must end the rest of the pass, so no b, and the three passes still to come.
         return repeat(sequence(delay(0.25f), call(r, &Recorder::stopIt), call(r, &Recorder::b)),
                       4);
     },
     {"stop@0.25"}},
    {"eased",
     [](Recorder* r) {
         // The stop lies at 0.5 of 1.5 seconds, a third of the way. Rate 2 takes the square root
         // of the progress, so a third is reached at 1/9 of the time, about 0.17 seconds, and seen
         // at the frame of 0.25.
         return easeOut(
             sequence(delay(0.5f), call(r, &Recorder::stopIt), call(r, &Recorder::b), delay(1)), 2);
     },
     {"stop@0.25"}},
};

class ActionStoppedFromItsCallBack : public ActionStage,
                                     public ::testing::WithParamInterface<StopCase> {};

TEST_P(ActionStoppedFromItsCallBack, RunsNothingMoreAndIsNotDone) {
    const StopCase& c = GetParam();
    for (bool forever : {false, true}) {
        SCOPED_TRACE(forever ? "repeated forever" : "alone");
        events.clear();
        Action* action = forever ? static_cast<Action*>(repeatForever(c.make(node))) : c.make(node);
        // Set before start, whose first frame already makes the call in the cases that stop at 0.
        // It names the outermost action, the one the node runs, not the part that makes the call.
        node->stopOnCall = action;
        Ref<Action> held = start(action);
        // Long enough for later passes to show up in the log if the stop had not reached the
        // repeat around the action.
        advanceTo(3);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(held->isDone());
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionStoppedFromItsCallBack, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(ActionStage, StoppedActionIsNotDoneAndItsLaterCallsNeverRun) {
    node->setPosition(0, 0);
    Ref<Action> walk = start(sequence(moveBy(1, {80, 0}), call(node, &Recorder::a)));
    advanceTo(0.5f);
    node->stopAction(walk);
    advanceTo(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(walk->isDone());
    // Half of the 80 points: a stopped move leaves the node where it was, neither finishing nor
    // going back.
    EXPECT_EQ(node->position(), (Point{40, 0}));
    // Stopping it again, or after its end, is harmless.
    node->stopAction(walk);
}

TEST_F(ActionStage, NodeRemovedFromInsideItsCallBackRunsNothingMore) {
    WeakRef<Node> gone = node;
    Recorder* other = Recorder::create(&events, &clock);
    scene->addChild(other);
    // Once this has run the node is gone, so the test asks the weak reference and no longer uses
    // the pointer.
    start(sequence(call(node, &Recorder::leave), call(node, &Recorder::b)));
    other->runAction(sequence(delay(0.5f), removeSelf(), call(other, &Recorder::c)));
    advanceTo(1);
    EXPECT_EQ(events, (Events{"leave@0"}));
    EXPECT_FALSE(gone);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ActionStage, CallBackIntoAnObjectThatHasGoneCallsNobody) {
    Ref<Recorder> listener = Recorder::create(&events, &clock);
    node->runAction(sequence(delay(0.25f), call(listener.get(), &Recorder::a),
                             call(listener.get(), &Recorder::sawNode),
                             call(listener.get(), &Recorder::sawRecorder)));
    // The first call is due only after 0.25 seconds, so the listener is let go before any of the
    // three is made.
    listener.reset();
    start(delay(0));
    advanceTo(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ActionStage, ActionsRunOnlyWhileTheirNodeIsOnStage) {
    Ref<Recorder> actor = Recorder::create(&events, &clock);
    actor->setPosition(0, 0);
    actor->runAction(sequence(moveBy(1, {80, 0}), call(actor.get(), &Recorder::a)));
    actor->runAction(call(actor.get(), &Recorder::b));
    // This brings the clock to 2, and it stays there: the frames below are stepped directly, hence
    // "b@2" and "a@2".
    advanceTo(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(actor->position(), (Point{0, 0}));

    scene->addChild(actor);
    EXPECT_TRUE(events.empty());  // an instant action waits for the next frame
    step(kFrame);                 // the move shows its start
    EXPECT_EQ(events, (Events{"b@2"}));
    // Four frames are half a second and so half of the way. The frame before them showed the start
    // and took no time from the move.
    for (int i = 0; i < 4; ++i) {
        step(kFrame);
    }
    EXPECT_EQ(actor->position(), (Point{40, 0}));

    // Off the stage without clean-up it waits where it is, and goes on when it comes back.
    actor->removeFromParent(/*cleanup=*/false);
    for (int i = 0; i < 16; ++i) {
        step(kFrame);
    }
    EXPECT_EQ(actor->position(), (Point{40, 0}));
    scene->addChild(actor);
    // The move resumes without another start frame, so four frames cover the whole second half.
    for (int i = 0; i < 4; ++i) {
        step(kFrame);
    }
    EXPECT_EQ(actor->position(), (Point{80, 0}));
    EXPECT_EQ(events.back(), "a@2");
}

TEST_F(ActionStage, LongFrameRunsEveryPassedPartOnce) {
    start(sequence(call(node, &Recorder::a), delay(0.1f), call(node, &Recorder::b), delay(0.1f),
                   call(node, &Recorder::c), delay(5), call(node, &Recorder::tick)));
    // Set by hand, since advanceTo would split the second into eighths. The one step passes both
    // delays of 0.1, so b and c are both logged at 1, while the delay of 5 holds back tick.
    clock = 1;
    step(1);
    EXPECT_EQ(events, (Events{"a@0", "b@1", "c@1"}));
}

}  // namespace
}  // namespace mokt
