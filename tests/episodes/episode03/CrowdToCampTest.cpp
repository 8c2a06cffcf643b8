// Episode 3 from the crowd before the stone house to the closing camp: what the playthrough
// cannot show. The camera moves, waits and touches that a chapter button must cut short, the
// taps out of turn, the music that runs across chapters.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Layer.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using CrowdToCamp = StoryStage;

constexpr int kEpisode3 = 2;
enum E03S06C01Node { Canvas, Man01, Man02, Man03, Comparce, KaabaAfternoon, KaabaNight };
enum E03S07C01Node { Hand1 = 1, Hand2, Hand3, Hand4, Stone1, Stone2 };
enum E03S08C01Node { FrontPlant, Iqraa, Light, Opacity };

enum E03S10C01Node { Front, Lights, Vaz, Fendral, WinLight };

enum E03S11C01Node { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };

// The black veils on the layer.
int veils(PelkScene* scene) {
    int count = 0;
    for (Node* child : scene->mainLayer->children()) {
        count += dynamic_cast<ColorLayer*>(child) != nullptr;
    }
    return count;
}

size_t starsOn(PelkScene* scene) {
    return scene->mainLayer->loader->levelLayer("MAIN_LAYER")->children().size();
}

long timesPlayed(const std::vector<std::string>& played, const char* name) {
    return std::count_if(played.begin(), played.end(), [name](const std::string& file) {
        return file.find(name) != std::string::npos;
    });
}

LevelSprite* levelSprite(PelkScene* scene, const char* name) {
    return scene->mainLayer->loader->sprite(name);
}

TEST_F(CrowdToCamp, TheCrowdsPansEndWithTheirChapters) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene06", 14, 0));
    ASSERT_TRUE(endVoice());  // the third man's line: the camera turns to the crowd
    tapNext();                // before the pan has ended
    ASSERT_EQ(chapter(), 15);
    play(2);
    EXPECT_EQ(chapter(), 15) << "the pan of chapter 14 moved the story on";
    ASSERT_TRUE(endVoice());  // the crowd: the camera turns back
    tapNext();
    ASSERT_EQ(chapter(), 16);
    play(2);
    EXPECT_FALSE(arrow(1)->isVisible()) << "the pan back gave the second man a turn";
    EXPECT_EQ(chapter(), 16);
}

TEST_F(CrowdToCamp, NextDuringTheSkysCycleStopsItsFadesAndWaits) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene06", 11, 0));
    play(6);  // the tilt is up, the narration and the cycle have begun
    LevelSprite* day = levelSprite(scene(), "E03S06C01_skyDay");
    EXPECT_LT(day->opacity(), 255);
    tapNext();
    ASSERT_EQ(chapter(), 12);
    EXPECT_EQ(day->opacity(), 255);
    EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, -1);
    play(40);  // the first man's line is still being said
    EXPECT_EQ(chapter(), 12);
    EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, -1) << "the tilt down ran after all";
    EXPECT_EQ(day->opacity(), 255);
}

TEST_F(CrowdToCamp, AManTappedOutOfTurnAnswersOnceAndThenListensAgain) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene06", 1, 0));
    tap(*node(Man02));
    EXPECT_EQ(node(Man02)->currentSection(), "NT1");
    EXPECT_EQ(timesPlayed(host.played, "E03S06C01_man02."), 1);
    tap(*node(Man02));  // not listening until his answer ends
    EXPECT_EQ(timesPlayed(host.played, "E03S06C01_man02."), 1);
    play(2);
    EXPECT_EQ(node(Man02)->currentSection(), "Idle1");
    ASSERT_TRUE(endVoice());  // the first man's line: the second man's turn
    ASSERT_TRUE(arrow(1)->isVisible());
    tap(*node(Man02));
    EXPECT_EQ(chapter(), 2);
}

