// Every scene of the book plays from its first chapter to the next scene: by touch (each turn's
// arrow tapped, each voice ended) and in auto-play, in English and in Arabic. A new scene adds
// its row.

#include <gtest/gtest.h>

#include <optional>
#include <span>

#include "platform/animation/AnimationNode.h"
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

// A node that the child taps in a chapter where no arrow shows the way (a thing to find), or a
// sprite of the level, named.
struct Find {
    int chapter;
    int node;
    const char* sprite = nullptr;
};

struct SceneRow {
    const char* key;
    int episode;  // zero-based; the episode's list places the scene in its group
    int chapters;
    // Longest wait without a voice or a turn, such as a camera move.
    float longestPause;
    // The taps that move the story on where no arrow waits.
    std::span<const Find> finds = {};
};

// The pasture: a front bush, then a bush of the pasture, then the far tree.
constexpr Find kPastureFinds[] = {{0, 0}, {1, 6}, {2, 2}};
// The flood: the sanctuary, once its narration has been read.
constexpr Find kFloodFinds[] = {{1, -1, "touchObject"}};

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
    {"E03Scene01", 2, 4, 18},
    {"E03Scene02", 2, 1, 1},
    {"E03Scene03", 2, 13, 4},
    {"E03Scene04", 2, 1, 1},
    {"E03Scene05", 2, 5, 11, kFloodFinds},
    {"E06Scene01", 5, 10, 18},
    {"E06Scene02", 5, 1, 2},
    {"E06Scene03", 5, 4, 2},
    // A cut scene: both animations' two parts, without a voice.
    {"E06Scene04", 5, 1, 8},
    {"E06Scene05", 5, 1, 2},
    {"E06Scene06", 5, 1, 2},
    {"E06Scene07", 5, 6, 2},
    // The silent draw back and the neighbours' entrance.
    {"E07Scene08", 6, 13, 12},
    {"E07Scene09", 6, 3, 10},
    // Each narration waits for a tilt of 12 s and a pause after it.
    {"E07Scene10", 6, 2, 18},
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

    // The thing to find of this chapter, once it listens for the tap.
    AnimationNode* waitingFind(const SceneRow& row) const {
        for (const Find& f : row.finds) {
            if (f.chapter == chapter() && !f.sprite) {
                AnimationNode* n = node(f.node);
                return n && n->hasTouchHandler() ? n : nullptr;
            }
        }
        return nullptr;
    }
    // Where the level sprite to find of this chapter stands, once it listens for the tap.
    std::optional<Point> waitingSprite(const SceneRow& row) const {
        for (const Find& f : row.finds) {
            if (f.chapter != chapter() || !f.sprite) {
                continue;
            }
            const LevelLoader* level = scene()->mainLayer->loader.get();
            const LevelSprite* s = level ? level->sprite(f.sprite) : nullptr;
            if (s && s->hasTouchBeganObserver() && !s->areTouchesDisabled() && s->isVisible()) {
                const Size size = s->contentSize();
                return s->convertToWorldSpace({size.width / 2, size.height / 2});
            }
        }
        return std::nullopt;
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
        const int voice = AudioManager::sharedManager()->narrationId();
        if (voice != endedVoice && endVoice()) {
            endedVoice = voice;
            idle = 0;
            continue;
        }
        if (AnimationNode* a = waitingArrow()) {
            ASSERT_EQ(c.mode, Mode::Touch) << "an arrow waits in auto-play";
            tap(*a);
            idle = 0;
            continue;
        }
        if (AnimationNode* found = waitingFind(c.row)) {
            ASSERT_EQ(c.mode, Mode::Touch) << "a thing to find waits in auto-play";
            tap(*found);
            idle = 0;
            continue;
        }
        if (const std::optional<Point> found = waitingSprite(c.row)) {
            ASSERT_EQ(c.mode, Mode::Touch) << "a thing to find waits in auto-play";
            tapAt(*found);
            idle = 0;
            continue;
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
    EXPECT_EQ(highestChapter, c.row.chapters - 1) << c.row.key;
}

INSTANTIATE_TEST_SUITE_P(Book, PlaythroughTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.row.key) +
                                    (info.param.mode == Mode::Touch ? "_Touch" : "_AutoPlay") +
                                    (info.param.language == PelkLanguageArabic ? "_ar" : "_en");
                         });

}  // namespace
}  // namespace mokt::test
