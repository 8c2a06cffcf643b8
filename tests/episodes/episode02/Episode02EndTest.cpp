// Episode 2 from the bazaar to its end: the barrel that answers every tap and rests on its
// first frame, a boy tapped out of turn, the bird of the voiced picture that flies only after
// twenty seconds of narration, and the closing camp's Hesk, its way back and its ending.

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

using EpisodeEnd = StoryStage;

constexpr int kEpisode2 = 1;
// Indices for node() in the scene a test has opened; 0 is the barrel in the bazaar but Telo in the
// camp, so an enumerator is only meaningful with its own scene.
enum BazaarNode { Barrel, Boy01, Boy02, BarrelCover, Camel, Dealer, Dust, RedCover };
enum PictureNode { Picture, PictureBird };
enum CampNode { Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent };

// The scenes here are opened by name and have no index constants, so a test reads the index after
// open() and compares later values with it.
int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

size_t timesPlayed(const std::vector<std::string>& played, const char* name) {
    return size_t(std::count_if(played.begin(), played.end(), [name](const std::string& file) {
        return file.find(name) != std::string::npos;
    }));
}

TEST_F(EpisodeEnd, TheBarrelAnswersEveryTapOnceAndRestsOnItsFirstFrame) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene07", 0, PelkLanguageEnglish));
    AnimationNode& barrel = *node(Barrel);
    EXPECT_TRUE(barrel.isPaused()) << "still until tapped";
    tap(barrel);
    EXPECT_EQ(timesPlayed(host.played, "E02S07C01_Barrell"), 1u);
    tap(barrel);  // during its roll: no answer
    EXPECT_EQ(timesPlayed(host.played, "E02S07C01_Barrell"), 1u);
    play(2);
    // The barrel has the same section at rest as in its roll, so the name alone cannot tell the
    // two apart; the pause and frame 0 do.
    EXPECT_EQ(barrel.currentSection(), "Active1");
    EXPECT_TRUE(barrel.isPaused());
    EXPECT_EQ(barrel.currentFrame(), 0);
    tap(barrel);
    EXPECT_EQ(timesPlayed(host.played, "E02S07C01_Barrell"), 2u);
    tap(*node(Camel));
    tap(*node(Dealer));
    EXPECT_EQ(timesPlayed(host.played, "E02S07C01_camel"), 1u);
    EXPECT_EQ(timesPlayed(host.played, "E02S07C01_Man"), 1u);
    EXPECT_EQ(chapter(), 0);
}

TEST_F(EpisodeEnd, TheBoyOutOfTurnPlaysNT1AndNeverMovesOn) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene07", 0, PelkLanguageArabic));
    ASSERT_TRUE(endVoice());
    // Sets the ground for the taps: with nobody's turn open, an ignored Boy02 would say nothing
    // about turns.
    ASSERT_TRUE(arrow(0)->isVisible()) << "the first boy's turn";
    tap(*node(Boy02));
    EXPECT_EQ(chapter(), 0);
    EXPECT_EQ(node(Boy02)->currentSection(), "NT1");
    // Without a handler he takes no further tap while NT1 plays, yet the first boy's turn stays
    // open, as the next tap shows.
    EXPECT_FALSE(node(Boy02)->hasTouchHandler());
    tap(*node(Boy01));
    EXPECT_EQ(chapter(), 1);
    EXPECT_EQ(node(Boy01)->currentSection(), "Active1");
}

TEST_F(EpisodeEnd, TheSecondBoysLastLinePlaysHisThirdSectionAgain) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene07", 8, PelkLanguageEnglish));
    EXPECT_EQ(node(Boy02)->currentSection(), "Active3");
    // Read before the voice ends, since afterwards the index may already be that of the following
    // scene.
    const int bazaar = groupNow();
    ASSERT_TRUE(endVoice());
    play(2);
    EXPECT_NE(groupNow(), bazaar);
}

TEST_F(EpisodeEnd, ThePicturesBirdFliesTwentySecondsIntoTheNarration) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene08", 0, PelkLanguageEnglish));
    EXPECT_FALSE(node(Picture)->isPaused());
    // Brackets the wait: the bird is still paused at 19 seconds and moving at 20.5. The test never
    // calls endVoice(), so it does not cut the narration short.
    play(19);
    EXPECT_TRUE(node(PictureBird)->isPaused());
    play(1.5f);
    EXPECT_FALSE(node(PictureBird)->isPaused());
}

