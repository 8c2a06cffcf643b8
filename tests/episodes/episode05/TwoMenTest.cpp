// The two men by the window, where the playthrough cannot look: the camera's descent that
// ends the first chapter after a time set by the language, and that dies with its chapter.

#include <gtest/gtest.h>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05TwoMen = StoryStage;

constexpr int kEpisode5 = 4;

struct Descent {
    int language;
    float seconds;
};

TEST_F(E05TwoMen, TheDescentLastsByLanguageWhateverTheNarration) {
    for (const Descent d : {Descent{0, 15}, Descent{1, 25}, Descent{2, 25}}) {
        if (d.language == PelkLanguageNotSet) {
            SceneManager::sharedManager()->setLanguageCode("");  // nobody has chosen yet
        }
        ASSERT_TRUE(open(kEpisode5, "E05Scene03", 0, d.language));
        EXPECT_NEAR(scene()->mainLayer->position().y, -570, 5);
        endVoice();  // the narration's end moves nothing
        play(d.seconds - 1.5f);
        EXPECT_EQ(chapter(), 0) << d.language;
        play(1.5f);
        EXPECT_EQ(chapter(), 1) << d.language;
        EXPECT_NEAR(scene()->mainLayer->position().y, 0, 0.5f);
    }
}

TEST_F(E05TwoMen, TheDescentCutShortMovesNothingLater) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene03", 0, 0));
    play(3);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    ASSERT_TRUE(arrow(0)->isVisible());
    play(20);
    EXPECT_EQ(chapter(), 1) << "the descent's end moved the story on";
    EXPECT_NEAR(scene()->mainLayer->position().y, 0, 0.5f);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_NEAR(scene()->mainLayer->position().y, -570, 5) << "the descent starts again";
}

}  // namespace
}  // namespace mokt::test
