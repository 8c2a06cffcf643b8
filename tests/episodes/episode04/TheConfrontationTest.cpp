// Durvan's stand against Dorvek where the playthrough cannot look: the strike that hands the
// turn to Dorvek while Durvan's voice still plays, the gust that going back silences, and the
// taps out of turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

constexpr int kEpisode4 = 3;
enum Node12 { Dorvek, Durvan, Dust, Effects, Sun, Clouds };
enum Bubble12 { DurvanBubble, DorvekBubble };

using TheConfrontation = StoryStage;

// The host's id of the first sound of that name (the recorder numbers sounds from 1).
int idOf(const AudioHost& host, const std::string& name) {
    for (size_t i = 0; i < host.played.size(); ++i) {
        if (host.played[i].find(name) != std::string::npos) {
            return int(i) + 1;
        }
    }
    return -1;
}

TEST_F(TheConfrontation, TheStrikeGivesDorvekHisTurnWhileDurvanStillSpeaks) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene12", 1, 0));
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
    play(2.1f);  // his opening words
    EXPECT_GT(idOf(host, "E04S12C01_durvan_hmm"), 0);
    EXPECT_FALSE(arrow(DorvekBubble)->isVisible());
    play(5);  // the strike, the gust and the flash have played; the voice has not ended
    EXPECT_GT(idOf(host, "E04S12C01_punch"), 0);
    EXPECT_GT(idOf(host, "E04S12C01_freezyAir"), 0);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle2");
    EXPECT_TRUE(arrow(DorvekBubble)->isVisible());
    play(2);  // the camera has drawn back
    EXPECT_NEAR(scene()->mainLayer->scale(), 0.68f, 0.001f);
    tap(*node(Dorvek));
    EXPECT_EQ(chapter(), 2);
}

TEST_F(TheConfrontation, GoingBackToTheStartSilencesTheGust) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene12", 1, 0));
    play(5);
    const int gust = idOf(host, "E04S12C01_freezyAir");
    ASSERT_GT(gust, 0);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_NE(std::find(host.stopped.begin(), host.stopped.end(), gust), host.stopped.end());
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
}

TEST_F(TheConfrontation, GoingBackFromDorveksLineReplaysTheStrikeFromTheCloseFraming) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene12", 2, 0));
    EXPECT_NEAR(scene()->mainLayer->scale(), 0.68f, 0.001f);
    EXPECT_EQ(arrow(DurvanBubble)->position(), (Point{149, 300}));
    tapPrev();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1);
    EXPECT_FLOAT_EQ(scene()->mainLayer->position().y, 0);
    EXPECT_EQ(arrow(DurvanBubble)->position(), (Point{191, 292}));
    EXPECT_EQ(node(Durvan)->currentSection(), "Active1");
    tapPrev();
    EXPECT_EQ(arrow(DurvanBubble)->position(), (Point{191, 292})) << "no set-up moves it back";
}

TEST_F(TheConfrontation, DorvekAnswersATapOutOfTurnOnceAndLeavesDurvansArrow) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene12", 0, 0));
    ASSERT_TRUE(arrow(DurvanBubble)->isVisible());
    tap(*node(Dorvek));
    EXPECT_EQ(node(Dorvek)->currentSection(), "NT");
    EXPECT_FALSE(node(Dorvek)->hasTouchHandler());
    EXPECT_TRUE(arrow(DurvanBubble)->isVisible());
    EXPECT_EQ(chapter(), 0);
    play(2);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Dorvek)->hasTouchHandler());
}

TEST_F(TheConfrontation, TheLastChapterTiltsUpToTheSky) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene12", 4, 0));
    EXPECT_TRUE(node(Clouds)->isPaused() == false);
    play(11);
    EXPECT_NEAR(scene()->mainLayer->position().y, -335, 0.5f);
}

}  // namespace
}  // namespace mokt::test
