// Episode 5 from the flags on the hill to the arrival at court, on what the playthrough cannot
// show: the flag sound that stops while both flags fly, the storm that moves on once when
// both its narration and its chain have ended (in either order), the catch-up chapter of the
// storm, and the pause after the arrival's narration, which the chapter buttons cancel.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using JourneyScenes = StoryStage;

constexpr int kEpisode5 = 4;
enum E05S08C01Node { Flag1, Flag2 };
enum E05S10C01Node { Boat, FirstGroup, SecondGroup };

size_t playsOf(const AudioHost& host, const std::string& name) {
    return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
        return f.find(name) != std::string::npos;
    }));
}

int group() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

TEST_F(JourneyScenes, TheFlagsFlapUntilBothFlyAndAgainWhenOneComesDown) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene08", 0));
    const size_t atStart = playsOf(host, "E05S08C01_flags");
    EXPECT_EQ(atStart, 1u);
    tap(*node(Flag1));
    EXPECT_EQ(node(Flag1)->currentSection(), "Active1");
    EXPECT_EQ(playsOf(host, "E05S08C01_flags"), atStart + 1);
    tap(*node(Flag1));  // on its way up: no answer
    EXPECT_EQ(playsOf(host, "E05S08C01_flags"), atStart + 1);
    play(2);
    ASSERT_EQ(node(Flag1)->currentSection(), "Idle2");
    tap(*node(Flag2));
    EXPECT_EQ(node(Flag2)->currentSection(), "ACtive1");
    EXPECT_EQ(playsOf(host, "E05S08C01_flags"), atStart + 1) << "both fly: quiet";
    EXPECT_FALSE(host.stopped.empty());
    play(2);
    tap(*node(Flag2));  // comes down again
    EXPECT_EQ(node(Flag2)->currentSection(), "Active2");
    EXPECT_EQ(playsOf(host, "E05S08C01_flags"), atStart + 2);
    play(2);
    EXPECT_EQ(node(Flag2)->currentSection(), "Idle1");
}

class Storm : public StoryStage {
protected:
    // Taps the first group, then the boat, each once it waits, and lets the chain run out.
    void runChain() {
        play(2);
        ASSERT_EQ(node(FirstGroup)->currentSection(), "Idle1");
        tap(*node(FirstGroup));
        play(2);
        ASSERT_EQ(node(Boat)->currentSection(), "Idle2");
        tap(*node(Boat));
        play(4);
    }
};

TEST_F(Storm, TheChainEndingFirstWaitsForTheNarration) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene10", 0));
    const int storm = group();
    runChain();
    EXPECT_EQ(node(SecondGroup)->currentSection(), "Idle1");
    EXPECT_EQ(group(), storm) << "the narration still plays";
    tap(*node(SecondGroup));  // the chain's last reaction again
    play(3);
    EXPECT_EQ(group(), storm);
    ASSERT_TRUE(endVoice());
    play(1);
    EXPECT_EQ(group(), storm + 1);
    EXPECT_EQ(chapter(), 0);
}

TEST_F(Storm, TheNarrationEndingFirstWaitsForTheChainAndMovesOnOnce) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene10", 0));
    const int storm = group();
    ASSERT_TRUE(endVoice());
    play(1);
    EXPECT_EQ(group(), storm) << "the first group waits for its tap";
    EXPECT_EQ(chapter(), 0);
    runChain();
    EXPECT_EQ(group(), storm + 1);
    EXPECT_EQ(chapter(), 0) << "past the catch-up chapters, into the next scene";
}

TEST_F(Storm, NextSkipsToTheBoatAndTheChainCatchesUp) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene10", 0));
    const int storm = group();
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_EQ(node(FirstGroup)->currentSection(), "Active2");
    EXPECT_EQ(node(Boat)->currentSection(), "Active1");
    play(2);
    ASSERT_EQ(node(Boat)->currentSection(), "Idle2");
    tap(*node(Boat));
    play(4);
    EXPECT_EQ(group(), storm + 1);
}

TEST_F(Storm, NextWhileTheBoatWaitsGoesStraightToTheWave) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene10", 0));
    play(2);
    tap(*node(FirstGroup));
    play(2);
    ASSERT_EQ(node(Boat)->currentSection(), "Idle2");
    tapNext();
    EXPECT_EQ(chapter(), 2);
    EXPECT_EQ(node(Boat)->currentSection(), "Active2");
}

TEST_F(JourneyScenes, ThePauseAfterTheArrivalBelongsToItsChapter) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene11", 0));
    const int arrival = group();
    PelkLayer* layer = scene()->mainLayer;
    play(1.5f);
    const size_t before = layer->chapterActions.size();
    ASSERT_TRUE(endVoice());
    EXPECT_EQ(layer->chapterActions.size(), before + 1) << "the pause stops with the chapter";
    play(3);
    EXPECT_EQ(group(), arrival);
    play(1.5f);
    EXPECT_EQ(group(), arrival + 1);
}

}  // namespace
}  // namespace mokt::test
