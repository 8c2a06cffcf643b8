// The road and the sea of episode 6 on what the playthrough cannot show: the shore's taps that
// blow wind and splash where the finger lands, the stone throwers' last chapter however it is
// reached, the music that spans two scenes and stops when the story leaves them (also for the
// main menu), the firelit room's turn that comes while the narrator still speaks, a tap out of
// turn, and the duet and the cat of the closing camp.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "episodes/episode06/E06S11C01.h"
#include "platform/animation/AnimationNode.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode06 = StoryStage;

constexpr int kEpisode6 = 5;
enum E06S08C01Node { Miskel08, Man08, MiskelArrow08, ManArrow08 };
enum E06S10C01Node { Background10 = 6, Water10 = 7, FirstSplash10 = 8, FirstPuff10 = 16 };
enum E06S11C01Node { Box11, FirstBoy11, SecondBoy11, FrontBag11, FirstTree11 = 6 };
enum E06S14C01Node { Dorvek14 = 0 };
enum E06S16C01Node { Bird16 = 2, Cat16 = 7 };
constexpr int kDorvekBubble14 = 1;

size_t playsOf(const AudioHost& host, const std::string& name) {
    return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
        return f.find(name) != std::string::npos;
    }));
}

bool wasStopped(const AudioHost& host, int id) {
    return std::find(host.stopped.begin(), host.stopped.end(), id) != host.stopped.end();
}

// A point on the screen where `n` draws and `other` does not.
Point pointOn(const AnimationNode& n, const AnimationNode& other) {
    const float c = Director::shared().contentScaleFactor();
    const Rect box = n.nodeToWorldTransform().apply(Rect{{0, 0}, n.contentSize() * c});
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            const Point p{box.minX() + box.size.width * (i + 0.5f) / 64,
                          box.minY() + box.size.height * (j + 0.5f) / 64};
            if (p.x > 0 && p.y > 0 && n.hitsWorldPoint(p) && !other.hitsWorldPoint(p)) {
                return p;
            }
        }
    }
    ADD_FAILURE() << "node " << n.nodeId() << " has no point of its own";
    return {};
}

Point worldPosition(const Node& n) { return n.parent()->convertToWorldSpace(n.position()); }

// Whether some point of the screen lands on what `n` draws.
bool drawsOnScreen(const AnimationNode& n) {
    const Size screen = Director::shared().winSize();
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 40; ++j) {
            if (n.hitsWorldPoint(
                    {screen.width * (i + 0.5f) / 64, screen.height * (j + 0.5f) / 40})) {
                return true;
            }
        }
    }
    return false;
}

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST_F(Episode06, TheShoreSplashesAndBlowsWhereTheFingerLandsFromPoolsOfSix) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene10", 0, PelkLanguageEnglish));
    PelkLayer* layer = scene()->mainLayer;
    const Point onWater = pointOn(*node(Water10), *node(Background10));
    // The camera moves meanwhile, so places are compared in the layer's own coordinates.
    for (int k = 0; k < 6; ++k) {
        // The splash rises 9 points left of the finger.
        const Point splashAt = layer->convertToNodeSpace(onWater) + Point{-9, 0};
        tapAt(onWater);
        AnimationNode* splash = node(FirstSplash10 + k);
        EXPECT_EQ(splash->currentSection(), "Active1") << "splash " << k;
        expectNear(layer->convertToNodeSpace(worldPosition(*splash)), splashAt);
    }
    EXPECT_EQ(playsOf(host, "waterEffect"), 6u);
    // The seventh tap takes the first splash again, from its start.
    node(FirstSplash10)->play("Idle1", Loop::Yes);
    tapAt(onWater);
    EXPECT_EQ(node(FirstSplash10)->currentSection(), "Active1");
    EXPECT_EQ(node(FirstSplash10 + 1)->currentSection(), "Active1");

    const Point onSand = pointOn(*node(Background10), *node(Water10));
    const Point puffAt = layer->convertToNodeSpace(onSand);
    tapAt(onSand);
    AnimationNode* puff = node(FirstPuff10);
    EXPECT_EQ(puff->currentSection(), "Active1");
    expectNear(layer->convertToNodeSpace(worldPosition(*puff)), puffAt);
    EXPECT_EQ(playsOf(host, "windEffect"), 1u);
    EXPECT_EQ(playsOf(host, "waterEffect"), 7u) << "a tap on the sand splashed";
}

