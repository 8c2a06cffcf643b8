// Episode 4 from the village at night to the council, where the playthrough cannot look: the
// touch that waits for the first narration, the walk and its bounded scroll, the door and the
// men out of turn, the light that waits in auto-play too, and the loops that a chapter starts
// only once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "episodes/episode04/E04S02C01.h"
#include "platform/animation/AnimationNode.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// Checks the night scenes by opening each at a chosen chapter, tapping or dragging, letting time
// pass, and reading sections, arrows, framing and the host's record of sounds. Several tests step
// back and forward over a chapter boundary, because set-up that runs on each entry could start a
// loop twice or leave a touch handler behind. Walk adds a fixture that keeps the walking scene's
// concrete layer, so that its distance and scroll can be read directly.
constexpr int kEpisode4 = 3;

class OrvanNight : public StoryStage {
protected:
    // Matches by substring over the whole record, so a count of 1 after a chapter is entered again
    // means that the sound was not started a second time.
    size_t playedCount(const std::string& name) const {
        return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const auto& p) {
            return p.find(name) != std::string::npos;
        }));
    }
    // The index of the open scene within the episode; a test compares it before and after to see
    // whether the story moved on.
    int groupNow() const { return EpisodeManager::sharedManager()->episodeSceneIndex; }
    PelkLayer& layer() const { return *scene()->mainLayer; }
};

TEST_F(OrvanNight, TheFirstNarrationWaitsForOneTouchAnywhere) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene01", 0));
    tapAt({500, 100});
    EXPECT_EQ(chapter(), 0) << "a touch during the narration";
    ASSERT_TRUE(endVoice());
    tapAt({500, 100});
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(layer().isTouchEnabled()) << "a second finger moves nothing";
}

// The walk: a finger right of the feet walks them, and the backgrounds scroll four times as
// far, for 160 points of walk at most.
class Walk : public OrvanNight {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can use walk_
    // without checking it.
    void SetUp() override {
        ASSERT_TRUE(open(kEpisode4, "E04Scene02", 0));
        // The cast gives null if the opened scene has another kind of layer, and the next line
        // then stops the test.
        walk_ = dynamic_cast<E04S02C01Layer*>(&layer());
        ASSERT_NE(walk_, nullptr);
    }
    E04S02C01Layer* walk_ = nullptr;
};

TEST_F(Walk, AStraightWalkScrollsTheBackgroundsForItsFirst160Points) {
    // The finger travels 200 points, but the walk is capped at 160, and four times 160 gives the
    // 640 of scroll.
    drag({400, 100}, {600, 100}, 1);
    EXPECT_FLOAT_EQ(walk_->walkedDistance(), 160);
    EXPECT_FLOAT_EQ(walk_->scrolled(), 640);
}

TEST_F(Walk, RubbingBackAndForthScrollsNoFurtherThanOneWalk) {
    // Four rounds move the finger 400 points right and 400 left, so a limit applied to each stroke
    // instead of the total would let the scroll pass 640.
    for (int i = 0; i < 4; ++i) {
        drag({400, 100}, {500, 100}, 0.5f);
        drag({500, 100}, {400, 100}, 0.5f);
    }
    EXPECT_LE(walk_->walkedDistance(), 160);
    EXPECT_FLOAT_EQ(walk_->scrolled(), 640) << "the backgrounds stay on the screen";
}

TEST_F(Walk, AFingerLeftOfTheFeetDoesNotWalkAndTheSceneNeverMovesOnByItself) {
    const int group = groupNow();
    // Both ends of this stroke lie left of the feet, so the walker stays in the idle section.
    drag({20, 100}, {60, 100}, 0.5f);
    EXPECT_EQ(node(0)->currentSection(), "Idle1");
    // Auto-play is switched on only now, so that the 30 s after the finished walk show that even
    // it does not leave the scene.
    SceneManager::sharedManager()->autoPlay = true;
    drag({400, 100}, {500, 100}, 0.5f);
    EXPECT_EQ(node(0)->currentSection(), "Active3");
    play(30);
    EXPECT_EQ(groupNow(), group);
}

// The night street: door 0, first man 2, second man 3, third man 4.
TEST_F(OrvanNight, ComingBackToTheStreetsNarrationKeepsOneNightLoop) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene03", 0));
    EXPECT_EQ(playedCount("E03S06C01_bgEffect02_Night"), 1u);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_EQ(playedCount("E03S06C01_bgEffect02_Night"), 1u);
}

TEST_F(OrvanNight, TheMenWaitForTheDoorAndForEachOther) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene03", 1));
    EXPECT_FLOAT_EQ(layer().scale(), 0.5f) << "the street seen whole";
    EXPECT_EQ(node(0)->currentSection(), "Idle1") << "the door is shut";
    // Both men are tapped while the door is shut; they react with NT, and neither tap may use up a
    // turn.
    tap(*node(3));
    EXPECT_EQ(node(3)->currentSection(), "NT");
    tap(*node(4));
    EXPECT_EQ(node(4)->currentSection(), "NT");
    tap(*node(0));
    EXPECT_EQ(node(0)->currentSection(), "Active1");
    play(2);
    EXPECT_EQ(node(0)->currentSection(), "Idle2") << "it stays open";
    EXPECT_TRUE(arrow(0)->isVisible()) << "the second man's turn";
    EXPECT_EQ(playedCount("E04S03C01_door_open"), 1u);
}

