// Episode 7's camp where the playthrough cannot look: the children's voice after Quen's first
// line, named by language and heard without a bubble, whose end gives Quen the turn; Sorn, who
// never has the turn; the framings of the drop's end and of the talk after it.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode07Camp = StoryStage;

// Opens the first scene of the seventh episode at several chapters and checks who speaks, who may
// be tapped and how the layer is framed. endVoice() ends the line being spoken, which starts the
// next voice or shows the arrow of whoever has the turn. A tap on that figure moves the chapter
// on, while taps on others only play their refusal. The order of these calls matters, as each
// check holds only for the voice that is current.
constexpr int kEpisode7 = 6;
constexpr int kKidsChapter = 1;
enum CampNode { Telo, Quen, Bird, Ludra, Jar, Sorn };
// Indexes for arrow(), not node ids: Ludra is node 3 but bubble 2, and Sorn has none here.
enum Bubble { TeloBubble, QuenBubble, LudraBubble };

// False for an empty list. Matching the end of the path keeps the two languages apart:
// "/E07S01C01_kids.mp3" does not match a path ending in "_kids_en.mp3".
bool playedFile(const std::vector<std::string>& played, const std::string& file) {
    return std::any_of(played.begin(), played.end(),
                       [&](const std::string& p) { return p.ends_with(file); });
}

TEST_F(Episode07Camp, TheChildrenAnswerQuenTogetherInTheLanguageOfTheBook) {
    struct Case {
        int language;
        const char* file;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, "/E07S01C01_kids_en.mp3"},
                          Case{PelkLanguageArabic, "/E07S01C01_kids.mp3"}}) {
        host.played.clear();
        ASSERT_TRUE(open(kEpisode7, "E07Scene01", kKidsChapter, c.language));
        EXPECT_EQ(node(Quen)->currentSection(), "Active1");
        EXPECT_FALSE(playedFile(host.played, c.file)) << "Quen speaks first";
        ASSERT_TRUE(endVoice());  // Quen's line
        EXPECT_TRUE(playedFile(host.played, c.file)) << c.file;
        EXPECT_EQ(node(Sorn)->currentSection(), "Active1");
        EXPECT_EQ(node(Ludra)->currentSection(), "Active1");
        EXPECT_EQ(node(Telo)->currentSection(), "Active3");
        // All three lose their touch handlers while the shared voice plays, so no tap can break
        // into their sections.
        for (int id : {Sorn, Ludra, Telo}) {
            EXPECT_FALSE(node(id)->hasTouchHandler()) << id << " speaks";
        }
        EXPECT_FALSE(arrow(QuenBubble)->isVisible());
        ASSERT_TRUE(endVoice());  // the children's voice
        EXPECT_TRUE(arrow(QuenBubble)->isVisible()) << "Quen's turn follows the voice";
        tap(*node(Quen));
        EXPECT_EQ(chapter(), kKidsChapter + 1);
    }
}

TEST_F(Episode07Camp, SornNeverHasTheTurnAndAlwaysSaysNotNow) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene01", 2, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(arrow(TeloBubble)->isVisible());
    play(8);  // the line's section has ended
    tap(*node(Sorn));
    EXPECT_EQ(node(Sorn)->currentSection(), "NT1");
    EXPECT_FALSE(node(Sorn)->hasTouchHandler()) << "until his section ends";
    EXPECT_TRUE(arrow(TeloBubble)->isVisible()) << "the speaker's arrow stays";
    tap(*node(Quen));
    EXPECT_EQ(node(Quen)->currentSection(), "NT1");
    // Two refused taps, Sorn's and Quen's, have left the chapter alone; only Telo, whose arrow
    // shows, moves it to 3.
    EXPECT_EQ(chapter(), 2);
    tap(*node(Telo));
    EXPECT_EQ(chapter(), 3);
}

TEST_F(Episode07Camp, TheDropEndsWhereTheSecondChapterStandsAndTheTalkKeepsIt) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene01", 1, PelkLanguageEnglish));
    // Stays usable across tapPrev(), which changes the chapter within the same scene. The later
    // open() builds the scene anew, so the last checks fetch the layer again.
    Node* layer = scene()->mainLayer.get();
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().y, -1182) << "where the drop ends";
    // Going back restores the framing the drop starts from. Playing it through must then arrive,
    // by animation, at the scale of 1 and height of -1182 that chapter 1 set directly: a move of
    // -432 from -750.
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_NEAR(layer->scale(), 0.668f, 1e-4f);
    EXPECT_FLOAT_EQ(layer->position().y, -750);
    play(18);  // the drop and the zoom
    EXPECT_NEAR(layer->scale(), 1, 1e-4f);
    EXPECT_NEAR(layer->position().y, -1182, 0.01f);
    EXPECT_TRUE(arrow(QuenBubble)->isVisible()) << "Quen's turn when the zoom has ended";
    ASSERT_TRUE(open(kEpisode7, "E07Scene01", 3, PelkLanguageEnglish));
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
    EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, -1182) << "the talk keeps the camp framed";
}

}  // namespace
}  // namespace mokt::test