// Each scene of a span starts the music; the next one of the span finds it playing.
TEST_F(Episode06, TheSpansMusicGoesOnIntoItsSecondSceneWithoutARestart) {
    for (const auto& [first, music] :
         {std::pair{"E06Scene11", "E06S11_12_MoktSad_DistantNey_Desert_Wind5"},
          std::pair{"E06Scene13", "E06S13_14_MoktSad_Dark_DuddukFlute_Dark"}}) {
        const int lastChapter = std::string(first) == "E06Scene11" ? 2 : 0;
        ASSERT_TRUE(open(kEpisode6, first, lastChapter, PelkLanguageEnglish));
        const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
        const int id = AudioManager::sharedManager()->transitionalId();
        ASSERT_NE(id, -1);
        ASSERT_TRUE(endVoice());
        play(4);
        ASSERT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, group + 1);
        EXPECT_EQ(AudioManager::sharedManager()->transitionalId(), id) << first;
        EXPECT_FALSE(wasStopped(host, id)) << first;
        EXPECT_EQ(playsOf(host, music), 1u) << first;
        host.played.clear();
    }
}

// Chapter 2 of the stone throwers shows the box, the boys, the bag and the near tree where
// chapter 1's slide leaves them, however it is reached: from chapter 1, opened at it (a
// resumed place) or back from the next scene.
TEST_F(Episode06, TheStoneThrowersStandInThePictureHoweverTheirLastChapterIsReached) {
    static constexpr int kSlid[] = {Box11, FirstBoy11, SecondBoy11, FrontBag11, FirstTree11};
    const auto places = [this] {
        std::vector<Point> at;
        for (int id : kSlid) {
            at.push_back(node(id)->position());
        }
        return at;
    };
    ASSERT_TRUE(open(kEpisode6, "E06Scene11", 1, PelkLanguageEnglish));
    play(9.5f);  // the zoom and the slides have ended
    tapNext();
    ASSERT_EQ(chapter(), 2);
    const std::vector<Point> slid = places();

    ASSERT_TRUE(open(kEpisode6, "E06Scene11", 2, PelkLanguageEnglish));
    const std::vector<Point> resumed = places();
    for (int id : kSlid) {
        EXPECT_TRUE(drawsOnScreen(*node(id))) << "node " << id;
    }

    ASSERT_TRUE(open(kEpisode6, "E06Scene12", 0, PelkLanguageEnglish));
    tapPrev();
    play(4);
    ASSERT_EQ(chapter(), 2);
    ASSERT_TRUE(dynamic_cast<E06S11C01*>(Director::shared().runningScene()));
    const std::vector<Point> back = places();

    for (size_t i = 0; i < std::size(kSlid); ++i) {
        SCOPED_TRACE("node " + std::to_string(kSlid[i]));
        expectNear(resumed[i], slid[i]);
        expectNear(back[i], slid[i]);
    }
}

// Past the span's second scene the music stops, by the story's own way out and by Home.
TEST_F(Episode06, TheSpansMusicStopsWhenTheStoryLeavesItOrGoesHome) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene12", 2, PelkLanguageArabic));
    int id = AudioManager::sharedManager()->transitionalId();
    ASSERT_TRUE(endVoice());
    play(4);
    EXPECT_TRUE(wasStopped(host, id)) << "the desert's music went on into the dream";

    ASSERT_TRUE(open(kEpisode6, "E06Scene14", 6, PelkLanguageEnglish));
    id = AudioManager::sharedManager()->transitionalId();
    ASSERT_TRUE(endVoice());  // Dorvek's last line leads into the caravan
    play(4);
    EXPECT_TRUE(wasStopped(host, id)) << "the room's music went on with the caravan";

    for (const char* key : {"E06Scene11", "E06Scene12", "E06Scene13", "E06Scene14"}) {
        ASSERT_TRUE(open(kEpisode6, key, 0, PelkLanguageEnglish));
        id = AudioManager::sharedManager()->transitionalId();
        ASSERT_NE(id, -1);
        SceneManager::sharedManager()->goToMainMenu(0, true);
        play(3);
        EXPECT_EQ(AudioManager::sharedManager()->transitionalId(), -1) << key;
        EXPECT_TRUE(wasStopped(host, id)) << key;
    }
}

// The pull-back gives Dorvek the turn after 15 s, whether or not the narrator has finished;
// his line then starts from its first part, not where the narration had got to.
TEST_F(Episode06, DorveksTurnComesWhileTheNarratorStillSpeaksAndHisLineStartsAtItsBeginning) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene14", 0, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());  // the narration's first part; its second plays on
    ASSERT_EQ(TextManager::sharedManager()->subTextIndex, 1);
    ASSERT_EQ(playsOf(host, "E06S14C01_narration00b_en"), 1u);
    ASSERT_NE(AudioManager::sharedManager()->narrationId(), -1);
    play(15);
    ASSERT_TRUE(arrow(kDorvekBubble14)->isVisible());
    ASSERT_NE(AudioManager::sharedManager()->narrationId(), -1) << "the narration has ended";
    tap(*node(Dorvek14));
    play(1);
    ASSERT_EQ(chapter(), 1);
    EXPECT_EQ(TextManager::sharedManager()->subTextIndex, 0);
    EXPECT_NE(host.played.back().find("E06S14C01_dorvek01a_en"), std::string::npos)
        << host.played.back();
}

