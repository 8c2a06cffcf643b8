// The town square, where the playthrough cannot look: one speaker in the picture at a time,
// the curtain that closes after a line and opens on the next speaker, and the second
// unbeliever's answer to a tap before his turn.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05Square = StoryStage;

constexpr int kEpisode5 = 4;
enum Node { Dorvek, Kafer1, Kafer2, Woman, FrontBg, BackBg };

bool playedSound(const AudioHost& host, const std::string& sound) {
    return std::any_of(host.played.begin(), host.played.end(),
                       [&](const std::string& f) { return f.find(sound) != std::string::npos; });
}

TEST_F(E05Square, TheSecondUnbelieverAnswersATapBeforeHisTurn) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene04", 0, 0));
    EXPECT_TRUE(node(Kafer2)->isVisible());
    EXPECT_FALSE(node(Dorvek)->isVisible());
    tap(*node(Kafer2));
    EXPECT_EQ(node(Kafer2)->currentSection(), "NT");
    EXPECT_TRUE(playedSound(host, "E03S04C01_badManDrinkngWine"));
    EXPECT_EQ(chapter(), 0);
}

TEST_F(E05Square, TheCurtainClosesAfterALineAndOpensOnTheNextSpeaker) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene04", 1, 0));
    EXPECT_EQ(node(FrontBg)->currentSection(), "Idle2") << "open while he speaks";
    ASSERT_TRUE(endVoice());
    EXPECT_EQ(node(FrontBg)->currentSection(), "Active2");
    EXPECT_FALSE(arrow(0)->isVisible());
    play(2);  // closed, then opening on Dorvek
    EXPECT_TRUE(node(Dorvek)->isVisible());
    EXPECT_FALSE(node(Kafer2)->isVisible());
    EXPECT_TRUE(arrow(0)->isVisible());
    play(2);
    EXPECT_EQ(node(FrontBg)->currentSection(), "Idle2");
    tap(*node(Dorvek));
    EXPECT_EQ(chapter(), 2);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Active1");
}

TEST_F(E05Square, TheNextButtonDuringTheCurtainGivesNoStaleTurn) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene04", 1, 0));
    ASSERT_TRUE(endVoice());  // the curtain starts closing
    tapNext();
    ASSERT_EQ(chapter(), 2);
    play(3);
    EXPECT_FALSE(arrow(0)->isVisible()) << "Dorvek speaks; no turn of his waits";
    EXPECT_EQ(chapter(), 2);
}

}  // namespace
}  // namespace mokt::test
