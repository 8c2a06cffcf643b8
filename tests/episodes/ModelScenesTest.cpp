// The two model scenes and the title card, on the points where the story most easily goes
// wrong: turns, taps out of turn, entrances, camera moves cut short, and leaving a scene.

#include <gtest/gtest.h>

#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using ModelScenes = StoryStage;

// Plays whole scenes on a stage that stands in for the device: open() places the story at a
// chapter, then taps, voice ends and passing time drive it. The chapter number is the main
// witness, since a turn out of order, an entrance still running or a scene already left must not
// move it. Node sections, arrows and the list of played sounds show what the player would see and
// hear. The enum gives the indices by which node() finds the figures of the well scene, so its
// order must match theirs.
enum E07S12C01Node { Hesk, Durvan, Jars, Man };

TEST_F(ModelScenes, WellSceneTurnsWaitForTheSpeakerAndOthersSayNotNow) {
    ASSERT_TRUE(open(6, "E07Scene12", 0));
    ASSERT_TRUE(endVoice());  // the narration gives Durvan the turn
    AnimationNode* durvanArrow = arrow(1);
    ASSERT_TRUE(durvanArrow && durvanArrow->isVisible());

    tap(*node(Hesk));  // not his turn
    // A tap out of turn plays the "NT" section and leaves both the arrow and the chapter alone.
    EXPECT_EQ(node(Hesk)->currentSection(), "NT");
    EXPECT_TRUE(durvanArrow->isVisible());
    EXPECT_EQ(chapter(), 0);
    tap(*node(Hesk));  // still in "NT": nothing more
    EXPECT_EQ(chapter(), 0);

    tap(*node(Durvan));
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(durvanArrow->isVisible());
    EXPECT_EQ(node(Durvan)->currentSection(), "Active1");
}

TEST_F(ModelScenes, WellSceneJarsAnswerOnlyAtRest) {
    ASSERT_TRUE(open(6, "E07Scene12", 0));
    // Taken after open(), so sounds from the opening itself are not counted.
    const size_t before = host.played.size();
    tap(*node(Jars));
    EXPECT_EQ(node(Jars)->currentSection(), "Active1");
    // Falls while "Active1" still runs, so it must be ignored.
    tap(*node(Jars));
    EXPECT_EQ(host.played.size(), before + 1) << "the pot sounds once";
    EXPECT_NE(host.played.back().find("E01S01C01_pot"), std::string::npos);
}

TEST_F(ModelScenes, TheManCannotBeTouchedBeforeHisEntranceEnds) {
    // With auto-play on, the end of a line could move the chapter by itself, which is just what
    // the entrance has to hold back.
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(6, "E07Scene12", 2));
    AnimationNode* man = node(Man);
    EXPECT_TRUE(man->isPaused());
    EXPECT_FALSE(man->hasTouchHandler());
    ASSERT_TRUE(endVoice());  // Hesk's line ends: the man walks in
    EXPECT_FALSE(man->isPaused());
    EXPECT_EQ(chapter(), 2) << "auto-play waits for the entrance";
    play(4);
    EXPECT_EQ(chapter(), 3) << "the end of his entrance gives him the turn";
}

TEST_F(ModelScenes, GoingBackToTheEntranceChapterHoldsTheManAgain) {
    ASSERT_TRUE(open(6, "E07Scene12", 3));
    tapPrev();
    EXPECT_EQ(chapter(), 2);
    AnimationNode* man = node(Man);
    // Going back must undo the finished entrance: section, pause and touch all return to their
    // state before the walk.
    EXPECT_EQ(man->currentSection(), "Active1");
    EXPECT_TRUE(man->isPaused());
    EXPECT_FALSE(man->hasTouchHandler());
}

TEST_F(ModelScenes, NextDuringTheCampDropStopsTheCameraAndFramesTheEnd) {
    ASSERT_TRUE(open(0, 0, 1, 0));
    PelkLayer* layer = scene()->mainLayer;
    play(3);
    // Makes sure the camera is still moving after three seconds; otherwise the tap would cut
    // nothing short.
    EXPECT_FALSE(layer->chapterActions.empty());
    tapNext();
    EXPECT_EQ(chapter(), 1);
    EXPECT_TRUE(layer->chapterActions.empty());
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().y, -1180);
    // The end frame is set at once by the tap. An action left running would shift it during the
    // next three seconds.
    const float y = layer->position().y;
    play(3);
    EXPECT_FLOAT_EQ(layer->position().y, y) << "the drop's actions were stopped";
}

TEST_F(ModelScenes, ALeftSceneNeitherAdvancesNorSpeaks) {
    ASSERT_TRUE(open(6, "E07Scene12", 1));
    PelkScene* leaving = scene();
    // Keeps the scene alive after the story drops it, as the calls below are made on it directly.
    Ref<PelkScene> keep = leaving;
    const int narration = AudioManager::sharedManager()->narrationId();
    // -1 means no narration, and the test needs a line that is still playing when the scene is
    // left.
    ASSERT_NE(narration, -1);
    // Home: the story leaves the scene while its line still plays.
    SceneManager::sharedManager()->goToMainMenu(0, true);
    step();
    const EpisodeManager* position = EpisodeManager::sharedManager();
    const int chapterBefore = position->chapterIndex;
    TextBubbleLayer* bubble = leaving->currentBubble;
    const size_t sounds = host.played.size();
    leaving->onNext();
    leaving->addNarrationText(nullptr);
    EXPECT_EQ(position->chapterIndex, chapterBefore);
    EXPECT_EQ(leaving->currentBubble.get(), bubble) << "no new bubble";
    EXPECT_EQ(host.played.size(), sounds) << "no new voice";
}

TEST_F(ModelScenes, TitleCardMovesOnAfterFiveSecondsOnce) {
    ASSERT_TRUE(open(0, 0, 0, 0));
    play(4);
    EXPECT_EQ(EpisodeManager::sharedManager()->sceneIndex, 0);
    // 5.5 seconds in all, just past the five. The 6 seconds that follow are longer than a second
    // full wait, so a repeated timer would show.
    play(1.5f);
    EXPECT_EQ(EpisodeManager::sharedManager()->sceneIndex, 1);
    play(6);
    EXPECT_EQ(EpisodeManager::sharedManager()->sceneIndex, 1) << "no second advance";
}

}  // namespace
}  // namespace mokt::test
