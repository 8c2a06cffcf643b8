// What each timed action and ease shows at chosen moments of its run.

#include <cctype>
#include <functional>

#include "ActionStage.h"
#include "platform/actions/Actions.h"

namespace mokt {
namespace {

using test::ActionStage;

// Puts a node into a known state, runs one action on it and compares what the node shows at chosen
// moments with values worked out by hand. A ValueCase brings the pieces: prepare, make, a reader
// that turns the node's state into floats, and the samples. The test steps from sample to sample
// and expects the action to be unfinished before each and done after the last. Sample times must
// therefore rise, fall on eighths of a second and close with the action's exact end.
struct Sample {
    float time;
    std::vector<float> values;
};

struct ValueCase {
    const char* name;
    std::function<void(Node&)> prepare;
    std::function<Action*()> make;
    std::function<std::vector<float>(const Node&)> read;
    std::vector<Sample> samples;  // the last one is the end of the action
};

// The readers give floats in a fixed order, so that one comparison serves points, scales, angles
// and bytes alike.
std::vector<float> position(const Node& n) { return {n.position().x, n.position().y}; }
std::vector<float> scales(const Node& n) { return {n.scaleX(), n.scaleY()}; }
std::vector<float> rotation(const Node& n) { return {n.rotation()}; }
std::vector<float> opacity(const Node& n) { return {float(n.opacity())}; }
std::vector<float> color(const Node& n) {
    return {float(n.color().r), float(n.color().g), float(n.color().b)};
}

// Some rows rest on a rule. A turn from 10 to 350 goes back by 20 and passes 0 halfway, yet ends
// on 350 as asked, not on -10. From 370 to 0 the way is also the short one, through 365, and the
// end reads 0. Opacity is rounded to a whole byte: half of 255 is 127.5 and shows as 128 in both
// directions.
const ValueCase kValueCases[] = {
    {"move to",
     [](Node& n) { n.setPosition(20, 10); },
     [] {
         return moveTo(1, {100, 50});
     },
     position,
     {{0, {20, 10}}, {0.5f, {60, 30}}, {1, {100, 50}}}},
    {"move by",
     [](Node& n) { n.setPosition(10, 10); },
     [] {
         return moveBy(2, {40, -20});
     },
     position,
     {{0, {10, 10}}, {1, {30, 0}}, {2, {50, -10}}}},
    {"scale to",
     [](Node& n) { n.setScale(1); },
     [] { return scaleTo(1, 3); },
     scales,
     {{0.5f, {2, 2}}, {1, {3, 3}}}},
    {"scale to x and y",
     [](Node& n) { n.setScale(1); },
     [] { return scaleTo(1, 2, 0); },
     scales,
     {{0.5f, {1.5f, 0.5f}}, {1, {2, 0}}}},
    {"scale by multiplies the start",
     [](Node& n) { n.setScale(1.5f); },
     [] { return scaleBy(1, 2); },
     scales,
     {{0.5f, {2.25f, 2.25f}}, {1, {3, 3}}}},
    {"rotate to turns the short way",
     [](Node& n) { n.setRotation(10); },
     [] { return rotateTo(1, 350); },
     rotation,
     {{0.5f, {0}}, {1, {350}}}},
    {"rotate to from a full turn on",
     [](Node& n) { n.setRotation(370); },
     [] { return rotateTo(1, 0); },
     rotation,
     {{0.5f, {365}}, {1, {0}}}},
    {"rotate by a whole turn",
     [](Node& n) { n.setRotation(0); },
     [] { return rotateBy(4, -360); },
     rotation,
     {{1, {-90}}, {4, {-360}}}},
    {"fade in starts from transparent",
     [](Node& n) { n.setOpacity(200); },
     [] { return fadeIn(1); },
     opacity,
     {{0, {0}}, {0.5f, {128}}, {1, {255}}}},
    {"fade out starts from opaque",
     [](Node& n) { n.setOpacity(40); },
     [] { return fadeOut(1); },
     opacity,
     {{0, {255}}, {0.5f, {128}}, {1, {0}}}},
    {"fade to starts from the opacity",
     [](Node& n) { n.setOpacity(50); },
     [] { return fadeTo(1, 150); },
     opacity,
     {{0, {50}}, {0.5f, {100}}, {1, {150}}}},
    {"tint to",
     [](Node& n) {
         n.setColor({255, 255, 255});
     },
     [] {
         // Halfway values are rounded up from 127.5, 177.5 and 227.5.
         return tintTo(1, {0, 100, 200});
     },
     color,
     {{0.5f, {128, 178, 228}}, {1, {0, 100, 200}}}},
    {"tint by stays within a byte",
     [](Node& n) {
         // The target is held within a byte before the way is divided: 220 + 50 becomes 255, so
         // half of the 35 left gives 237.5, shown as 238. Limiting just the shown value would give
         // 245 here.
         n.setColor({200, 220, 10});
     },
     [] { return tintBy(1, -100, 50, 0); },
     color,
     {{0.5f, {150, 238, 10}}, {1, {100, 255, 10}}}},
    {"ease in rate 3",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         // The progress is cubed: 0.5 becomes 0.125, and 0.125 of 80 is 10.
         return easeIn(moveTo(1, {80, 0}), 3);
     },
     position,
     {{0.5f, {10, 0}}, {1, {80, 0}}}},
    {"ease out rate 3",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         // Takes the cube root, so 0.125 becomes 0.5. That undoes easeIn of the same rate, which
         // is why the case with one inside the other comes out linear.
         return easeOut(moveTo(1, {80, 0}), 3);
     },
     position,
     {{0.125f, {40, 0}}, {1, {80, 0}}}},
    {"ease in-out rate 3",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         // Each half is eased by itself: at 0.25 it is 0.5 cubed and halved, 0.0625, which gives
         // 5; at 0.75 it is the mirror image, 0.9375, which gives 75.
         return easeInOut(moveTo(1, {80, 0}), 3);
     },
     position,
     {{0.25f, {5, 0}}, {0.5f, {40, 0}}, {0.75f, {75, 0}}, {1, {80, 0}}}},
    {"ease in-out rate 1 is linear",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         return easeInOut(moveTo(1, {80, 0}), 1);
     },
     position,
     {{0.25f, {20, 0}}, {0.75f, {60, 0}}, {1, {80, 0}}}},
    {"ease out around ease in is linear",
     [](Node& n) { n.setScale(0); },
     [] { return easeOut(easeIn(scaleTo(1, 1), 3), 3); },
     scales,
     {{0.25f, {0.25f, 0.25f}}, {0.5f, {0.5f, 0.5f}}, {1, {1, 1}}}},
    {"eased sequence",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         // The ease bends the time of the whole sequence, not of its parts. After 1 of 2 seconds
         // the progress is 0.5 squared, 0.25, so the first move stands at its half second.
         return easeIn(sequence(moveBy(1, {64, 0}), moveBy(1, {0, 64})), 2);
     },
     position,
     {{1, {32, 0}}, {2, {64, 64}}}},
    {"two moves by add up",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         // Both moves write the same position, so each has to add its own share and keep the
         // other's.
         return spawn(moveBy(1, {100, 0}), moveBy(2, {0, 50}));
     },
     position,
     {{1, {100, 25}}, {2, {100, 50}}}},
    {"spawn lasts as its longest part",
     [](Node& n) { n.setOpacity(255); },
     [] { return spawn(fadeTo(0.5f, 0), delay(2)); },
     opacity,
     {{0.5f, {0}}, {2, {0}}}},
    {"repeat starts each pass where the last ended",
     [](Node& n) { n.setPosition(0, 0); },
     [] {
         // At 1.5 the second pass is half done: 10 from the first and 5 of its own.
         return repeat(moveBy(1, {10, 0}), 3);
     },
     position,
     {{0.5f, {5, 0}}, {1.5f, {15, 0}}, {3, {30, 0}}}},
};