TEST_F(CrowdToCamp, TheDramaRunsFromChapterFiveToTheSkyAndTheOudToTheEnd) {
    constexpr const char* kDrama = "E03S06C01_02_musicDrama-War2DrumsWind";
    constexpr const char* kOud = "E03S06C01_music02_OudOnly";
    ASSERT_TRUE(open(kEpisode3, "E03Scene06", 10, 0));
    EXPECT_EQ(timesPlayed(host.played, kDrama), 1);
    ASSERT_TRUE(endVoice());  // on to the sky
    ASSERT_EQ(chapter(), 11);
    EXPECT_EQ(timesPlayed(host.played, kDrama), 1) << "the drama started again";
    tapNext();
    ASSERT_EQ(chapter(), 12);
    tapNext();
    tapNext();
    tapNext();
    ASSERT_EQ(chapter(), 15);
    EXPECT_EQ(timesPlayed(host.played, kOud), 1);
    tapNext();
    tapNext();
    EXPECT_EQ(timesPlayed(host.played, kOud), 1);
    EXPECT_EQ(timesPlayed(host.played, kDrama), 1);
}

TEST_F(CrowdToCamp, HandsArmedInTheirChapterDoNotLiftTheStoneInAnother) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene07", 1, 0));
    ASSERT_TRUE(endVoice());  // the hands wait for their touches
    ASSERT_TRUE(node(Hand1)->hasTouchHandler());
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    for (int hand : {Hand1, Hand2, Hand3, Hand4}) {
        EXPECT_TRUE(node(hand)->isVisible());
        EXPECT_FALSE(node(hand)->hasTouchHandler());
        tap(*node(hand));
    }
    play(3);
    EXPECT_EQ(chapter(), 0);
    EXPECT_EQ(node(Hand1)->currentSection(), "Active1");
}

TEST_F(CrowdToCamp, TheFourthHandLiftsTheStoneAtTheFirstEndThatFollows) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene07", 1, 0));
    ASSERT_TRUE(endVoice());
    for (int hand : {Hand3, Hand1, Hand4}) {
        tap(*node(hand));
        EXPECT_FALSE(node(hand)->hasTouchHandler());
    }
    play(3);
    EXPECT_EQ(chapter(), 1) << "three hands are not enough";
    tap(*node(Hand2));
    play(2);
    EXPECT_EQ(chapter(), 2);
}

TEST_F(CrowdToCamp, TheSwipeGoesWithItsChapter) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene07", 2, 0));
    swipe({307, 150}, {307, 300});  // before the narration has ended: nothing waits for it
    EXPECT_EQ(chapter(), 2);
    ASSERT_TRUE(endVoice());  // now an upward swipe is awaited
    tapPrev();
    ASSERT_EQ(chapter(), 1);
    swipe({307, 150}, {307, 300});
    play(1);
    EXPECT_EQ(chapter(), 1) << "the swipe of chapter 2 moved the story on";
}

TEST_F(CrowdToCamp, OnlyAnUpwardSwipeSendsTheStoneUp) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene07", 2, 0));
    ASSERT_TRUE(endVoice());
    swipe({307, 300}, {307, 150});
    swipe({150, 200}, {400, 200});
    EXPECT_EQ(chapter(), 2);
    swipe({307, 150}, {307, 300});
    EXPECT_EQ(chapter(), 3);
}

TEST_F(CrowdToCamp, SteppingBackFromTheRiseFindsTheClothAndTheStoneAgain) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene07", 3, 0));
    ASSERT_FALSE(node(Canvas)->isVisible());
    tapPrev();
    tapPrev();
    ASSERT_EQ(chapter(), 1);
    EXPECT_TRUE(node(Canvas)->isVisible());
    EXPECT_TRUE(node(Stone1)->isVisible());
}

TEST_F(CrowdToCamp, TheLightAnswersOnlyInTheChapterThatShowedIt) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene08", 0, 0));
    ASSERT_TRUE(endVoice());
    play(2);  // the spot has come and waits
    ASSERT_TRUE(node(Light)->hasTouchHandler());
    tapNext();
    ASSERT_EQ(chapter(), 1);
    ASSERT_TRUE(node(Light)->isVisible());
    tap(*node(Light));
    EXPECT_EQ(chapter(), 1) << "the light of chapter 0 moved the story on";
}

TEST_F(CrowdToCamp, PreviousDuringTheVerseLeavesNoVerseAndNoRiseBehind) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene08", 3, 0));
    ASSERT_TRUE(endVoice());  // the figure's song
    play(10.5f);              // the figure is done: the narrator follows
    ASSERT_TRUE(endVoice());  // the panel fades in
    tapPrev();
    ASSERT_EQ(chapter(), 2);
    play(2);
    EXPECT_EQ(timesPlayed(host.played, "E03S08C01_Aya."), 0) << "the verse was sung after all";

    ASSERT_TRUE(open(kEpisode3, "E03Scene08", 3, 0));
    ASSERT_TRUE(endVoice());
    play(10.5f);
    ASSERT_TRUE(endVoice());
    play(1);                  // the verse is being sung
    ASSERT_TRUE(endVoice());  // the panel fades out
    tapPrev();
    ASSERT_EQ(chapter(), 2);
    const float y = scene()->mainLayer->position().y;
    play(7);
    EXPECT_EQ(chapter(), 2);
    EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, y) << "the last rise ran in chapter 2";
    EXPECT_NE(node(Light)->currentSection(), "Idle3");
}

