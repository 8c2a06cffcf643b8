// Every scene of the book plays from its first chapter to the next scene: by touch (each turn's
// arrow tapped, each voice ended) and in auto-play, in English and in Arabic. A new scene adds
// its row.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <span>

#include "bridge/HostCallbacks.h"
#include "bridge/MicBlowDetector.h"
#include "platform/animation/AnimationNode.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/quiz/QuestionBubbleLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// What the child does in a chapter where no arrow shows the way.
enum class Gesture {
    Tap,        // taps the node (a thing to find), or the level sprite named, once it listens
    TapScreen,  // taps the middle of the screen once the scene's layer listens
    Drag,       // draws a finger from the node's middle 200 points to the right, once
    Next,       // the chapter moves on only through the next button
    Swipe,      // swipes across the middle of the screen, `times` times, while the voice plays
};
enum class InAutoPlay { No, Yes };

struct Find {
    int chapter;
    int node;
    Gesture gesture = Gesture::Tap;
    // A thing that waits for the child in auto-play too.
    InAutoPlay inAutoPlay = InAutoPlay::No;
    // Tapped only while the node plays this section (any, when none).
    const char* section = nullptr;
    int times = 1;
    // A sprite of the level to tap, in place of a node.
    const char* sprite = nullptr;
};

// Whether the child blows into the microphone whenever the scene listens for a blow (also
// in auto-play, where such a scene still waits for the child).
enum class Blow { No, WhenListening };

struct SceneRow {
    const char* key;
    int episode;  // zero-based; the episode's list places the scene in its group
    int chapters;
    // Longest wait without a voice or a turn, such as a camera move.
    float longestPause;
    // The taps that move the story on where no arrow waits, in the order they are awaited.
    std::span<const Find> finds = {};
    Blow blow = Blow::No;
    // The last chapter the story stands in (-1: the scene's last); a scene that passes over
    // its closing chapters at once never stands in them.
    int lastChapter = -1;
};

// The pasture: a front bush, then a bush of the pasture, then the far tree.
constexpr Find kPastureFinds[] = {{0, 0}, {1, 6}, {2, 2}};
// The flood: the sanctuary, once its narration has been read.
constexpr Find kFloodFinds[] = {{.chapter = 1, .node = -1, .sprite = "touchObject"}};
// The storm: the first group in the boat, then the boat.
constexpr Find kStormFinds[] = {{0, 1}, {0, 0}};
// The four hands that lift the stone, in any order.
constexpr Find kHandsFinds[] = {{1, 3}, {1, 1}, {1, 4}, {1, 2}};
// The light at the cave.
constexpr Find kCaveFinds[] = {{0, 2}};
// Episode 4: a touch anywhere after the first narration; the walk, which only the next button
// ends; the door, then the third man's second walk; the light, which waits in auto-play too.
constexpr Find kOrvanNightFinds[] = {{0, -1, Gesture::TapScreen}};
constexpr Find kWalkFinds[] = {{0, 0, Gesture::Drag, InAutoPlay::Yes},
                               {0, -1, Gesture::Next, InAutoPlay::Yes}};
constexpr Find kDoorFinds[] = {{1, 0}, {1, 4, Gesture::Tap, InAutoPlay::No, "Idle2"}};
constexpr Find kLightFinds[] = {{0, 5, Gesture::Tap, InAutoPlay::Yes}};
// The child tears the three sheets before the narration ends (auto-play tears them itself).
constexpr Find kPaperFinds[] = {{0, -1, Gesture::Swipe, InAutoPlay::No, nullptr, 3}};

