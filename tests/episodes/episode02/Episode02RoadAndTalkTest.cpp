// Episode 2 from the road to the paper: the pull-back that lasts by language and stops with
// its chapter, the talk's taps out of turn and its way back in auto-play, and the tear of the
// paper by swipes only (no upward one, none during a tear, none after the chapter).

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gesture/SwipeRecognizer.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/ParallaxNode.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using RoadAndTalk = StoryStage;

constexpr int kEpisode2 = 1;
enum RoadNode { Ismold, Lights };
// The Talk prefix avoids a clash with RoadNode's unscoped names. Ismold is 0 on the road but 1 in
// the talk, which is why his turn there shows as arrow(1).
enum TalkNode { TalkWendrik, TalkIsmold, TalkLights, Fronts, BackJars, Books };
enum PaperNode { TopSheet, SecondSheet, ThirdSheet, Background, Overlay, Hand };

int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

bool playedSound(const std::vector<std::string>& played, const char* name) {
    return std::any_of(played.begin(), played.end(), [name](const std::string& file) {
        return file.find(name) != std::string::npos;
    });
}

// Looks the node up in the scene it is given, so call it again after each open() instead of
// keeping the pointer.
ParallaxNode* parallaxOf(PelkScene* scene) {
    return scene->mainLayer->loader->parallaxNode("Parallax");
}

// Both languages cover the same distance, a drop in scale of 0.332, at an even pace. After twelve
// seconds English has arrived at 0.668, while Arabic has done 12/25 of it: 1 - 0.159, about 0.841.
TEST_F(RoadAndTalk, ThePullBackTakesTwelveSecondsInEnglishAndTwentyFiveInArabic) {
    for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
        ASSERT_TRUE(open(kEpisode2, "E02Scene05", 1, language));
        PelkLayer* layer = scene()->mainLayer;
        play(12);
        if (language == PelkLanguageEnglish) {
            EXPECT_NEAR(layer->scale(), 0.668f, 0.005f);
            EXPECT_NEAR(parallaxOf(scene())->position().x, -128, 1);
        } else {
            // Twelve of twenty-five seconds: about half the way.
            EXPECT_NEAR(layer->scale(), 1 - 0.332f * 12 / 25, 0.02f);
        }
    }
}

TEST_F(RoadAndTalk, BackToTheFirstChapterTheRoadIsNearAgainAndThePullBackStops) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene05", 1, PelkLanguageEnglish));
    // Four of the twelve seconds bring the scale to about 0.89, below the 0.95 asked for next, so
    // the pull-back is clearly under way when the button comes.
    play(4);
    ASSERT_LT(scene()->mainLayer->scale(), 0.95f);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
    EXPECT_FLOAT_EQ(parallaxOf(scene())->position().x, 0);
    EXPECT_FLOAT_EQ(parallaxOf(scene())->position().y, 0);
    // Ismold rides back with his plane, to where the set-up spread put him.
    EXPECT_NEAR(node(Ismold)->position().x - node(Lights)->position().x, 0.6f * 128, 0.1f);
    // Three more seconds of pull-back would take about 0.083 off the scale, far more than the
    // float comparison lets through.
    play(3);
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1) << "the pull-back went on in chapter 0";
}

TEST_F(RoadAndTalk, TheRoadSpreadsItsPlanesByTheirRatios) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene05", 0, PelkLanguageEnglish));
    // Positions are measured from the lights, so a shift shared by both planes cancels out. The
    // spread is (128, 56) and Ismold's share 0.6, which puts him 76.8 points across and 33.6 up
    // from them.
    const Point origin = node(Lights)->position();
    EXPECT_NEAR(node(Ismold)->position().x - origin.x, 0.6f * 128, 0.1f);
    EXPECT_NEAR(node(Ismold)->position().y - origin.y, 0.6f * 56, 0.1f);
    tap(*node(Ismold));
    EXPECT_EQ(node(Ismold)->currentSection(), "Active1");
    EXPECT_EQ(chapter(), 0);
}

TEST_F(RoadAndTalk, ATapOutOfTurnPlaysNTAndNeverMovesTheTalkOn) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene06", 0, PelkLanguageEnglish));
    ASSERT_TRUE(arrow(1)->isVisible()) << "Ismold's turn";
    tap(*node(TalkWendrik));
    EXPECT_EQ(chapter(), 0);
    EXPECT_EQ(node(TalkWendrik)->currentSection(), "NT");
    // The handler is gone for the length of NT, so a second tap cannot restart the section.
    EXPECT_FALSE(node(TalkWendrik)->hasTouchHandler()) << "untouchable until NT ends";
    tap(*node(TalkIsmold));
    EXPECT_EQ(chapter(), 1);
    // Ismold speaks; a tap on him during his own line does not move on either.
    tap(*node(TalkWendrik));
    // No time is played between the taps, so this one reaches Wendrik while his NT from the first
    // tap is still running.
    EXPECT_EQ(chapter(), 1);
}

