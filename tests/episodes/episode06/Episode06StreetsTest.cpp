// The streets of episode 6 where the playthrough cannot look: the cut scene that moves on once
// however often it is told to, the pan timed by language with the voices 10 s in, the boy's
// cycle with his bag, and Dorvek listening in his second rest loop.

#include <gtest/gtest.h>

#include <algorithm>

#include "episodes/episode06/E06S05C01.h"
#include "platform/scene/Director.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// Drives four scenes of the sixth episode through the StoryStage fixture and checks what the story
// shows and plays. Each test opens a scene at a chapter, moves it on with play(), step(), taps or
// endVoice(), then reads node sections, arrows, the chapter or the list of played sounds. That
// list and the shared managers hold the state the checks depend on, so language and auto-play are
// set before open().
class Episode06Streets : public StoryStage {
protected:
    // Counts the entries of host.played since it was last cleared. Callers pass the name with its
    // leading slash, so the whole file name has to match, whatever folder comes before it.
    size_t timesPlayed(const std::string& sound) const {
        return size_t(std::count_if(host.played.begin(), host.played.end(),
                                    [&](const std::string& p) { return p.ends_with(sound); }));
    }
    static int group() { return EpisodeManager::sharedManager()->episodeSceneIndex; }
};

constexpr int kEpisode6 = 5;
enum CutNode { FirstAnimation, SecondAnimation };
// Values are the ids given to node(), hence the jump from 0 to 4.
enum KidNode { TwoJars = 0, Kid = 4 };
enum TalkNode { Dorvek, Miskel, Wendrik };
enum TalkBubble { DorvekBubble, MiskelBubble, WendrikBubble };

TEST_F(Episode06Streets, TheCutSceneMovesOnOnceEvenIfToldTwice) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene04", 0));
    Ref<PelkScene> cut = scene();
    const int cutGroup = group();
    // Stops at the very step on which the group changes, so the second onNext() lands right after
    // the first advance. The limit of 600 steps turns a cut scene that never ends into a failed
    // assertion instead of an endless loop.
    for (int frame = 0; frame < 60 * 10 && group() == cutGroup; ++frame) {
        step();
    }
    ASSERT_EQ(group(), cutGroup + 1) << "the first animation's second part ended the scene";
    cut->onNext();  // a second advance while the scene fades out
    play(4);
    EXPECT_EQ(group(), cutGroup + 1);
    // A second advance could also show up as a chapter step inside the new scene, which the group
    // index alone would miss.
    EXPECT_EQ(EpisodeManager::sharedManager()->chapterIndex, 0);
    EXPECT_NE(dynamic_cast<E06S05C01*>(Director::shared().runningScene()), nullptr);
}

TEST_F(Episode06Streets, TheStreetPansByLanguageAndTheVoicesComeTenSecondsIn) {
    struct Case {
        int language;
        float seconds;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, 15}, Case{PelkLanguageArabic, 25},
                          Case{PelkLanguageNotSet, 15}}) {
        // Without this the second case would still find the first case's voice, and the check for
        // 0 plays would fail.
        host.played.clear();
        // The book's language is not chosen yet: no setting names it.
        SceneManager::sharedManager()->language = PelkLanguageNotSet;
        ASSERT_TRUE(open(kEpisode6, "E06Scene05", 0, c.language));
        Node* layer = scene()->mainLayer.get();
        // Must be read before any time passes, because the progress below is measured against it.
        const float start = layer->position().x;
        EXPECT_LT(start, -500) << "the pan starts almost a window to the left";
        play(9.5f);
        EXPECT_EQ(timesPlayed("/E06S05C01_womanAndMan.mp3"), 0u);
        play(1);
        EXPECT_EQ(timesPlayed("/E06S05C01_womanAndMan.mp3"), 1u) << c.language;
        // Eased in and out: 10.5 s into 15 s is most of the way, into 25 s not half.
        const float done = 1 - layer->position().x / start;
        // Comparing two booleans checks both directions: the 15 s pans must be past 0.8 and the 25
        // s pan must not be. A linear pan would stand at 10.5 / 15 = 0.7 and fail here.
        EXPECT_EQ(done > 0.8f, c.seconds == 15) << c.language << " " << done;
        EXPECT_EQ(done < 0.5f, c.seconds == 25) << c.language << " " << done;
        // Brings the clock to 3 s before the end, 12 s or 22 s in; the 4 s after that run 1 s past
        // it.
        play(c.seconds - 10.5f - 3);
        EXPECT_LT(layer->position().x, -1) << c.language << ": still on its way";
        play(4);
        EXPECT_NEAR(layer->position().x, 0, 0.01f) << c.language;
    }
}

TEST_F(Episode06Streets, TheBoyHandsOverHisBagThenRunsOn) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene06", 0));
    AnimationNode& kid = *node(Kid);
    EXPECT_EQ(kid.currentSection(), "Active1");
    EXPECT_FALSE(kid.hasTouchHandler()) << "not while he runs in";
    EXPECT_EQ(timesPlayed("/E06S06C01_boyrunning.mp3"), 1u);
    play(3);
    ASSERT_EQ(kid.currentSection(), "Idle2");
    tap(kid);
    EXPECT_EQ(kid.currentSection(), "Active2");
    EXPECT_EQ(timesPlayed("/E06S06C01_boyGivingBag.mp3"), 1u);
    EXPECT_FALSE(kid.hasTouchHandler());
    play(3);
    ASSERT_EQ(kid.currentSection(), "Idle1") << "the bag given, a hop, then he waits";
    tap(kid);
    EXPECT_EQ(kid.currentSection(), "Active1");
    // The first of the two plays came from open(), the second from this tap, which closes the
    // cycle.
    EXPECT_EQ(timesPlayed("/E06S06C01_boyrunning.mp3"), 2u);
}

TEST_F(Episode06Streets, DorvekListeningIsTappedOutOfTurn) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene07", 2));
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle2") << "he listens while Miskel speaks";
    play(3);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle2") << "and goes on listening";
    tap(*node(Dorvek));
    EXPECT_EQ(node(Dorvek)->currentSection(), "NT");
    EXPECT_EQ(chapter(), 2);
    play(2);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle1");
    // Ending the voice is what gives Dorvek the turn. The tap on him before it left the chapter at
    // 2; the same tap after it moves on to 3.
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(arrow(DorvekBubble)->isVisible());
    tap(*node(Wendrik));
    EXPECT_EQ(node(Wendrik)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(DorvekBubble)->isVisible()) << "only Wendrik's own bubble hides";
    tap(*node(Dorvek));
    EXPECT_EQ(chapter(), 3);
}

TEST_F(Episode06Streets, TheTalkPassesWithoutArrowsInAutoPlay) {
    // Has to come before open(), since the first turn is passed while the scene opens: chapter()
    // is already 1 with no time played.
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode6, "E06Scene07", 0));
    EXPECT_EQ(chapter(), 1) << "Wendrik's turn passed at once";
    EXPECT_FALSE(arrow(WendrikBubble)->isVisible());
    // Unlike the first turn, this one waits for the voice to end.
    ASSERT_TRUE(endVoice());
    play(1);
    EXPECT_EQ(chapter(), 2);
    EXPECT_FALSE(arrow(MiskelBubble)->isVisible());
}

}  // namespace
}  // namespace mokt::test
