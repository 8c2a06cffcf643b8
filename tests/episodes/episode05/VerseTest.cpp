// The verse under the sky, where the playthrough cannot look: the camera's pace by language,
// the framing a chapter entered directly starts from, the panel that is recited, fades and
// hands over to the narration, and a recitation whose end comes after the story went back.

#include <gtest/gtest.h>

#include <cmath>

#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05Verse = StoryStage;

constexpr int kEpisode5 = 4;
enum Node { Aya, Dust };

TEST_F(E05Verse, TheZoomAndTheTiltTakeTheirTimeByLanguage) {
    struct Case {
        int language;
        float zoom;
        float tilt;
    };
    for (const Case c : {Case{0, 16, 8}, Case{1, 24, 9}, Case{2, 24, 9}}) {
        if (c.language == PelkLanguageNotSet) {
            SceneManager::sharedManager()->setLanguageCode("");
        }
        ASSERT_TRUE(open(kEpisode5, "E05Scene07", 0, c.language));
        play(c.zoom - 1.5f);
        EXPECT_LT(scene()->mainLayer->scale(), 1) << c.language;
        play(2);
        EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1) << c.language;

        ASSERT_TRUE(open(kEpisode5, "E05Scene07", 1, c.language));
        play(c.tilt - 1);
        EXPECT_GT(scene()->mainLayer->position().y, -380) << c.language;
        play(1.5f);
        EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, -380) << c.language;
    }
}

TEST_F(E05Verse, TheSecondChapterStartsWhereTheZoomEnds) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene07", 1, 0));
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
    EXPECT_FALSE(node(Aya)->isVisible());
    ASSERT_TRUE(endVoice());
    play(3.5f);
    EXPECT_EQ(chapter(), 1);
    play(1);
    EXPECT_EQ(chapter(), 2) << "4 s after the narration";
}

TEST_F(E05Verse, ThePanelIsRecitedFadesAndTheNarrationEndsTheScene) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene07", 2, 0));
    const int group = EpisodeManager::sharedManager()->episodeSceneIndex;
    EXPECT_TRUE(node(Aya)->isVisible());
    EXPECT_EQ(node(Aya)->currentSection(), "Active1");
    play(2);
    EXPECT_EQ(node(Aya)->currentSection(), "Idle1");
    ASSERT_TRUE(endVoice());  // the recitation
    EXPECT_EQ(node(Aya)->currentSection(), "Active2");
    play(2);
    ASSERT_TRUE(endVoice());  // the closing narration
    play(1);
    EXPECT_TRUE(!scene() || scene()->hasEnded() ||
                EpisodeManager::sharedManager()->episodeSceneIndex != group)
        << "the story went on past the verse";
}

TEST_F(E05Verse, ARecitationEndingAfterTheStoryWentBackMovesNothing) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene07", 2, 0));
    play(1);
    tapPrev();
    ASSERT_EQ(chapter(), 1);
    endVoice();  // whatever voice plays now ends
    play(3);
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(node(Aya)->isVisible());
}

}  // namespace
}  // namespace mokt::test