// The door listens only in the second chapter: back at the narration it stays shut.
TEST_F(OrvanNight, BackAtTheStreetsNarrationTheDoorStaysShut) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene03", 1));
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    tap(*node(0));
    // The same 2 s in which the door opens in its own chapter, so a late opening would show here
    // as well.
    play(2);
    EXPECT_EQ(node(0)->currentSection(), "Idle1");
    EXPECT_EQ(playedCount("E04S03C01_door_open"), 0u);
    EXPECT_FALSE(arrow(0)->isVisible()) << "no turn for the second man during the narration";
    tapNext();
    ASSERT_EQ(chapter(), 1);
    tap(*node(0));
    EXPECT_EQ(node(0)->currentSection(), "Active1") << "the second chapter opens it again";
}

TEST_F(OrvanNight, TheStreetZoomsOutSlowerInArabic) {
    // The scene is opened afresh for each language and read at the same moment: at 9.5 s the
    // English zoom has reached 0.5 while the Arabic one is still above 0.55.
    for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
        ASSERT_TRUE(open(kEpisode4, "E04Scene03", 0, language));
        play(9.5f);
        if (language == PelkLanguageArabic) {
            EXPECT_GT(layer().scale(), 0.55f);
        } else {
            EXPECT_FLOAT_EQ(layer().scale(), 0.5f);
        }
    }
}

// The light is node 5, the men 6 and 7.
TEST_F(OrvanNight, TheLightWaitsForTheChildInAutoPlayAndStrikesOnce) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode4, "E04Scene04", 0));
    // Ten seconds without a touch must not strike the light, although auto-play passes the man's
    // turn later in this test.
    play(10);
    EXPECT_EQ(chapter(), 0);
    tap(*node(5));
    EXPECT_EQ(node(5)->currentSection(), "Active1");
    EXPECT_EQ(playedCount("E04S04C01_lightining"), 1u);
    tap(*node(5));
    EXPECT_EQ(playedCount("E04S04C01_lightining"), 1u) << "its touch is gone";
    play(2);
    EXPECT_LT(layer().scale(), 1.0f) << "the zoom runs";
    play(6);
    EXPECT_EQ(chapter(), 1) << "the first man's turn passed by itself";
}

TEST_F(OrvanNight, AManOutOfTurnLeavesTheOtherMansArrowUp) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene04", 1));
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(arrow(1)->isVisible()) << "the second man's turn";
    // Node 6 is the first man, who has already had his turn; his reaction must neither hide arrow
    // 1 nor change the chapter.
    tap(*node(6));
    EXPECT_EQ(node(6)->currentSection(), "NT");
    EXPECT_TRUE(arrow(1)->isVisible());
    EXPECT_EQ(chapter(), 1);
    tap(*node(7));
    EXPECT_EQ(chapter(), 2);
}

// The council: Dorvek 0, Miskel 1, Tarnol 2.
TEST_F(OrvanNight, TheDramaMusicStartsOnceWithMiskelsLastLine) {
    // Opens one chapter before the music, so that the count can be seen going from 0 to 1 on
    // entry.
    ASSERT_TRUE(open(kEpisode4, "E04Scene06", 5));
    const std::string music = "E04S06C01_Mokt - Drama - War 2 (Drums + Wind)  12-17-14";
    EXPECT_EQ(playedCount(music), 0u);
    tapNext();
    ASSERT_EQ(chapter(), 6);
    EXPECT_EQ(playedCount(music), 1u);
    ASSERT_FALSE(AudioManager::sharedManager()->musicIds().empty());
    // Taken right after the chapter starts the music, so the last id in the list is the one that
    // must not turn up among the stopped sounds.
    const int id = AudioManager::sharedManager()->musicIds().back();
    tapPrev();
    ASSERT_EQ(chapter(), 5);
    EXPECT_EQ(std::find(host.stopped.begin(), host.stopped.end(), id), host.stopped.end())
        << "going back leaves it playing";
    tapNext();
    ASSERT_EQ(chapter(), 6);
    EXPECT_EQ(playedCount(music), 1u) << "the music that still plays goes on";
}

TEST_F(OrvanNight, ASpeakerOutOfTurnReactsWithHisSoundUnderOneFraming) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene06", 0));
    EXPECT_FLOAT_EQ(layer().scale(), 0.5f);
    EXPECT_EQ(layer().position(), (Point{-154, -13.5f}));
    // Arrow and node indices differ here: arrow 0 belongs to Miskel, who is node 1, while node 0
    // is Dorvek.
    ASSERT_TRUE(arrow(0)->isVisible()) << "Miskel's turn";
    tap(*node(0));
    EXPECT_EQ(node(0)->currentSection(), "NT");
    EXPECT_EQ(playedCount("E04S06C01_swallow"), 1u);
    EXPECT_TRUE(arrow(0)->isVisible());
    tap(*node(1));
    EXPECT_EQ(chapter(), 1);
    // The scale and position equal those of the first chapter, so the change of speaker must not
    // move the camera.
    EXPECT_FLOAT_EQ(layer().scale(), 0.5f);
    EXPECT_EQ(layer().position(), (Point{-154, -13.5f}));
}

}  // namespace
}  // namespace mokt::test
