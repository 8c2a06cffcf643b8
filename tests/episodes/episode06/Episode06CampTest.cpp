// Episode 6's camp where the playthrough cannot look: the voice that Sorn and Ludra speak
// together, named by language and heard without a bubble, whose end gives Quen the turn only
// while its chapter lasts; Quen's "not now" by how he stands; the drop replayed.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode06Camp = StoryStage;

constexpr int kEpisode6 = 5;
constexpr int kDuetChapter = 2;
enum CampNode { Telo, Quen, Bird, Ludra, Jar, Sorn };
enum Bubble { TeloBubble, QuenBubble, SornBubble, LudraBubble };

bool playedFile(const std::vector<std::string>& played, const std::string& file) {
    return std::any_of(played.begin(), played.end(),
                       [&](const std::string& p) { return p.ends_with(file); });
}

TEST_F(Episode06Camp, SornAndLudraSpeakTogetherInTheLanguageOfTheBook) {
    struct Case {
        int language;
        const char* file;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, "/E06S01C01_sornandludra_en.mp3"},
                          Case{PelkLanguageArabic, "/E06S01C01_sornandludra.mp3"}}) {
        host.played.clear();
        ASSERT_TRUE(open(kEpisode6, "E06Scene01", kDuetChapter, c.language));
        EXPECT_TRUE(playedFile(host.played, c.file)) << c.file;
        EXPECT_EQ(node(Sorn)->currentSection(), "Active1");
        EXPECT_EQ(node(Ludra)->currentSection(), "Active1");
        EXPECT_FALSE(node(Sorn)->hasTouchHandler()) << "she speaks";
        EXPECT_FALSE(arrow(QuenBubble)->isVisible());
        ASSERT_TRUE(endVoice());
        EXPECT_TRUE(arrow(QuenBubble)->isVisible()) << "Quen's turn follows the voice";
        tap(*node(Quen));
        EXPECT_EQ(chapter(), kDuetChapter + 1);
    }
}

TEST_F(Episode06Camp, TheNextButtonDuringTheVoiceGivesNoTurnLater) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene01", kDuetChapter, PelkLanguageEnglish));
    tapNext();
    ASSERT_EQ(chapter(), kDuetChapter + 1);
    play(1);
    endVoice();  // Quen's own line of the next chapter
    play(1);
    EXPECT_FALSE(arrow(QuenBubble)->isVisible());
    EXPECT_TRUE(arrow(LudraBubble)->isVisible()) << "Quen's line hands the turn to Ludra";
}

TEST_F(Episode06Camp, QuenOutOfTurnSaysNotNowByHowHeStands) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene01", 6, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(arrow(TeloBubble)->isVisible());
    play(8);  // his line's section has ended
    tap(*node(Quen));
    EXPECT_EQ(node(Quen)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(TeloBubble)->isVisible()) << "the speaker's arrow stays";
    tap(*node(Telo));
    EXPECT_EQ(chapter(), 7);
    // Telo speaks and Quen answers "not now" by himself.
    EXPECT_EQ(node(Telo)->currentSection(), "ACtive1");
    EXPECT_EQ(node(Quen)->currentSection(), "NT1");
}

TEST_F(Episode06Camp, BackToTheFirstChapterTheDropStartsAgainFromTheSky) {
    ASSERT_TRUE(open(kEpisode6, "E06Scene01", 1, PelkLanguageEnglish));
    Node* layer = scene()->mainLayer.get();
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().y, -1182) << "where the drop ends";
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_NEAR(layer->scale(), 0.668f, 1e-4f);
    EXPECT_FLOAT_EQ(layer->position().y, -750);
    play(18);  // the drop and the zoom
    EXPECT_NEAR(layer->scale(), 1, 1e-4f);
    EXPECT_NEAR(layer->position().y, -750 - 432, 0.01f);
    EXPECT_TRUE(arrow(QuenBubble)->isVisible()) << "Quen's turn when the zoom has ended";
}

}  // namespace
}  // namespace mokt::test
