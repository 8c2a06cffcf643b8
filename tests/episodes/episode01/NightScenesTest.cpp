// The night scenes of episode 1 (Orsel's night sky, the light burst, Orsel's night) on what the
// playthrough cannot show: waits cut short by the chapter buttons, taps out of turn, and the
// night music that spans the three scenes.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using NightScenes = StoryStage;

constexpr int kEpisode1 = 0;
// Values of episodeSceneIndex in playing order: the music test below walks from 1 up to 4, one
// scene at a time.
constexpr int kNightSky = 1, kLightBurst = 2, kOrselsNight = 3, kCoughingMen = 4;
// Indices for node(), counted anew in each scene. The scene number in the names keeps these
// unscoped enumerators apart, since Orsel appears in all three scenes.
enum E01S02C01Node { Orsel02 = 0 };
enum E01S03C01Node { Orsel03 = 0 };
enum E01S04C01Node { Orsel04 = 0, Tree04 = 7 };

int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

// Matches by substring over everything host.played has logged, so counts add up through a test: a
// second answer to a tap shows as 2, not as another 1.
size_t playsOf(const AudioHost& host, const std::string& name) {
    return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
        return f.find(name) != std::string::npos;
    }));
}

TEST_F(NightScenes, OrselAnswersNothingWhileSheRestsAfterHerFirstGesture) {
    ASSERT_TRUE(open(kEpisode1, kNightSky, 0, 1));
    AnimationNode* orsel = node(Orsel02);
    EXPECT_EQ(orsel->currentSection(), "Active1");
    play(5);  // the gesture ends: she rests in "Idle2"
    ASSERT_EQ(orsel->currentSection(), "Idle2");
    tap(*orsel);
    EXPECT_EQ(orsel->currentSection(), "Idle2");
    EXPECT_EQ(chapter(), 1);
}

TEST_F(NightScenes, NextDuringTheRiseStopsItAndShowsTheEndView) {
    ASSERT_TRUE(open(kEpisode1, kNightSky, 0, 0));
    PelkLayer* layer = scene()->mainLayer;
    play(3);
    // Makes sure an action of the chapter is still pending after three seconds; otherwise the
    // button would have nothing to stop and the test would prove nothing.
    ASSERT_FALSE(layer->chapterActions.empty());
    tapNext();
    EXPECT_EQ(chapter(), 1);
    // Taken after the button, because the jump to the end view is allowed; only movement during
    // the next five seconds counts against the stop.
    const Point orsel = node(Orsel02)->position();
    play(5);
    EXPECT_EQ(node(Orsel02)->position(), orsel) << "the rise was stopped";
}

TEST_F(NightScenes, TheBurstsFadeIsCancelledWhenTheChapterIsLeft) {
    ASSERT_TRUE(open(kEpisode1, kLightBurst, 0, 1));
    play(1);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    ASSERT_EQ(groupNow(), kLightBurst);
    // Left alone, the burst ends its scene within four seconds, as the next test shows. One second
    // before the button plus five after it outlast that, so a surviving wait would show here.
    play(5);
    EXPECT_EQ(chapter(), 0) << "a wait of the burst advanced the story";
    EXPECT_EQ(groupNow(), kLightBurst);
}

TEST_F(NightScenes, TheBurstEndsTheSceneByItself) {
    ASSERT_TRUE(open(kEpisode1, kLightBurst, 0, 1));
    EXPECT_EQ(playsOf(host, "E01S03C01_lightBurst"), 1u);
    // Brackets the ending: still in the burst at 2.5 seconds, already in the next scene at 4.
    play(2.5f);
    EXPECT_EQ(groupNow(), kLightBurst);
    play(1.5f);
    EXPECT_EQ(groupNow(), kOrselsNight);
}

TEST_F(NightScenes, OrselOfTheBurstCountsOnlyOnHerTurn) {
    ASSERT_TRUE(open(kEpisode1, kLightBurst, 0, 0));
    tap(*node(Orsel03));
    EXPECT_EQ(chapter(), 0);
    ASSERT_TRUE(endVoice());
    tap(*node(Orsel03));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(NightScenes, BackDuringTheZoomOutStopsItsEndAndFramesTheNightAgain) {
    ASSERT_TRUE(open(kEpisode1, kOrselsNight, 0, 1));
    PelkLayer* layer = scene()->mainLayer;
    ASSERT_TRUE(endVoice());  // her line ends: the zoom-out begins
    play(8);
    EXPECT_LT(layer->scale(), 1);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    // The extra parentheses keep the comma inside Point{0, 0} from splitting the macro's
    // arguments.
    EXPECT_EQ(layer->position(), (Point{0, 0}));
    play(5);
    EXPECT_EQ(chapter(), 0) << "the zoom-out's end advanced the story";
    EXPECT_EQ(groupNow(), kOrselsNight);
}

TEST_F(NightScenes, ThePalmAnswersAgainOnlyWhenItHasFinished) {
    ASSERT_TRUE(open(kEpisode1, kOrselsNight, 0, 0));
    AnimationNode* tree = node(Tree04);
    tap(*tree);
    EXPECT_EQ(tree->currentSection(), "Active1");
    tap(*tree);
    EXPECT_EQ(playsOf(host, "E01S02C01_tree"), 1u);
    play(3);
    ASSERT_EQ(tree->currentSection(), "Idle1");
    tap(*tree);
    EXPECT_EQ(playsOf(host, "E01S02C01_tree"), 2u);
}

TEST_F(NightScenes, TheNightMusicPlaysOnceAcrossItsScenesAndStopsAfterThem) {
    ASSERT_TRUE(open(kEpisode1, kNightSky, 0, 1));
    const std::string music = "E01S02C01_music_SadDistantNey";
    EXPECT_EQ(playsOf(host, music), 1u);
    tapNext();  // to the light burst
    play(4);
    ASSERT_EQ(groupNow(), kLightBurst);
    tapNext();  // the burst ends the scene by itself
    // Eight seconds cover both the burst's own ending, under four, and the scene change that
    // follows it.
    play(8);
    ASSERT_EQ(groupNow(), kOrselsNight);
    EXPECT_EQ(playsOf(host, music), 1u) << "the music went on, not again";
    // A play count of one would also hold if the music had stopped, so the id is checked as well:
    // it is -1 once the span is over.
    EXPECT_NE(AudioManager::sharedManager()->transitionalId(), -1);
    tapNext();
    tapNext();  // past the span
    play(4);
    ASSERT_EQ(groupNow(), kCoughingMen);
    EXPECT_EQ(AudioManager::sharedManager()->transitionalId(), -1);
}

}  // namespace
}  // namespace mokt::test
