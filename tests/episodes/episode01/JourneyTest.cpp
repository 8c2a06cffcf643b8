// The journey: the wait after the last narration ends with its chapter, and a chapter played
// again does not set the travellers off a second time.

#include <gtest/gtest.h>

#include "story/position/EpisodeManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Journey = StoryStage;

constexpr int kEpisode1 = 0, kJourney = 5;
enum E01S06C01Node { Vestra, DonkeyShadow, Husband };

int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

TEST_F(Journey, TheLastWaitEndsWithItsChapter) {
    ASSERT_TRUE(open(kEpisode1, kJourney, 0, 2));
    ASSERT_TRUE(endVoice());  // the last narration: three seconds, then the next scene
    play(1);
    tapPrev();
    ASSERT_EQ(chapter(), 1);
    play(2.5f);
    EXPECT_EQ(chapter(), 1) << "the wait of the last chapter advanced the story";
    EXPECT_EQ(groupNow(), kJourney);
}

TEST_F(Journey, TheSceneMovesOnThreeSecondsAfterTheLastNarration) {
    ASSERT_TRUE(open(kEpisode1, kJourney, 0, 2));
    ASSERT_TRUE(endVoice());
    play(2.5f);
    EXPECT_EQ(chapter(), 2);
    play(1);
    EXPECT_NE(groupNow() == kJourney && chapter() == 2, true);
}

TEST_F(Journey, GoingBackDoesNotReplayTheSetOff) {
    ASSERT_TRUE(open(kEpisode1, kJourney, 0, 0));
    EXPECT_EQ(node(Vestra)->currentSection(), "Active1");
    play(3);  // the set-off is over
    ASSERT_EQ(node(Husband)->currentSection(), "Idle1");
    tapNext();
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_EQ(node(Vestra)->currentSection(), "Idle1");
    EXPECT_EQ(node(DonkeyShadow)->currentSection(), "Idle1");
}

}  // namespace
}  // namespace mokt::test