TEST_F(CrowdToCamp, SteppingBackAfterTheVerseFindsTheVeilAgain) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene08", 3, 0));
    ASSERT_TRUE(endVoice());  // the figure's song
    play(10.5f);              // the figure is done: the narrator follows
    ASSERT_TRUE(endVoice());  // the panel fades in
    play(1);                  // the verse is being sung
    ASSERT_TRUE(endVoice());  // the panel fades out and the veil lifts
    play(1);
    ASSERT_FALSE(node(Opacity)->isVisible());
    tapPrev();
    ASSERT_EQ(chapter(), 2);
    EXPECT_TRUE(node(Opacity)->isVisible()) << "chapter 2 came back without its veil";
}

TEST_F(CrowdToCamp, StarsAreDrawnOnlyInTheCavesSky) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene08", 0, 0));
    const size_t before = starsOn(scene());
    swipe({300, 60}, {340, 60});
    EXPECT_EQ(starsOn(scene()), before);
    swipe({300, 378}, {340, 378});
    EXPECT_GT(starsOn(scene()), before) << "the finger's way across the sky leaves stars";
}

TEST_F(CrowdToCamp, TheCarpetFadesToBlackBeforeItsNarrationEndsAndGoingBackLiftsTheBlack) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene09", 1, 0));
    play(24);
    EXPECT_EQ(veils(scene()), 0);
    play(4);  // the narration still runs; the picture has gone black
    ASSERT_EQ(veils(scene()), 1);
    EXPECT_EQ(chapter(), 1);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_EQ(veils(scene()), 0);
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 0.8f);
}

TEST_F(CrowdToCamp, FendralMovesOnWhenTouchedAndThePropsAnswerWithEachOthersSounds) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene10", 0, 0));
    tap(*node(Vaz));
    EXPECT_EQ(timesPlayed(host.played, "E03S10C01_PotsOnTable."), 1);
    tap(*node(Front));
    EXPECT_EQ(timesPlayed(host.played, "E03S10C01_vase."), 1);
    tap(*node(Fendral));  // on him, not on his arrow
    ASSERT_EQ(chapter(), 1);
    EXPECT_FALSE(arrow(0)->isVisible());
    EXPECT_EQ(node(Fendral)->currentSection(), "Active1");
    tap(*node(Fendral));  // he is speaking: no touch moves on now
    EXPECT_EQ(chapter(), 1);
    play(3);  // the props listen again in this chapter too
    tap(*node(Vaz));
    EXPECT_EQ(timesPlayed(host.played, "E03S10C01_PotsOnTable."), 2);
}

TEST_F(CrowdToCamp, TheChildrenSingInTheirLanguageAndDoNotAnswerTapsMeanwhile) {
    struct Song {
        int language;
        const char* file;
    };
    for (const Song& song : {Song{PelkLanguageEnglish, "/E03S11C01_Kids_en."},
                             Song{PelkLanguageArabic, "/E03S11C01_Kids."}}) {
        ASSERT_TRUE(open(kEpisode3, "E03Scene11", 2, song.language));
        ASSERT_TRUE(endVoice());  // Quen's last line
        EXPECT_EQ(timesPlayed(host.played, song.file), 1) << song.file;
        for (int child : {Telo, Ludra, Sorn}) {
            EXPECT_FALSE(node(child)->hasTouchHandler());
            tap(*node(child));
            EXPECT_NE(node(child)->currentSection(), "NT1");
        }
        ASSERT_TRUE(endVoice());  // the song: the camera pulls back
        EXPECT_LT(scene()->mainLayer->scale(), 1);
        PelkScene* camp = scene();
        play(6);
        EXPECT_TRUE(scene() != camp || camp->hasEnded()) << "the episode did not end";
    }
}

}  // namespace
}  // namespace mokt::test