// One row a scene, in the order of the book.
// clang-format off
constexpr SceneRow kScenes[] = {
    {"Intro", 0, 1, 6},
    {"E01Scene01", 0, 8, 18},
    {"E01Scene02", 0, 2, 2},
    {"E01Scene03", 0, 2, 4},
    {"E01Scene04", 0, 2, 10},
    {"E01Scene05", 0, 7, 1},
    {"E01Scene06", 0, 3, 3},
    {"E01Scene07", 0, 8, 8},
    {"E01Scene07_02", 0, 8, 1},
    {"E01Scene08", 0, 5, 8, kPastureFinds},
    // The pasture to the end of the episode.
    {"E01Scene09", 0, 3, 9},
    {"E01Scene10", 0, 1, 14},
    {"E01Scene11", 0, 13, 5},
    {"E02Scene01", 1, 5, 18},
    {"E02Scene02", 1, 1, 4},
    {"E02Scene03", 1, 2, 2},
    {"E02Scene04", 1, 2, 2},
    {"E02Scene05", 1, 2, 1},
    {"E02Scene06", 1, 11, 1},
    // Torn by swipes in auto-play too; five seconds after the last tear.
    {"PaperScene01", 1, 1, 5},
    {"E02Scene07", 1, 9, 1},
    {"E02Scene08", 1, 1, 1},
    {"E02Scene09", 1, 8, 5},
    {"E03Scene01", 2, 4, 18},
    {"E03Scene02", 2, 1, 1},
    {"E03Scene03", 2, 13, 4},
    {"E03Scene04", 2, 1, 1},
    {"E03Scene05", 2, 5, 11, kFloodFinds},
    // From the crowd before the stone house to the closing camp.
    {"E03Scene06", 2, 18, 32},
    {"E03Scene07", 2, 5, 7, kHandsFinds},
    {"E03Scene08", 2, 4, 11, kCaveFinds},
    {"E03Scene09", 2, 2, 2},
    {"E03Scene10", 2, 2, 1},
    {"E03Scene11", 2, 3, 5},
    {"E04Scene01", 3, 2, 2, kOrvanNightFinds},
    {"E04Scene02", 3, 1, 1, kWalkFinds},
    {"E04Scene03", 3, 2, 11, kDoorFinds},
    {"E04Scene04", 3, 5, 8, kLightFinds},
    {"E04Papers", 3, 1, 8, kPaperFinds},
    {"E04Scene06", 3, 8, 2},
    {"E04Scene07", 3, 2, 2},
    {"E04Scene08", 3, 5, 3},
    {"E04Scene09", 3, 13, 4},
    {"E04Scene10", 3, 1, 2},
    {"E04Scene11", 3, 3, 4, {}, Blow::WhenListening},
    {"E04Scene12", 3, 5, 4},
    {"E04Scene13", 3, 8, 5},
    // Episode 5, from the camp to the verse.
    {"E05Scene01", 4, 6, 18},
    {"E05Scene02", 4, 1, 60},
    {"E05Scene03", 4, 11, 25},
    {"E05Scene04", 4, 6, 2},
    {"E05Scene05", 4, 1, 10},
    {"E05Scene06", 4, 12, 30},
    {"E05Scene07", 4, 3, 24},
    {"E05Scene08", 4, 1, 8},
    {"E05Scene09", 4, 1, 2},
    {"E05Scene10", 4, 3, 5, kStormFinds, Blow::No, 0},
    {"E05Scene11", 4, 1, 5},
    {"E05Scene12", 4, 12, 4},
    {"E05Scene13", 4, 24, 16},
    {"E05Scene14", 4, 4, 2},
    {"E06Scene01", 5, 10, 18},
    {"E06Scene02", 5, 1, 2},
    {"E06Scene03", 5, 4, 2},
    // A cut scene: both animations' two parts, without a voice.
    {"E06Scene04", 5, 1, 8},
    {"E06Scene05", 5, 1, 2},
    {"E06Scene06", 5, 1, 2},
    {"E06Scene07", 5, 6, 2},
    // The caravan's road to the end of episode 6.
    {"E06Scene08", 5, 3, 7},
    {"E06Scene09", 5, 1, 3},
    {"E06Scene10", 5, 1, 1},
    {"E06Scene11", 5, 3, 1},
    {"E06Scene12", 5, 3, 1},
    {"E06Scene13", 5, 1, 1},
    // The story waits for the 15 s pull-back of the first chapter.
    {"E06Scene14", 5, 7, 15},
    {"E06Scene15", 5, 6, 1},
    {"E06Scene16", 5, 7, 1},
    {"E07Scene01", 6, 9, 18},
    {"E07Scene02", 6, 12, 3},
    {"E07Scene03", 6, 1, 2},
    {"E07Scene04", 6, 5, 10},
    {"E07Scene05", 6, 7, 2},
    {"E07Scene06", 6, 1, 2},
    {"E07Scene07", 6, 10, 2},
    // The silent draw back and the neighbours' entrance.
    {"E07Scene08", 6, 13, 12},
    {"E07Scene09", 6, 3, 10},
    // Each narration waits for a tilt of 12 s and a pause after it.
    {"E07Scene10", 6, 2, 6},
    // The views swap behind the black fade.
    {"E07Scene11", 6, 4, 6},
    {"E07Scene12", 6, 5, 4},
    // The rise, the wait for the pigeon, its flight and the two moves to the sun.
    {"E07Scene13", 6, 3, 18},
    // The closing move and the fade to black.
    {"E07Scene14", 6, 6, 5},
};
// clang-format on

