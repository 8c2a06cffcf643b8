// The music of the house by the fire, which plays on over the packing scene and stops wherever
// the story leaves the two (home included); the packing scene's draw-back by language, its
// stars and its figures; the curtain that breathes through the men's talk after the escape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "episodes/episode07/E07S04C01.h"
#include "episodes/episode07/E07S05C01.h"
#include "episodes/episode07/E07S06C01.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

class Episode07RoomMusic : public StoryStage {
protected:
    size_t timesPlayed(const std::string& sound) const {
        return size_t(std::count_if(host.played.begin(), host.played.end(),
                                    [&](const std::string& p) { return p.ends_with(sound); }));
    }
    int transitional() const { return AudioManager::sharedManager()->transitionalId(); }
    template <class SceneClass>
    bool showing() const {
        return dynamic_cast<SceneClass*>(Director::shared().runningScene()) != nullptr;
    }
    // Through the scene change: the exit fade, the loading scene and the entering fade.
    void settleScene() { play(4); }
    LevelSprite* front() const { return scene()->mainLayer->loader->sprite("E07S06C01_front"); }
};

constexpr int kEpisode7 = 6;
constexpr const char* kMusic = "/E07S05C01_music.mp3";
enum PackingNode { Curtain, Man, Woman, Wood };
enum TalkNode { Dorvek, Miskel, Tarnol, TalkCurtain };
enum TalkBubble { DorvekBubble, TarnolBubble, MiskelBubble };

TEST_F(Episode07RoomMusic, TheMusicPlaysOnIntoThePackingAndBackWithoutARestart) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene05", 6, PelkLanguageEnglish));
    const int music = transitional();
    ASSERT_NE(music, -1);
    tapNext();  // past the house's last chapter
    settleScene();
    ASSERT_TRUE(showing<E07S06C01>());
    EXPECT_EQ(transitional(), music);
    tapPrev();  // back to the house
    settleScene();
    ASSERT_TRUE(showing<E07S05C01>());
    EXPECT_EQ(transitional(), music);
    EXPECT_EQ(timesPlayed(kMusic), 1u) << "never started again";
}

TEST_F(Episode07RoomMusic, GoingBackToDorveksRoomStopsTheMusic) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene05", 0, PelkLanguageEnglish));
    ASSERT_NE(transitional(), -1);
    tapPrev();
    settleScene();
    ASSERT_TRUE(showing<E07S04C01>());
    EXPECT_EQ(transitional(), -1);
}

TEST_F(Episode07RoomMusic, TheMusicEndsWhenTheEscapeBegins) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene06", 0, PelkLanguageEnglish));
    ASSERT_NE(transitional(), -1) << "started anew when the span is entered at its last scene";
    const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
    ASSERT_TRUE(endVoice());  // the narration's end moves on
    settleScene();
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, group + 1);
    EXPECT_EQ(transitional(), -1);
}

// The scenes' own test of the span would keep the music on (the story still stands in one of
// its groups); home stops it all the same.
TEST_F(Episode07RoomMusic, HomeStopsTheMusic) {
    for (const char* key : {"E07Scene05", "E07Scene06"}) {
        ASSERT_TRUE(open(kEpisode7, key, 0)) << key;
        ASSERT_NE(transitional(), -1) << key;
        SceneManager::sharedManager()->goToMainMenu(0, true);
        settleScene();
        EXPECT_EQ(transitional(), -1) << key;
        EXPECT_TRUE(AudioManager::sharedManager()->musicIds().empty()) << key;
    }
}

TEST_F(Episode07RoomMusic, ThePackingDrawsBackByTheLanguageWhileTheFrondSlidesAside) {
    struct Case {
        int language;
        bool doneAfter15Seconds;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, true}, Case{PelkLanguageArabic, false},
                          Case{PelkLanguageNotSet, false}}) {
        ASSERT_TRUE(open(kEpisode7, "E07Scene06", 0, c.language)) << c.language;
        Node* layer = scene()->mainLayer.get();
        // The level puts it at x 120.6; the whole points less 200.
        EXPECT_NEAR(front()->position().x, -80, 1) << c.language;
        play(15.2f);
        EXPECT_EQ(std::abs(layer->scale() - 0.7f) < 1e-3f, c.doneAfter15Seconds) << c.language;
        // The frond slides to x 0 over the same time.
        EXPECT_NEAR(front()->position().x, c.doneAfter15Seconds ? 0 : -40, 1.5f) << c.language;
    }
}

TEST_F(Episode07RoomMusic, APackingFigureAnswersOnceAndKeepsItsTapFromTheStars) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene06", 0, PelkLanguageEnglish));
    for (int id : {Curtain, Man, Woman, Wood}) {
        tap(*node(id));
        EXPECT_EQ(node(id)->currentSection(), "Active1") << id;
        EXPECT_FALSE(node(id)->hasTouchHandler()) << id;
    }
    play(2);
    for (int id : {Curtain, Man, Woman, Wood}) {
        EXPECT_EQ(node(id)->currentSection(), "Idle1") << id;
        EXPECT_TRUE(node(id)->hasTouchHandler()) << id;
    }
}

TEST_F(Episode07RoomMusic, TheCurtainBreathesThroughTheTalkInAutoPlay) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode7, "E07Scene07", 0, PelkLanguageEnglish));
    EXPECT_EQ(chapter(), 1) << "Tarnol's turn passes at once";
    AnimationNode* curtain = node(TalkCurtain);
    const float rest = curtain->scale();
    float largest = rest;
    for (int step = 0; step < 8; ++step) {
        play(0.5f);
        largest = std::max(largest, curtain->scale());
    }
    EXPECT_GT(largest, rest * 1.05f);
    ASSERT_TRUE(endVoice());
    EXPECT_EQ(chapter(), 2);
    play(3);
    EXPECT_NE(curtain->scale(), rest) << "still breathing in the next chapter";
    EXPECT_TRUE(curtain->isPaused()) << "only its size moves";
}

TEST_F(Episode07RoomMusic, AManOutOfTurnLeavesTheSpeakersArrow) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene07", 0, PelkLanguageEnglish));
    ASSERT_TRUE(arrow(TarnolBubble)->isVisible());
    tap(*node(Miskel));
    EXPECT_EQ(node(Miskel)->currentSection(), "NT");
    EXPECT_TRUE(arrow(TarnolBubble)->isVisible());
    tap(*node(Tarnol));
    EXPECT_EQ(chapter(), 1);
}

}  // namespace
}  // namespace mokt::test
