// The first chapter of a story scene starts 0.1 s after the entering fade, and only if it still
// stands then: a chapter button pressed in that tenth of a second has started another chapter
// already, which must not start a second time.

#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// Wendrik's pasture, group 3 of episode 2: one narration a chapter, and no turn.
constexpr int kEpisode2 = 1, kPasture = 3;
constexpr const char* kVoices[] = {"E02S04C01_narration00a_en.mp3",
                                   "E02S04C01_narration01a_en.mp3"};

class ChapterStartTest : public StoryStage {
protected:
    // Enters the scene and stops on the frame on which its entering fade has ended.
    PelkScene* arrive(int chapter) {
        SceneManager::sharedManager()->setLanguage(PelkLanguageEnglish);
        EpisodeManager::sharedManager()->goToEpisode(kEpisode2, kPasture, 0, chapter);
        for (int frame = 0; frame < 60 * 10; ++frame) {
            step();
            PelkScene* shown = scene();
            if (shown && shown->isShown() && Director::shared().runningScene() == shown) {
                return shown;
            }
        }
        ADD_FAILURE() << "the pasture did not come on stage";
        return nullptr;
    }
};

TEST_F(ChapterStartTest, AChapterButtonBeforeTheFirstStartStartsItsChapterOnce) {
    const struct {
        int entered;
        bool next;
        int reached;
    } cases[] = {{0, true, 1}, {1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next ? "next" : "previous");
        host.played.clear();
        ASSERT_TRUE(arrive(c.entered));
        c.next ? tapNext() : tapPrev();
        play(1);
        EXPECT_EQ(chapter(), c.reached);
        EXPECT_EQ(host.timesPlayed(kVoices[c.reached]), 1u);
        EXPECT_EQ(host.timesPlayed(kVoices[c.entered]), 0u) << "the chapter left before it began";
    }
}

TEST_F(ChapterStartTest, TheFirstChapterStartsOnceWhenNobodyTaps) {
    ASSERT_TRUE(arrive(0));
    EXPECT_EQ(host.timesPlayed(kVoices[0]), 0u) << "not before the tenth of a second";
    play(1);
    EXPECT_EQ(host.timesPlayed(kVoices[0]), 1u);
    EXPECT_EQ(chapter(), 0);
}

}  // namespace
}  // namespace mokt::test
