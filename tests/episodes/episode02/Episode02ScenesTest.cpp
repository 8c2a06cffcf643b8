// Episode 2's opening scenes where the playthrough cannot look: the children's taps that
// answer the quiz, Wendrik's turn that ends with its chapter, and the one drift of the clouds.

#include <gtest/gtest.h>

#include "episodes/episode02/E02S01C01.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode02Scenes = StoryStage;

constexpr int kEpisode2 = 1;
constexpr int kCamp = 0, kWendrik = 2, kPasture = 3;
enum CampNode { Telo, Hesk, Bird, Ludra, Jar, Sorn };
enum WendrikNode { Wendrik };
constexpr int kClouds = 4;

int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

TEST_F(Episode02Scenes, TheChildrenAnswerTheQuizAndHeskWaits) {
    ASSERT_TRUE(open(kEpisode2, kCamp, 0, 2));
    EXPECT_FALSE(scene()->nextItem->isVisible()) << "the next button skips the question";
    endVoice();
    endVoice();  // Hesk's two lines, then the question is read
    play(4);     // the bubbles have come
    auto* camp = dynamic_cast<E02S01C01*>(scene());
    ASSERT_TRUE(camp && camp->question());
    QuestionManager* quiz = camp->question();

    tap(*node(Hesk));
    play(1);
    EXPECT_EQ(chapter(), 2);
    EXPECT_NE(node(Hesk)->currentSection(), "NT1");

    // Sorn stands for the second answer, a wrong one: crossed out, and she does not react.
    tap(*node(Sorn));
    play(1);
    EXPECT_EQ(chapter(), 2);
    EXPECT_TRUE(quiz->bubble(2) == nullptr || quiz->bubble(2)->isCrossedOut());
    EXPECT_NE(node(Sorn)->currentSection(), "NT1");

    // Ludra stands for the first, the right one.
    tap(*node(Ludra));
    play(4);
    EXPECT_EQ(chapter(), 3);
    EXPECT_TRUE(scene()->nextItem->isVisible());
    EXPECT_EQ(camp->question(), nullptr);
}

TEST_F(Episode02Scenes, TheChildrenReactOutsideTheQuiz) {
    ASSERT_TRUE(open(kEpisode2, kCamp, 0, 3));
    ASSERT_TRUE(endVoice());
    tap(*node(Sorn));
    EXPECT_EQ(node(Sorn)->currentSection(), "NT1");
    EXPECT_EQ(chapter(), 3);
}

TEST_F(Episode02Scenes, WendrikTakesATapOnlyInHisTurn) {
    ASSERT_TRUE(open(kEpisode2, kWendrik, 0, 0));
    tap(*node(Wendrik));
    EXPECT_EQ(chapter(), 0) << "a tap before the narration's end";
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(arrow(0)->isVisible());
    tap(*node(Wendrik));  // his rectangle, not his arrow
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(arrow(0)->isVisible());
}

TEST_F(Episode02Scenes, WendriksTurnEndsWithItsChapter) {
    ASSERT_TRUE(open(kEpisode2, kWendrik, 0, 0));
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(arrow(0)->isVisible());
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FALSE(arrow(0)->isVisible());
    tap(*node(Wendrik));
    play(0.5f);
    EXPECT_EQ(chapter(), 1) << "his rectangle still moved the story on";
    EXPECT_EQ(groupNow(), kWendrik);
}

TEST_F(Episode02Scenes, TheCloudsDriftOnceWhateverTheChapters) {
    ASSERT_TRUE(open(kEpisode2, kPasture, 0, 0));
    ASSERT_TRUE(endVoice());
    ASSERT_EQ(chapter(), 1);
    const float before = node(kClouds)->position().x;
    play(2);
    EXPECT_NEAR(node(kClouds)->position().x - before, 30, 2) << "15 points a second";
}

TEST_F(Episode02Scenes, TheTableauSkipsItsNarrationWhenNextComesFirst) {
    ASSERT_TRUE(open(kEpisode2, 1, 0, 0));
    play(1);
    tapNext();
    play(5);
    EXPECT_NE(groupNow(), 1);
}

}  // namespace
}  // namespace mokt::test
