// Is the escape walk a game? Two children play it through real taps, twenty times each with
// different patrol swings: one who watches the lamps and waits for each to pass, and one who
// walks the same way straight on to the exit without ever waiting. The first should nearly
// always win; the second should mostly be caught and lose his three lives.

#include <cstdio>
#include <random>

#include "minigames/escape/EscapeStage.h"

namespace mokt::test {
namespace {

class EscapeFairnessTest : public EscapeStage {
protected:
    void startSeed(int seed) {
        useEscapeScale(1);
        ASSERT_NE(enterEscape(), nullptr);
        Chance::shared().seed48(seed);
        play();
    }
};

TEST_F(EscapeFairnessTest, AWatchingChildWinsAndAStraightWalkerMostlyLoses) {
    constexpr int kSeeds = 20;
    int watchingWins = 0;
    float watchingSeconds = 0;
    int watchingCatches = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        startSeed(seed);
        const Outcome o = walkWatching(240);
        watchingWins += o.won;
        watchingCatches += o.catches;
        if (o.won) {
            watchingSeconds += o.seconds;
        }
    }
    int straightWins = 0;
    int straightCatches = 0;
    int straightWalks = 0;
    std::mt19937 looks(11);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        startSeed(seed);
        const float look = std::uniform_real_distribution<float>(0, 20)(looks);
        const Outcome o = walkStraight(look, 240);
        straightWins += o.won;
        straightCatches += o.catches;
        straightWalks += o.catches + (o.won ? 1 : 0);
    }
    std::printf(
        "escape: watching child %d of %d won, %.1f s on average, %d catches; "
        "straight walker %d of %d won, caught on %d of %d walks\n",
        watchingWins, kSeeds, watchingWins ? watchingSeconds / watchingWins : 0.0f, watchingCatches,
        straightWins, kSeeds, straightCatches, straightWalks);
    EXPECT_GE(watchingWins, 18);
    EXPECT_LT(straightWins * 2, kSeeds) << "most straight walkers lose";
    EXPECT_GE(straightCatches * 4, straightWalks * 3)
        << "three straight walks in four end in a catch";
}

}  // namespace
}  // namespace mokt::test