// The next button during the pull-back ends it where it is: chapter 1 starts from the end
// framing, and the pull-back's own call to Dorvek's turn never comes.
TEST_F(Episode06, TheNextButtonCutsThePullBackAndItsTurnShort) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene14", 0, PelkLanguageEnglish));
    play(5);
    tapNext();
    play(0.5f);
    ASSERT_EQ(chapter(), 1);
    PelkLayer* layer = scene()->mainLayer;
    EXPECT_FLOAT_EQ(layer->scale(), 0.5f);
    expectNear(layer->position(), {-154, -13.5f});
    play(12);
    EXPECT_FALSE(arrow(kDorvekBubble14)->isVisible()) << "the cut pull-back gave Dorvek a turn";
    EXPECT_EQ(chapter(), 1);
}

// English pulls the desert back in 13 s; Arabic, and a language not yet chosen, in 24 s.
TEST_F(Episode06, TheDesertPullsBackFasterInEnglish) {
    for (const auto& [language, done] :
         {std::pair{PelkLanguageEnglish, true}, std::pair{PelkLanguageArabic, false},
          std::pair{PelkLanguageNotSet, false}}) {
        ASSERT_TRUE(open(kEpisode6, "E06Scene12", 0, language));
        play(13.2f);
        const float scale = scene()->mainLayer->scale();
        if (done) {
            EXPECT_FLOAT_EQ(scale, 0.5f) << language;
        } else {
            EXPECT_GT(scale, 0.55f) << language;
        }
    }
}

TEST_F(Episode06, MiskelTappedOutOfTurnSaysNotNowAndTheMansArrowStays) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene08", 0, PelkLanguageArabic));
    play(8);
    ASSERT_TRUE(arrow(1)->isVisible());
    tap(*node(Miskel08));
    EXPECT_EQ(node(Miskel08)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(1)->isVisible());
    EXPECT_EQ(chapter(), 0);
    tap(*node(Man08));
    play(1);
    EXPECT_EQ(chapter(), 1);
}

TEST_F(Episode06, TheClosingDuetIsSpokenInTheReadersLanguage) {
    for (const auto& [language, voice] :
         {std::pair{PelkLanguageEnglish, "E06S16C01_sornandludra_en"},
          std::pair{PelkLanguageArabic, "E06S16C01_sornandludra.mp3"}}) {
        ASSERT_TRUE(open(kEpisode6, "E06Scene16", 6, language));
        EXPECT_EQ(playsOf(host, voice), 1u) << voice;
        host.played.clear();
    }
}

// Tapped crouching, the cat springs at the bird unless the bird is off on a hop of its own;
// its cry is cut when the duet ends.
TEST_F(Episode06, TheCatSpringsAtTheBirdOnlyWhenTheBirdIsAtRest) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene16", 6, PelkLanguageEnglish));
    AnimationNode* cat = node(Cat16);
    AnimationNode* bird = node(Bird16);
    tap(*cat);
    ASSERT_EQ(cat->currentSection(), "Active1");
    EXPECT_EQ(playsOf(host, "E06S16C01_cat2"), 1u);
    play(2);
    ASSERT_EQ(cat->currentSection(), "Idle2");
    tap(*bird);
    ASSERT_EQ(bird->currentSection(), "Active2");
    tap(*cat);
    EXPECT_EQ(cat->currentSection(), "Idle2") << "it sprang at a busy bird";
    play(2);
    tap(*cat);
    EXPECT_EQ(cat->currentSection(), "Active2");
    EXPECT_EQ(bird->currentSection(), "Active1");
    EXPECT_EQ(playsOf(host, "E06S16C01_cat3"), 1u);
    play(1.1f);
    ASSERT_EQ(cat->currentSection(), "Active3");
    ASSERT_EQ(playsOf(host, "E05S01C01_cat1"), 1u);
    const int cry = AudioManager::sharedManager()->effectIds().back();
    ASSERT_TRUE(endVoice());  // the duet
    EXPECT_TRUE(wasStopped(host, cry));
}

TEST_F(Episode06, PreviousInAutoPlayLeavesTheClosingCampFromItsSecondChapter) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode6, "E06Scene16", 1, PelkLanguageEnglish));
    const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
    tapPrev();
    play(4);
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, group - 1);
}

}  // namespace
}  // namespace mokt::test
