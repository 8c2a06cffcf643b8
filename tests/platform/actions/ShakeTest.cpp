// The screen shake: random offsets around the node's place, the way back, and the vibration
// hook.

#include "ActionStage.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"

namespace mokt {
namespace {

using test::ActionStage;
using test::kFrame;

// Runs shakes on a stage whose clock the tests advance by hand, and checks where the node stands.
// The fixture counts calls to the shared vibrator hook; its destructor clears that hook and the
// scripted random numbers, as both outlive a test. The last test uses the plain stage, so it
// shakes with no vibrator set.
class ShakeStage : public ActionStage {
protected:
    ShakeStage() {
        Shake::setVibrator([this] { ++vibrations; });
    }
    ~ShakeStage() override {
        Shake::setVibrator(nullptr);
        Chance::shared().script({});
    }
    int vibrations = 0;
};

constexpr uint32_t kLowest = 0;
constexpr uint32_t kMiddle = 0x80000000u;
constexpr uint32_t kQuarter = 0x40000000u;
constexpr uint32_t kHighest = 0xffffffffu;

TEST_F(ShakeStage, DisplacesByUpToItsStrengthEachFrameAndEndsInPlace) {
    node->setPosition(100, 50);
    // Each frame takes two numbers, x before y, mapped from the full 32-bit range onto -3 to 3.
    // Lowest and middle give (97, 50); highest and a quarter give (103, 48.5). Later frames are
    // only held to the bound.
    Chance::shared().script({kLowest, kMiddle, kHighest, kQuarter});
    Ref<Action> shaking = start(shake(1, 3, Vibrate::Yes));
    EXPECT_NEAR(node->position().x, 97, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    advanceTo(kFrame);
    EXPECT_NEAR(node->position().x, 103, 1e-3);
    EXPECT_NEAR(node->position().y, 48.5, 1e-3);
    while (!shaking->isDone()) {
        advanceTo(clock + kFrame);
        EXPECT_LE(std::abs(node->position().x - 100), 3);
        EXPECT_LE(std::abs(node->position().y - 50), 3);
    }
    EXPECT_EQ(clock, 1);
    EXPECT_EQ(node->position(), (Point{100, 50}));
    EXPECT_EQ(vibrations, 1);
}

TEST_F(ShakeStage, StoppedShakePutsTheNodeBackAndAMoveGoesOnUnderIt) {
    node->setPosition(0, 0);
    Ref<Action> shaking = start(shake(1, 3, Vibrate::No));
    node->runAction(moveBy(1, {64, 0}));
    advanceTo(0.5f);
    // The move is halfway here, so only y can be checked against its starting value.
    node->stopAction(shaking);
    EXPECT_NEAR(node->position().y, 0, 1e-4);
    advanceTo(1.125f);
    EXPECT_NEAR(node->position().x, 64, 1e-4);
    EXPECT_NEAR(node->position().y, 0, 1e-4);
    EXPECT_EQ(vibrations, 0);
}

TEST_F(ActionStage, ShakeWithoutAVibratorOnlyShakes) {
    node->setPosition(10, 10);
    Ref<Action> shaking = start(shake(0.5f, 3, Vibrate::Yes));
    advanceTo(0.5f);
    EXPECT_TRUE(shaking->isDone());
    EXPECT_EQ(node->position(), (Point{10, 10}));
}

}  // namespace
}  // namespace mokt
