// Episode 5's camp where the playthrough cannot look: the cat that chases the bird only while
// the bird sits, the children who answer out of turn, and the drop cut short by the next
// button, whose turn never comes later.

#include <gtest/gtest.h>

#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05Camp = StoryStage;

constexpr int kEpisode5 = 4;
enum Node { Telo, Quen, Bird, Ludra, Jar, Sorn, Sun, Tent, LeftTree, RightTree, SunRay, Cat };

bool played(const AudioHost& host, const std::string& sound) {
    for (const std::string& file : host.played) {
        if (file.find(sound) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(E05Camp, TheCatChasesTheBirdOnlyWhileItSits) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene01", 1, 0));
    tap(*node(Cat));
    EXPECT_EQ(node(Cat)->currentSection(), "Active1");
    play(3);
    ASSERT_EQ(node(Cat)->currentSection(), "Idle2");
    tap(*node(Bird));
    EXPECT_EQ(node(Bird)->currentSection(), "Active2");
    tap(*node(Cat));
    EXPECT_EQ(node(Cat)->currentSection(), "Idle2") << "the bird is away";
    play(3);
    ASSERT_NE(node(Bird)->currentSection(), "Active2");
    tap(*node(Cat));
    EXPECT_EQ(node(Cat)->currentSection(), "Active2");
    EXPECT_EQ(node(Bird)->currentSection(), "Active1");
    EXPECT_TRUE(played(host, "E05S01C01_cat3"));
    play(4);
    EXPECT_TRUE(played(host, "E05S01C01_cat1"));
    EXPECT_EQ(node(Cat)->currentSection(), "Idle1");
    EXPECT_FALSE(host.stopped.empty()) << "the purr stops when the cat is back at rest";
}

TEST_F(E05Camp, AChildOutOfTurnSaysNotNow) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene01", 1, 0));
    ASSERT_TRUE(endVoice());  // Quen's line; Ludra's turn
    ASSERT_TRUE(arrow(1)->isVisible());
    tap(*node(Telo));
    EXPECT_EQ(node(Telo)->currentSection(), "NT1");
    tap(*node(Sorn));
    EXPECT_EQ(node(Sorn)->currentSection(), "NT1");
    EXPECT_EQ(chapter(), 1);
    EXPECT_TRUE(arrow(1)->isVisible());
    tap(*node(Ludra));
    EXPECT_EQ(chapter(), 2);
}

TEST_F(E05Camp, TheDropCutShortGivesNoTurnLater) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene01", 0, 0));
    play(3);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    play(20);  // longer than the drop and its zoom
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(arrow(0)->isVisible()) << "the drop's turn came after its chapter";
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    play(18);
    EXPECT_TRUE(arrow(0)->isVisible()) << "the drop plays again and ends in Quen's turn";
}

}  // namespace
}  // namespace mokt::test