TEST_F(EpisodeEnd, ANarrationShorterThanTwentySecondsTakesTheBirdWithIt) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene08", 0, PelkLanguageArabic));
    // Layer and bird are held by Ref because ending the voices can take the story out of this
    // scene, and both are examined after that.
    const Ref<PelkLayer> layer = scene()->mainLayer;
    const Ref<AnimationNode> bird = node(PictureBird);
    play(5);
    // Ends one voice after another until endVoice() reports that none was left to end.
    while (endVoice()) {
    }
    EXPECT_TRUE(layer->chapterActions.empty()) << "the bird's wait outlived the chapter";
    // Five seconds before the narration's end and twenty after it make 25, enough for a leftover
    // wait of twenty to fire.
    play(20);
    EXPECT_TRUE(bird->isPaused()) << "the bird flew after its chapter";
}

TEST_F(EpisodeEnd, HeskTurnedToSornAnswersWithNT2) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene09", 1, PelkLanguageEnglish));  // Sorn speaks
    ASSERT_EQ(node(Hesk)->currentSection(), "Idle2");
    EXPECT_TRUE(node(Hesk)->isLooping());
    tap(*node(Hesk));
    EXPECT_EQ(node(Hesk)->currentSection(), "NT2");
    EXPECT_EQ(chapter(), 1);
    play(3);
    // He returns to the section he was tapped in, Idle2, and not to Idle1, which would turn him
    // away from Sorn while she speaks.
    EXPECT_EQ(node(Hesk)->currentSection(), "Idle2");
    // Telo's line turns him back to the others.
    ASSERT_TRUE(open(kEpisode2, "E02Scene09", 3, PelkLanguageEnglish));
    EXPECT_EQ(node(Hesk)->currentSection(), "Idle1");
}

TEST_F(EpisodeEnd, PreviousDuringThePullBackStopsItAndClearsTheVeil) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene09", 7, PelkLanguageArabic));
    PelkLayer* layer = scene()->mainLayer;
    LevelSprite* front01 = layer->loader->sprite("E01S01C01_front01");
    EXPECT_FLOAT_EQ(front01->scale(), 2) << "the scene opens behind the dark fronds";
    EXPECT_EQ(node(Hesk)->currentSection(), "Active4");
    ASSERT_TRUE(endVoice());
    // Three seconds is inside the five-second pull-back, so the button interrupts it. The five
    // seconds played afterwards bring the total to eight, past the point where the episode would
    // have ended.
    play(3);
    EXPECT_LT(layer->scale(), 1);
    tapPrev();
    ASSERT_EQ(chapter(), 6);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    const Ref<PelkScene> camp = scene();
    play(5);
    EXPECT_FALSE(camp->hasEnded()) << "the fade went on and ended the episode";
    EXPECT_EQ(chapter(), 6);
}

TEST_F(EpisodeEnd, TheEndingFadesAndEndsTheEpisode) {
    ASSERT_TRUE(open(kEpisode2, "E02Scene09", 7, PelkLanguageEnglish));
    // The Ref keeps the scene alive so that hasEnded() can still be asked once the ending has run.
    const Ref<PelkScene> camp = scene();
    ASSERT_TRUE(endVoice());
    // Four seconds fall short of the five-second pull-back; two more make six and pass it.
    play(4);
    EXPECT_FALSE(camp->hasEnded());
    play(2);
    EXPECT_TRUE(camp->hasEnded()) << "five seconds of pull-back, then the finish";
}

TEST_F(EpisodeEnd, InAutoPlayPreviousFromSornsFirstLineLeavesTheCamp) {
    // Set before open(), so the scene already starts in auto-play.
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode2, "E02Scene09", 1, PelkLanguageEnglish));
    const int camp = groupNow();
    // A single press from chapter 1 skips chapter 0 and lands in the scene before, hence camp - 1
    // below.
    tapPrev();
    play(2);
    EXPECT_EQ(groupNow(), camp - 1);
}

}  // namespace
}  // namespace mokt::test
