// The closing camp of episode 5 on what the playthrough cannot show: the back button that
// leaves the scene from Quen's first line in auto-play, Telo and Sorn, whose taps leave the
// speaker's arrow alone, the jar that answers every tap once its rattle has ended, and the
// fronds that stay dark in front of the camp.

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

using HomeCamp = StoryStage;

constexpr int kEpisode5 = 4;
enum E05S14C01Node { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum E05S14C01Bubble { LudraBubble, QuenBubble };

TEST_F(HomeCamp, InAutoPlayBackFromQuensLineLeavesTheScene) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode5, "E05Scene14", 1));
    const int camp = EpisodeManager::sharedManager()->episodeSceneIndex;
    tapPrev();
    play(2);
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, camp - 1);
}

TEST_F(HomeCamp, TeloAndSornAnswerWithoutTakingQuensTurn) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene14", 0));
    ASSERT_TRUE(arrow(QuenBubble)->isVisible());
    tap(*node(Telo));
    EXPECT_EQ(node(Telo)->currentSection(), "NT1");
    tap(*node(Sorn));
    EXPECT_EQ(node(Sorn)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(QuenBubble)->isVisible());
    EXPECT_EQ(chapter(), 0);
    play(2);
    EXPECT_EQ(node(Telo)->currentSection(), "Idle1");
    tap(*arrow(QuenBubble));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(HomeCamp, TheJarRattlesAgainOnceItsRattleHasEnded) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene14", 0));
    AnimationNode* jar = node(Jar);
    tap(*jar);
    EXPECT_FALSE(jar->isPaused());
    EXPECT_FALSE(jar->hasTouchHandler());
    play(3);
    EXPECT_TRUE(jar->isPaused());
    EXPECT_TRUE(jar->hasTouchHandler());
}

TEST_F(HomeCamp, TheFrondsStayDarkAndCloseInFront) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene14", 3));
    // Kept, since the end of the episode takes the scene away.
    Ref<LevelSprite> front01 = scene()->mainLayer->loader->sprite("E01S01C01_front01");
    EXPECT_FLOAT_EQ(front01->scale(), 2);
    ASSERT_TRUE(endVoice());  // the last line: the episode ends
    play(2);
    EXPECT_FLOAT_EQ(front01->scale(), 2);
}

}  // namespace
}  // namespace mokt::test
