// The fourth episode's closing camp where the playthrough cannot look: turns that count only
// in their own chapter, the closing camera, the startled bird, and the way back in auto-play.

#include <gtest/gtest.h>

#include "platform/core/Chance.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

constexpr int kEpisode4 = 3;
enum CampNode { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum CampBubble { TeloBubble, QuenBubble, LudraBubble, SornBubble };

using BackAtTheCamp = StoryStage;

TEST_F(BackAtTheCamp, AChildOutOfTurnSaysNotNowAndTheSpeakerStillWaits) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene13", 0, 0));
    ASSERT_TRUE(arrow(SornBubble)->isVisible());
    tap(*node(Telo));
    EXPECT_EQ(node(Telo)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(SornBubble)->isVisible());
    tap(*node(Quen));
    EXPECT_EQ(node(Quen)->currentSection(), "NT1");
    EXPECT_EQ(chapter(), 0);
    tap(*node(Sorn));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(BackAtTheCamp, QuenTurnedToSornAnswersWithHisSecondNotNow) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene13", 1, 0));
    play(2);  // he has turned to her
    ASSERT_EQ(node(Quen)->currentSection(), "Idle2");
    tap(*node(Quen));
    EXPECT_EQ(node(Quen)->currentSection(), "NT2");
    EXPECT_EQ(chapter(), 1);
}

TEST_F(BackAtTheCamp, QuensLastLineClosesTheEpisodeOnceTheFadeHasEnded) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene13", 7, 0));
    PelkLayer* layer = scene()->mainLayer;
    LevelSprite* front01 = layer->loader->sprite("E01S01C01_front01");
    EXPECT_FLOAT_EQ(front01->scale(), 2) << "the scene opens behind the dark fronds";
    ASSERT_TRUE(endVoice());
    play(4);
    EXPECT_FALSE(scene()->hasEnded());
    tap(*node(Telo));  // taps still work during the zoom
    EXPECT_EQ(node(Telo)->currentSection(), "NT1");
    play(1.5f);
    EXPECT_NEAR(layer->scale(), 0.668f, 0.001f);
    EXPECT_FLOAT_EQ(front01->scale(), 1);
    EXPECT_TRUE(scene()->hasEnded()) << "the end-of-episode flow has begun";
}

TEST_F(BackAtTheCamp, AClosingMoveCutShortAndPlayedAgainBringsTheFrondsHome) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene13", 7, 0));
    PelkLayer* layer = scene()->mainLayer;
    LevelSprite* front01 = layer->loader->sprite("E01S01C01_front01");
    LevelSprite* front02 = layer->loader->sprite("E01S01C01_front02");
    // Where the level places them: 200 points up and back across from where the scene opens.
    const Point home01 = front01->position() + Point{-200, 200};
    const Point home02 = front02->position() + Point{200, 200};
    ASSERT_TRUE(endVoice());
    play(2.5f);  // half way back
    tapPrev();
    ASSERT_EQ(chapter(), 6);
    tapNext();
    ASSERT_EQ(chapter(), 7);
    ASSERT_TRUE(endVoice());
    play(5.5f);
    EXPECT_TRUE(scene()->hasEnded());
    EXPECT_NEAR(front01->position().x, home01.x, 0.01f);
    EXPECT_NEAR(front01->position().y, home01.y, 0.01f);
    EXPECT_NEAR(front02->position().x, home02.x, 0.01f);
    EXPECT_NEAR(front02->position().y, home02.y, 0.01f);
}

// A startled bird does not freeze: it sits in its wary rest, looping, and a tap startles it
// again.
TEST_F(BackAtTheCamp, AStartledBirdRestsLoopingAndListensAgain) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene13", 0, 0));
    AnimationNode& bird = *node(Bird);
    ASSERT_EQ(bird.currentSection(), "Idle0");
    Chance::shared().script({0});  // the coin says startle
    tap(bird);
    ASSERT_EQ(bird.currentSection(), "Idle1");
    for (int frame = 0; frame < 60 * 10 && bird.currentSection() == "Idle1"; ++frame) {
        step();
    }
    EXPECT_EQ(bird.currentSection(), "Idle2");
    EXPECT_TRUE(bird.isLooping());
    EXPECT_TRUE(bird.hasTouchHandler());
    play(10);
    EXPECT_EQ(bird.currentSection(), "Idle2") << "the rest runs on";
    Chance::shared().script({0});
    tap(bird);
    EXPECT_EQ(bird.currentSection(), "Idle3");
}

TEST_F(BackAtTheCamp, InAutoPlayPreviousFromSornsLineLeavesTheScene) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode4, "E04Scene13", 1, 0));
    const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
    tapPrev();
    play(2);
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, group - 1);
}

}  // namespace
}  // namespace mokt::test