class ActionValues : public ActionStage, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ActionValues, ShowsItsValueAtEachMomentAndEndsOnTime) {
    const ValueCase& c = GetParam();
    // Before start, because the action takes its starting value from the node in its first frame.
    c.prepare(*node);
    Ref<Action> action = start(c.make());
    ASSERT_NE(action, nullptr);
    for (const Sample& sample : c.samples) {
        EXPECT_FALSE(action->isDone()) << "before " << sample.time;
        // For a sample at 0 this steps nothing, and the values are those of the frame that start
        // ran.
        advanceTo(sample.time);
        const std::vector<float> got = c.read(*node);
        // Ends the test on a mismatch, since the loop indexes both lists by the length of the
        // first.
        ASSERT_EQ(got.size(), sample.values.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], sample.values[i], 0.01f) << "at " << sample.time << " value " << i;
        }
    }
    EXPECT_TRUE(action->isDone());
    EXPECT_EQ(node->runningActionCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // GoogleTest allows no spaces or hyphens in a parameter's name.
                                 ch = std::isalnum(uint8_t(ch)) ? ch : '_';
                             }
                             return name;
                         });

TEST_F(ActionStage, ActionEndsNoEarlierThanItsDuration) {
    Ref<Action> move = start(moveTo(1, {8, 0}));
    // One frame short of the second the action must still be running.
    advanceTo(0.875f);
    EXPECT_FALSE(move->isDone());
    EXPECT_EQ(node->runningActionCount(), 1u);
    advanceTo(1);
    EXPECT_TRUE(move->isDone());
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionStage, MoveByFollowsANodePlacedDuringTheMove) {
    node->setPosition(0, 0);
    start(moveBy(1, {100, 0}));
    advanceTo(0.5f);
    // The move has added 50 by now. It goes on from wherever the node stands and adds the other
    // 50, which gives (50, 40); counting from its first start would end at (100, 0).
    node->setPosition(0, 40);
    advanceTo(1);
    EXPECT_EQ(node->position(), (Point{50, 40}));
}

TEST(EaseTest, MissingActionOrRateThatIsNotPositiveMakesNothing) {
    EXPECT_EQ(easeIn(nullptr, 3), nullptr);
    EXPECT_EQ(easeInOut(moveBy(1, {1, 1}), 0), nullptr);
    // One missing part makes the whole sequence null; the cast gives the null a type the template
    // can deduce.
    EXPECT_EQ(sequence(delay(1), static_cast<Delay*>(nullptr)), nullptr);
    EXPECT_EQ(repeat(nullptr, 2), nullptr);
    // No stage steps frames here, so the test itself has to release the actions it made.
    AutoreleasePool::shared().drain();
}

}  // namespace
}  // namespace mokt