TEST_F(RoadAndTalk, TheTalksPropsAnswerOnceUntilTheirSectionEnds) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene06", 0, PelkLanguageEnglish));
    tap(*node(Books));
    EXPECT_TRUE(playedSound(host.played, "E02S06C01_Book"));
    // Losing the handler is what limits a prop to one answer; it comes back when the section ends,
    // here within two seconds.
    EXPECT_FALSE(node(Books)->hasTouchHandler());
    play(2);
    EXPECT_TRUE(node(Books)->hasTouchHandler());
    tap(*node(Fronts));
    EXPECT_TRUE(playedSound(host.played, "E02S06C01_PotsOnTable"));
    tap(*node(BackJars));
    EXPECT_TRUE(playedSound(host.played, "E02S06C01_Vases"));
    EXPECT_EQ(chapter(), 0);
}

TEST_F(RoadAndTalk, BackFromTheSecondChapterLeavesTheTalkInAutoPlayOnly) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene06", 1, PelkLanguageEnglish));
    // Kept for both halves of the test: the second half opens the same scene, so its index still
    // applies.
    const int talk = groupNow();
    tapPrev();
    play(0.5f);
    EXPECT_EQ(groupNow(), talk);
    EXPECT_EQ(chapter(), 0);
    EXPECT_TRUE(arrow(1)->isVisible()) << "chapter 0 waits for Ismold again";

    // Switched on only now, so the first half ran without auto-play. Both halves start from
    // chapter 1 and press the same button; the setting alone makes the difference.
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode2, "E02Scene06", 1, PelkLanguageEnglish));
    tapPrev();
    play(3);
    EXPECT_EQ(groupNow(), talk - 1);
}

TEST_F(RoadAndTalk, OnlyRightLeftAndDownSwipesTearAndNoneDuringATear) {
    ASSERT_TRUE(open(kEpisode2, "PaperScene01", 0, PelkLanguageArabic));
    // Points count y upwards, so going from 100 to 260 is a swipe up. It neither tears the sheet
    // nor hides the hand that shows the gesture.
    swipe({300, 100}, {300, 260});  // up
    EXPECT_EQ(node(TopSheet)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Hand)->isVisible());
    swipe({300, 260}, {300, 100});  // down
    // The leading space belongs to the section's name in the Arabic paper; trimming it would break
    // the match. The English paper uses the name without it.
    EXPECT_EQ(node(TopSheet)->currentSection(), " Active1") << "the Arabic tear's name";
    EXPECT_FALSE(node(Hand)->isVisible());
    EXPECT_TRUE(playedSound(host.played, "Paper_tear01"));
    swipe({200, 190}, {360, 190});  // during the tear: dropped
    // The swipe is dropped, not saved for later: the second sheet tears only after a fresh swipe
    // once the first tear is over.
    EXPECT_EQ(node(SecondSheet)->currentSection(), "Idle2");
    play(3);
    // The direction does not choose the sheet. Each accepted swipe tears the next one down, here
    // by a swipe to the left and then the third by one to the right.
    swipe({360, 190}, {200, 190});
    EXPECT_EQ(node(SecondSheet)->currentSection(), "Active2");
    play(3);
    swipe({200, 190}, {360, 190});
    EXPECT_EQ(node(ThirdSheet)->currentSection(), "Active3");
    EXPECT_TRUE(playedSound(host.played, "Paper_tear02"));
    const int paper = groupNow();
    // The scene leaves seven seconds after the last swipe, two for the tear and five of waiting:
    // still here at six, gone at eight.
    play(6);  // the tear's two seconds, then four of the five
    EXPECT_EQ(groupNow(), paper) << "before the five seconds";
    play(2);
    EXPECT_NE(groupNow(), paper);
}

TEST_F(RoadAndTalk, TheEnglishPaperTearsItsTopSheetWithActive1) {
    ASSERT_TRUE(open(kEpisode2, "PaperScene01", 0, PelkLanguageEnglish));
    swipe({360, 190}, {200, 190});
    EXPECT_EQ(node(TopSheet)->currentSection(), "Active1");
}

TEST_F(RoadAndTalk, NoSwipeTearsAfterTheChapterHasEnded) {
    ASSERT_TRUE(open(kEpisode2, "PaperScene01", 0, PelkLanguageEnglish));
    // Held by Ref because the next button may replace the scene, while the layer's children and
    // the top sheet are inspected afterwards.
    const Ref<PelkLayer> layer = scene()->mainLayer;
    const Ref<AnimationNode> top = node(TopSheet);
    tapNext();
    for (Node* child : layer->children()) {
        // The cast gives null for children of other types, which the && then skips. A recognizer
        // may still be a child of the layer, as long as it no longer has a target.
        auto* recognizer = dynamic_cast<SwipeRecognizer*>(child);
        EXPECT_FALSE(recognizer && recognizer->hasTarget()) << "a recognizer outlived its chapter";
    }
    swipe({200, 190}, {360, 190});
    EXPECT_EQ(top->currentSection(), "Idle1");
}

TEST_F(RoadAndTalk, ThePaperWaitsForSwipesInAutoPlay) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode2, "PaperScene01", 0, PelkLanguageEnglish));
    const int paper = groupNow();
    // Twenty seconds are well beyond the seven that follow a last tear, so a paper that tore or
    // left on its own would be noticed.
    play(20);
    EXPECT_EQ(groupNow(), paper);
    EXPECT_EQ(node(TopSheet)->currentSection(), "Idle1");
}

}  // namespace
}  // namespace mokt::test
