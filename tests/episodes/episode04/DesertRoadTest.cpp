// The desert road of the fourth episode (the two men, the whipping and the council in the
// dust) where the playthrough cannot look.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using DesertRoad = StoryStage;

constexpr int kEpisode4 = 3;

// How often a sound was asked for.
long timesPlayed(const AudioHost& host, const std::string& name) {
    return std::count_if(host.played.begin(), host.played.end(), [&](const std::string& path) {
        return path.find(name) != std::string::npos;
    });
}

TEST_F(DesertRoad, GoingBackToTheFirstChapterKeepsOneDesertWind) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene07", 0, 0));
    EXPECT_EQ(timesPlayed(host, "E03S06C01_bgEffect01_DesertBG"), 1);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    play(1);
    EXPECT_EQ(timesPlayed(host, "E03S06C01_bgEffect01_DesertBG"), 1);
}

TEST_F(DesertRoad, AManWavesOnceATap) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene07", 0, 0));
    enum { Man1 = 2 };
    tap(*node(Man1));
    EXPECT_EQ(node(Man1)->currentSection(), "Active1");
    EXPECT_FALSE(node(Man1)->hasTouchHandler());
    play(3);
    EXPECT_EQ(node(Man1)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Man1)->hasTouchHandler());
    EXPECT_EQ(chapter(), 0) << "a man's tap does not move the story on";
}

}  // namespace
}  // namespace mokt::test
