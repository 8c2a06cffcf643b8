// The last scenes of the first episode: the pasture's slide-in cut short, the sheep that stand
// still until tapped, the verse that waits for the first picture and is lost to the next
// button, and the closing camp's camera, its way back and Hesk's turn to Sorn.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using ClosingScenes = StoryStage;

constexpr int kEpisode1 = 0, kPasture = 10, kGlow = 11, kCamp = 12;
enum E01S09C01Node { Vestra, Orsel, Dust, Tree, Grass, Sheep1, Sheep2 };
enum E01S10C01Node { First, Second, Third };
enum E01S11C01Node { Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent };

LevelSprite* levelSprite(PelkScene* scene, const char* name) {
    return scene->mainLayer->loader->sprite(name);
}

bool playedSound(const std::vector<std::string>& played, const char* name) {
    return std::any_of(played.begin(), played.end(), [name](const std::string& file) {
        return file.find(name) != std::string::npos;
    });
}

TEST_F(ClosingScenes, NextDuringTheSlideInFramesTheEndButKeepsTheFrontsHalfShaded) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 0));
    PelkLayer* layer = scene()->mainLayer;
    LevelSprite* right = levelSprite(scene(), "E01S09C01_frontRight");
    LevelSprite* left = levelSprite(scene(), "E01S09C01_frontLeft");
    const Point rightAt = right->position(), leftAt = left->position();
    const Point treeAt = node(Tree)->position();
    // Opening the chapter has already run a few frames of the slide-in.
    constexpr float kFrames = 3;
    EXPECT_NEAR(layer->scale(), 0.667f, 0.01f);
    play(4);  // half of the slide-in
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().x, 0);
    EXPECT_NEAR(right->position().x, rightAt.x + 50, kFrames);
    EXPECT_NEAR(right->position().y, rightAt.y - 50, kFrames);
    EXPECT_NEAR(left->position().x, leftAt.x - 50, kFrames) << "not the slide-in's -100";
    EXPECT_NEAR(node(Tree)->position().x, treeAt.x + 200, kFrames);
    for (LevelSprite* front : {right, left}) {
        EXPECT_GT(front->scale(), 1.2f);
        EXPECT_LT(front->scale(), 1.9f);
        EXPECT_GT(front->color().r, 75);
        EXPECT_LT(front->color().r, 255);
    }
}

TEST_F(ClosingScenes, TheSheepStandStillUntilTappedAndVestraWaitsForHerTurn) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 0));
    EXPECT_TRUE(node(Sheep1)->isPaused());
    EXPECT_FALSE(node(Orsel)->isPaused());
    tap(*node(Vestra));  // off her turn
    EXPECT_EQ(chapter(), 0);
    EXPECT_EQ(node(Vestra)->currentSection(), "Idle1");
    tap(*node(Sheep1));
    EXPECT_EQ(node(Sheep1)->currentSection(), "Active1");
    EXPECT_TRUE(playedSound(host.played, "E01S10C01_sheep01"));
    play(3);
    EXPECT_EQ(node(Sheep1)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Sheep1)->isLooping());
    ASSERT_TRUE(endVoice());  // Vestra's turn
    tap(*node(Vestra));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(ClosingScenes, TheGlowComesFirstAndTheVerseWaitsForTheFirstPicture) {
    ASSERT_TRUE(open(kEpisode1, kGlow, 0, 0));
    endVoice();  // the narration does not move the story on
    EXPECT_EQ(chapter(), 0);
    play(4.5f);
    EXPECT_EQ(node(Second)->currentSection(), "active");
    EXPECT_TRUE(playedSound(host.played, "E01S11C01_bgEffect_ZorathGlow"));
    EXPECT_FALSE(playedSound(host.played, "E01S10C01_Aya"));
    play(5);  // the first picture has ended: all three stand still
    EXPECT_TRUE(node(First)->isPaused());
    EXPECT_TRUE(node(Third)->isPaused());
    play(5.5f);  // the wait and the fade-in
    EXPECT_TRUE(playedSound(host.played, "E01S10C01_Aya"));
    const EpisodeManager* position = EpisodeManager::sharedManager();
    ASSERT_TRUE(endVoice());
    play(1);
    EXPECT_EQ(position->episodeSceneIndex, kGlow + 1);
}

TEST_F(ClosingScenes, NextDuringTheWaitForTheVerseLeavesWithoutIt) {
    ASSERT_TRUE(open(kEpisode1, kGlow, 0, 0));
    play(9.5f);  // the first picture has ended; the verse is 2 s away
    ASSERT_TRUE(node(First)->isPaused());
    tapNext();
    play(6);
    EXPECT_FALSE(playedSound(host.played, "E01S10C01_Aya"));
}

TEST_F(ClosingScenes, PreviousDuringTheClosingCameraStopsItAndKeepsTheFronts) {
    ASSERT_TRUE(open(kEpisode1, kCamp, 0, 12));
    PelkLayer* layer = scene()->mainLayer;
    LevelSprite* front01 = levelSprite(scene(), "E01S01C01_front01");
    EXPECT_FLOAT_EQ(front01->scale(), 2) << "the scene opens behind the dark fronds";
    ASSERT_TRUE(endVoice());  // Hesk's last line: the camera pulls back
    play(2.5f);
    EXPECT_LT(layer->scale(), 1);
    const float frontScale = front01->scale();
    EXPECT_LT(frontScale, 2);
    tapPrev();
    ASSERT_EQ(chapter(), 11);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().y, 0);
    play(4);
    EXPECT_FLOAT_EQ(front01->scale(), frontScale) << "the fronds stay where the camera left them";
    EXPECT_FALSE(scene()->hasEnded());
}

TEST_F(ClosingScenes, InAutoPlayPreviousFromTelosLineLeavesTheScene) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode1, kCamp, 0, 1));
    tapPrev();
    play(2);
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, kGlow);
}

TEST_F(ClosingScenes, HeskTurnedToSornAnswersATapAndTurnsBack) {
    ASSERT_TRUE(open(kEpisode1, kCamp, 0, 3));  // Sorn speaks; Hesk turns to her
    ASSERT_EQ(node(Hesk)->currentSection(), "Idle2");
    tap(*node(Hesk));
    EXPECT_EQ(node(Hesk)->currentSection(), "NT2");
    EXPECT_EQ(chapter(), 3);
    play(3);
    EXPECT_EQ(node(Hesk)->currentSection(), "Idle2");
    EXPECT_TRUE(node(Hesk)->isLooping());
}

}  // namespace
}  // namespace mokt::test
