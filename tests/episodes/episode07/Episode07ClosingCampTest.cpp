// The closing camp of the book where the playthrough cannot look: the cat that chases the bird
// only from its second rest and never a bird that has flown at a tap of its own, the cat's
// sound that the closing move stops, the fronds that a replayed chapter puts back, and the
// previous button of auto-play that leaves for the scene before.

#include <gtest/gtest.h>

#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

constexpr int kEpisode7 = 6;
enum CampNode { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat };

class Episode07ClosingCamp : public StoryStage {};

TEST_F(Episode07ClosingCamp, TheCatChasesTheBirdOnlyFromItsSecondRest) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene14", 1));
    AnimationNode& cat = *node(Cat);
    AnimationNode& bird = *node(Bird);
    tap(cat);
    EXPECT_EQ(cat.currentSection(), "Active1");
    EXPECT_EQ(bird.currentSection(), "Idle1") << "a first tap only startles the cat";
    play(2);
    ASSERT_EQ(cat.currentSection(), "Idle2");
    tap(bird);  // the bird flies off at a tap of its own
    ASSERT_EQ(bird.currentSection(), "Active2");
    tap(cat);
    EXPECT_EQ(cat.currentSection(), "Idle2") << "no chase while the bird is away";
    play(3);
    ASSERT_EQ(bird.currentSection(), "Idle1");
    tap(cat);
    EXPECT_EQ(cat.currentSection(), "Active2");
    EXPECT_EQ(bird.currentSection(), "Active1");
}

TEST_F(Episode07ClosingCamp, TheClosingMoveStopsTheCatsSoundAndEndsTheEpisodeOnce) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene14", 5));
    AnimationNode& cat = *node(Cat);
    tap(cat);
    play(2);
    tap(cat);
    play(1.4f);  // the chase has ended; the cat's last part and its sound play
    ASSERT_EQ(cat.currentSection(), "Active3");
    const size_t stoppedBefore = host.stopped.size();
    ASSERT_TRUE(endVoice());  // Quen's last line: the closing move
    EXPECT_GT(host.stopped.size(), stoppedBefore);
    EXPECT_FALSE(cat.hasTouchHandler());
    EXPECT_FALSE(node(Bird)->hasTouchHandler());
    play(4.5f);
    EXPECT_FALSE(scene()->hasEnded());
    play(1);
    EXPECT_TRUE(scene()->hasEnded()) << "the fade to black ends the episode";
}

TEST_F(Episode07ClosingCamp, AReplayedChapterPutsTheFrondsBackOutOfThePicture) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene14", 4));
    LevelSprite* front01 = scene()->mainLayer->loader->sprite("E01S01C01_front01");
    ASSERT_TRUE(front01);
    const Point out = front01->position();
    EXPECT_FLOAT_EQ(front01->scale(), 2);
    tapNext();
    ASSERT_TRUE(endVoice());  // the closing move
    play(2);
    EXPECT_NE(front01->position(), out);
    tapPrev();
    ASSERT_EQ(chapter(), 4);
    EXPECT_EQ(front01->position(), out);
}

TEST_F(Episode07ClosingCamp, InAutoPlayPreviousFromQuensFirstLineLeavesTheScene) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode7, "E07Scene14", 1));
    const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
    tapPrev();
    play(2);
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, group - 1);
}

}  // namespace
}  // namespace mokt::test
