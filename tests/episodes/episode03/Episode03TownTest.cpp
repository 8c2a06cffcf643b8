// Episode 3's scenes of the town where the playthrough cannot look: the tilted sky that comes
// level only as long as its chapter lasts, the clouds that drift once, the market's zoom cut
// short and the man tapped out of his turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode03Town = StoryStage;

constexpr int kEpisode3 = 2;
enum SkyNode { Clouds };
enum MarketNode { Bird, Camel, Rich, Jars, Poor };
enum MarketArrow { RichArrow, PoorArrow };
enum StreetNode { DrunkMan, WalkingMan, PrayerWoman, Statue };

// How often a sound has been asked for.
long timesPlayed(const AudioHost& host, const std::string& sound) {
    return std::count_if(host.played.begin(), host.played.end(), [&](const std::string& file) {
        return file.find(sound) != std::string::npos;
    });
}

TEST_F(Episode03Town, TheSkyComesLevelWhileTheCloudsDriftOnce) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene02", 0, 0));
    Node* layer = scene()->mainLayer.get();
    EXPECT_NEAR(layer->rotation(), -16, 0.5);
    EXPECT_NEAR(layer->scale(), 0.6, 0.01);
    play(16);
    EXPECT_NEAR(layer->rotation(), -8, 1.5);
    play(20);  // past the camera's 32 s and the clouds' one drift
    EXPECT_FLOAT_EQ(layer->rotation(), 0);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_TRUE(node(Clouds)->isPaused()) << "the clouds drift again";
    EXPECT_EQ(chapter(), 0);
    ASSERT_TRUE(endVoice());
    EXPECT_TRUE(scene()->hasEnded());
}

TEST_F(Episode03Town, NextDuringTheMarketZoomGivesNoTurnLater) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene03", 0, 0));
    Node* layer = scene()->mainLayer.get();
    EXPECT_NEAR(layer->scale(), 0.902, 0.001);
    play(1);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    play(4);  // past the zoom's end
    EXPECT_FALSE(arrow(PoorArrow)->isVisible()) << "the zoom's turn came in the next chapter";
    EXPECT_EQ(chapter(), 1);
}

TEST_F(Episode03Town, TheManOutOfTurnOnlyFlinchesUntilHeRests) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene03", 2, 1));
    ASSERT_TRUE(endVoice());  // the rich man's line: now it is the poor man's turn
    ASSERT_TRUE(arrow(PoorArrow)->isVisible());
    tap(*node(Rich));
    EXPECT_EQ(node(Rich)->currentSection(), "NT");
    EXPECT_FALSE(node(Rich)->hasTouchHandler()) << "he can be tapped again before he rests";
    EXPECT_EQ(chapter(), 2);
    tap(*node(Poor));
    EXPECT_EQ(chapter(), 3);
}

TEST_F(Episode03Town, TheRichManAnswersTheFifthLineWithoutATurn) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene03", 9, 0));
    ASSERT_TRUE(endVoice());
    EXPECT_EQ(chapter(), 10);
    EXPECT_EQ(node(Rich)->currentSection(), "Active5");
    EXPECT_TRUE(node(Poor)->hasTouchHandler());
}

TEST_F(Episode03Town, TheJugManSipsOnAndLaughsOncePerTap) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene04", 0, 0));
    play(9);  // three rounds of a sway and a sip
    EXPECT_GE(timesPlayed(host, "E03S04C01_badManDrinkngWine"), 2);

    tap(*node(DrunkMan));
    EXPECT_EQ(node(DrunkMan)->currentSection(), "Active1");
    tap(*node(DrunkMan));  // again, before his laugh has ended
    EXPECT_EQ(timesPlayed(host, "E03S04C01_badManLaughing"), 1);
    play(1.5f);
    EXPECT_EQ(node(DrunkMan)->currentSection(), "Active2");
    EXPECT_EQ(timesPlayed(host, "E03S04C01_gaspsWoman"), 1);
    EXPECT_FALSE(node(DrunkMan)->hasTouchHandler());
    play(1.6f);  // one round of "Active2"
    EXPECT_NE(node(DrunkMan)->currentSection(), "Active2");
    EXPECT_TRUE(node(DrunkMan)->hasTouchHandler());
    EXPECT_FALSE(node(WalkingMan)->hasTouchHandler());
    EXPECT_TRUE(node(WalkingMan)->isPaused()) << "the passer-by walks on";
    EXPECT_EQ(chapter(), 0);
}

}  // namespace
}  // namespace mokt::test