enum class Mode { Touch, AutoPlay };

struct Case {
    SceneRow row;
    Mode mode;
    int language;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const SceneRow& row : kScenes) {
        for (Mode mode : {Mode::Touch, Mode::AutoPlay}) {
            for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
                all.push_back({row, mode, language});
            }
        }
    }
    return all;
}

class PlaythroughTest : public StoryStage, public ::testing::WithParamInterface<Case> {
protected:
    // The position has moved past the scene, or the story has left it (the last scene of an
    // episode ends through the end-of-episode screens, which keep the position).
    bool left(const SceneRow& row) const {
        const EpisodeManager* position = EpisodeManager::sharedManager();
        const PelkScene* current = position->currentScene();
        return position->episodeSceneIndex != group_ || position->sceneIndex != scene_ ||
               position->episodeIndex != row.episode || (current && current->hasEnded());
    }

    // The arrow of the turn that waits, if any.
    AnimationNode* waitingArrow() const {
        for (int k = 0;; ++k) {
            AnimationNode* a = arrow(k);
            if (!a) {
                return nullptr;
            }
            if (a->isVisible() && a->isRunning()) {
                return a;
            }
        }
    }

    // Where the level sprite stands, once it listens for the tap.
    std::optional<Point> listeningSprite(const char* name) const {
        const LevelLoader* level = scene()->mainLayer->loader.get();
        const LevelSprite* s = level ? level->sprite(name) : nullptr;
        if (s && s->hasTouchBeganObserver() && !s->areTouchesDisabled() && s->isVisible()) {
            const Size size = s->contentSize();
            return s->convertToWorldSpace({size.width / 2, size.height / 2});
        }
        return std::nullopt;
    }

    // What the child does now in this chapter, if anything waits for it (a chapter may have
    // several things to find, found in any order).
    const Find* waitingFind(const SceneRow& row) const {
        for (const Find& f : row.finds) {
            if (f.chapter != chapter() || done_.count(&f) || f.gesture == Gesture::Swipe) {
                continue;
            }
            switch (f.gesture) {
            case Gesture::Tap: {
                if (f.sprite) {
                    if (listeningSprite(f.sprite)) {
                        return &f;
                    }
                    break;
                }
                AnimationNode* n = node(f.node);
                if (n && n->hasTouchHandler() && (!f.section || n->currentSection() == f.section)) {
                    return &f;
                }
                break;
            }
            case Gesture::TapScreen:
                if (scene()->mainLayer->isTouchEnabled()) {
                    return &f;
                }
                break;
            case Gesture::Drag:
            case Gesture::Next:
            case Gesture::Swipe:
                return &f;
            }
        }
        return nullptr;
    }

    void perform(const Find& f) {
        switch (f.gesture) {
        case Gesture::Tap:
            if (f.sprite) {
                tapAt(*listeningSprite(f.sprite));
            } else {
                tap(*node(f.node));
            }
            break;
        case Gesture::TapScreen:
            tapAt({307, 192});
            break;
        case Gesture::Drag: {
            const Rect box = node(f.node)->boundingBox();
            const Point from =
                node(f.node)->parent()->convertToWorldSpace({box.midX(), box.midY()});
            drag(from, from + Point{200, 0}, 0.5f);
            done_.insert(&f);
            break;
        }
        case Gesture::Next:
            tapNext();
            break;
        case Gesture::Swipe:
            drag({200, 192}, {400, 192}, 0.1f);
            if (++swiped_[&f] == f.times) {
                done_.insert(&f);
            }
            break;
        }
    }

    // A swipe that the child makes now, before the voice of its chapter ends.
    const Find* waitingSwipe(const SceneRow& row) const {
        for (const Find& f : row.finds) {
            if (f.gesture == Gesture::Swipe && f.chapter == chapter() && !done_.count(&f)) {
                return &f;
            }
        }
        return nullptr;
    }
    std::map<const Find*, int> swiped_;
    // The drags and swipes already made.
    std::set<const Find*> done_;

    // A swipe that the scene's layer waits for, if any.
    const SwipeRecognizer* waitingRecognizer() const {
        const PelkScene* shown = scene();
        if (!shown || !shown->mainLayer) {
            return nullptr;
        }
        for (Node* child : shown->mainLayer->children()) {
            auto* swipe = dynamic_cast<const SwipeRecognizer*>(child);
            if (swipe && swipe->hasTarget()) {
                return swipe;
            }
        }
        return nullptr;
    }

