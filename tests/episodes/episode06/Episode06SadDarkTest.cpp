// The market, the room of the fire and the cut scene of episode 6 where the playthrough cannot
// look: the sad, dark music that runs on through them and stops wherever the story leaves them
// (home included), the market's zoom timed by language, the fire loop, and the cut scene that
// ends by itself.

#include <gtest/gtest.h>

#include <algorithm>

#include "episodes/episode06/E06S01C01.h"
#include "episodes/episode06/E06S03C01.h"
#include "episodes/episode06/E06S04C01.h"
#include "episodes/episode06/E06S06C01.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

class Episode06SadDark : public StoryStage {
protected:
    size_t timesPlayed(const std::string& sound) const {
        return size_t(std::count_if(host.played.begin(), host.played.end(),
                                    [&](const std::string& p) { return p.ends_with(sound); }));
    }
    int transitional() const { return AudioManager::sharedManager()->transitionalId(); }
    // The scene the story shows now, by its class.
    template <class SceneClass>
    bool showing() const {
        return dynamic_cast<SceneClass*>(Director::shared().runningScene()) != nullptr;
    }
    // Through the scene change: the exit fade, the loading scene and the entering fade.
    void settleScene() { play(4); }
};

constexpr int kEpisode6 = 5;
constexpr const char* kMusic = "/E06S02_3_4_5_SadDark.mp3";
enum MarketNode { FarCrow1, Canvas1 = 6, Jar = 9, LeftCrow = 10, RightCrow = 12 };
enum RoomNode { Dorvek, Miskel, Tarnol };
enum RoomBubble { MiskelBubble, DorvekBubble, TarnolBubble };

TEST_F(Episode06SadDark, TheMusicRunsOnThroughItsScenesWithoutARestart) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene02", 0));
    const int music = transitional();
    ASSERT_NE(music, -1);
    EXPECT_EQ(timesPlayed(kMusic), 1u);
    ASSERT_TRUE(endVoice());  // the narration's end moves on by itself
    settleScene();
    ASSERT_TRUE(showing<E06S03C01>());
    EXPECT_EQ(transitional(), music);
    tapNext();
    tapNext();
    tapNext();
    tapNext();  // past the room's last chapter
    settleScene();
    ASSERT_TRUE(showing<E06S04C01>());
    EXPECT_EQ(transitional(), music);
    EXPECT_EQ(timesPlayed(kMusic), 1u) << "never started again";
}

TEST_F(Episode06SadDark, GoingBackToTheCampStopsTheMusic) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene02", 0));
    ASSERT_NE(transitional(), -1);
    tapPrev();
    settleScene();
    ASSERT_TRUE(showing<E06S01C01>());
    EXPECT_EQ(transitional(), -1);
}

TEST_F(Episode06SadDark, TheMusicEndsWithTheStreetOfThePeople) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene05", 0));
    ASSERT_NE(transitional(), -1) << "started anew when the span is entered at its last scene";
    ASSERT_TRUE(endVoice());  // the narration's end moves on
    settleScene();
    ASSERT_TRUE(showing<E06S06C01>());
    EXPECT_EQ(transitional(), -1);
}

// The scenes' own test of the span would keep the music on (the story still stands in one of
// its groups); home stops it all the same.
TEST_F(Episode06SadDark, HomeStopsTheMusic) {
    for (const char* key : {"E06Scene02", "E06Scene03", "E06Scene04", "E06Scene05"}) {
        ASSERT_TRUE(open(kEpisode6, key, 0)) << key;
        ASSERT_NE(transitional(), -1) << key;
        SceneManager::sharedManager()->goToMainMenu(0, true);
        settleScene();
        EXPECT_EQ(transitional(), -1) << key;
        EXPECT_TRUE(AudioManager::sharedManager()->musicIds().empty()) << key;
    }
}

TEST_F(Episode06SadDark, TheMarketDrawsBackByTheLanguage) {
    struct Case {
        int language;
        bool doneAfterTenSeconds;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, true}, Case{PelkLanguageArabic, false},
                          Case{PelkLanguageNotSet, false}}) {
        SceneManager::sharedManager()->language = PelkLanguageNotSet;  // unless chosen below
        ASSERT_TRUE(open(kEpisode6, "E06Scene02", 0, c.language));
        Node* layer = scene()->mainLayer.get();
        play(10);
        EXPECT_EQ(layer->scale() <= 0.8f + 1e-4f, c.doneAfterTenSeconds) << c.language;
        play(4);
        EXPECT_NEAR(layer->scale(), 0.8f, 1e-4f) << c.language;
    }
}

TEST_F(Episode06SadDark, TheMarketsPropsReactOnlyFromRest) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene02", 0));
    tap(*node(Jar));
    EXPECT_EQ(node(Jar)->currentSection(), "Active1");
    EXPECT_TRUE(timesPlayed("/E01S01C01_pot.mp3") == 1u);
    tap(*node(Jar));
    EXPECT_EQ(timesPlayed("/E01S01C01_pot.mp3"), 1u) << "not while it wobbles";
    play(3);
    EXPECT_EQ(node(Jar)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Jar)->hasTouchHandler());
    // The far crows answer in any section: a tap during their flinch starts it again.
    tap(*node(FarCrow1));
    tap(*node(FarCrow1));
    EXPECT_EQ(timesPlayed("/E06S02C01_farCrow.mp3"), 1u) << "its touch is off until it ends";
}

TEST_F(Episode06SadDark, ATapOutOfTurnInTheRoomLeavesTheSpeakersArrow) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene03", 0));
    ASSERT_TRUE(arrow(DorvekBubble)->isVisible());
    tap(*node(Tarnol));
    EXPECT_EQ(node(Tarnol)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(DorvekBubble)->isVisible());
    EXPECT_EQ(chapter(), 0);
    tap(*arrow(DorvekBubble));
    EXPECT_EQ(chapter(), 1);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Active1");
}

TEST_F(Episode06SadDark, TheFireStopsWhenTheRoomIsLeft) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene03", 3));
    // The host numbers the sounds in the order they are played.
    const auto fire = std::find_if(host.played.begin(), host.played.end(),
                                   [](const std::string& p) { return p.ends_with("/fireBG.mp3"); });
    ASSERT_NE(fire, host.played.end());
    const int fireId = int(fire - host.played.begin()) + 1;
    ASSERT_TRUE(endVoice());  // Tarnol's line ends the scene
    settleScene();
    ASSERT_TRUE(showing<E06S04C01>());
    EXPECT_NE(std::find(host.stopped.begin(), host.stopped.end(), fireId), host.stopped.end());
}

TEST_F(Episode06SadDark, TheCutSceneEndsByItselfWithoutTaps) {
    for (bool autoPlay : {false, true}) {
        SceneManager::sharedManager()->autoPlay = autoPlay;
        ASSERT_TRUE(open(kEpisode6, "E06Scene04", 0));
        EXPECT_EQ(timesPlayed("/E06S04C01_KabaScene.mp3"), autoPlay ? 2u : 1u);
        const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
        play(8);
        EXPECT_TRUE(EpisodeManager::sharedManager()->episodeSceneIndex != group ||
                    EpisodeManager::sharedManager()->currentScene()->hasEnded())
            << "auto-play " << autoPlay;
    }
}

}  // namespace
}  // namespace mokt::test