    // The right answer of a quiz that stands on the scene, once it can be tapped.
    QuestionBubbleLayer* rightAnswer() const {
        for (Node* child : scene()->children()) {
            auto* bubble = dynamic_cast<QuestionBubbleLayer*>(child);
            if (bubble && !bubble->isQuestion && bubble->isCorrect() && !bubble->isHidden() &&
                bubble->isVisible() && bubble->runningActionCount() == 0) {
                return bubble;
            }
        }
        return nullptr;
    }

    // A blow detector of the scene waits for the microphone.
    static bool listensForBlow() { return MicBlowDetector::sharedManager()->target() != nullptr; }

    // Where the list places the scene.
    int group_ = 0;
    int scene_ = 0;
};

TEST_P(PlaythroughTest, PlaysEveryChapterToTheNextScene) {
    const Case c = GetParam();
    SceneManager::sharedManager()->autoPlay = c.mode == Mode::AutoPlay;
    ASSERT_TRUE(open(c.row.episode, c.row.key, 0, c.language));
    group_ = EpisodeManager::sharedManager()->episodeSceneIndex;
    scene_ = EpisodeManager::sharedManager()->sceneIndex;
    EXPECT_EQ(TextManager::sharedManager()->getCurrentChaptersCount(), c.row.chapters);

    int highestChapter = 0;
    float idle = 0;
    // A voice without an end callback (a quiz's question) stays the current narration once
    // it has ended.
    int endedVoice = -1;
    for (int steps = 0; steps < 2000 && !left(c.row); ++steps) {
        highestChapter = std::max(highestChapter, chapter());
        if (const Find* swipe = waitingSwipe(c.row); swipe && c.mode == Mode::Touch) {
            perform(*swipe);
            play(1.5f);  // the tear runs its course
            idle = 0;
            continue;
        }
        const int voice = AudioManager::sharedManager()->narrationId();
        if (voice != endedVoice && endVoice()) {
            endedVoice = voice;
            idle = 0;
            continue;
        }
        if (c.row.blow == Blow::WhenListening && listensForBlow()) {
            Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
            play(0.1f);
            idle = 0;
            continue;
        }
        if (AnimationNode* a = waitingArrow()) {
            ASSERT_EQ(c.mode, Mode::Touch) << "an arrow waits in auto-play";
            tap(*a);
            idle = 0;
            continue;
        }
        if (const Find* found = waitingFind(c.row)) {
            ASSERT_TRUE(c.mode == Mode::Touch || found->inAutoPlay == InAutoPlay::Yes)
                << "a thing to find waits in auto-play";
            perform(*found);
            idle = 0;
            continue;
        }
        // The paper scenes wait for swipes in auto-play too. A swipe during a tear is
        // dropped, so the stroke is repeated every half second.
        if (const SwipeRecognizer* wanted = waitingRecognizer()) {
            const Point middle{307, 192};
            const float reach = SwipeRecognizer::kMinimumDistance + 40;
            const unsigned mask = wanted->directionMask();
            const Point way = mask & kSwipeUp     ? Point{0, reach}
                              : mask & kSwipeDown ? Point{0, -reach}
                              : mask & kSwipeLeft ? Point{-reach, 0}
                                                  : Point{reach, 0};
            swipe(middle, middle + way);
            idle = 0;
        }
        if (QuestionBubbleLayer* answer = rightAnswer(); answer && c.mode == Mode::Touch) {
            const Rect box = answer->boundingBox();
            tapAt(answer->parent()->convertToWorldSpace({box.midX(), box.midY()}));
        }
        play(0.5f);
        idle += 0.5f;
        ASSERT_LE(idle, c.row.longestPause + 2)
            << c.row.key << " stands still in chapter " << chapter();
    }
    EXPECT_TRUE(left(c.row)) << c.row.key << " never ended";
    EXPECT_EQ(highestChapter, c.row.lastChapter >= 0 ? c.row.lastChapter : c.row.chapters - 1)
        << c.row.key;
}

INSTANTIATE_TEST_SUITE_P(Book, PlaythroughTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.row.key) +
                                    (info.param.mode == Mode::Touch ? "_Touch" : "_AutoPlay") +
                                    (info.param.language == PelkLanguageArabic ? "_ar" : "_en");
                         });

}  // namespace
}  // namespace mokt::test
