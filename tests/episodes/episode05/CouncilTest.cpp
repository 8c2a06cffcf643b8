// The night council of episode 5 on what the playthrough cannot show: Ird's entrance out of
// the black, whose late turn for Tarnol is dropped when a chapter button cuts it short (either
// way), and
// Dorvek, who answers from his other pose once he has turned to Ird.

#include <gtest/gtest.h>

#include "platform/scene/Layer.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Council = StoryStage;

constexpr int kEpisode5 = 4;
enum E05S12C01Node { Dorvek, Miskel, Tarnol, Ird };
enum E05S12C01Bubble { MiskelBubble, DorvekBubble, TarnolBubble, IrdBubble };

TEST_F(Council, IrdComesOutOfTheBlackAndTarnolGetsHisTurn) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene12", 9));
    EXPECT_FALSE(node(Ird)->isVisible());
    ASSERT_TRUE(endVoice());  // Tarnol's fourth line: the black comes down
    play(1.2f);
    EXPECT_TRUE(node(Ird)->isVisible());
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle2");
    EXPECT_FALSE(arrow(TarnolBubble)->isVisible()) << "not before the black has cleared";
    play(2.5f);
    ASSERT_TRUE(arrow(TarnolBubble)->isVisible());
    tap(*arrow(TarnolBubble));
    EXPECT_EQ(chapter(), 10);
}

TEST_F(Council, NextDuringTheBlackDropsTheLateTurn) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene12", 9));
    ASSERT_TRUE(endVoice());
    play(1.5f);  // black, and fading out
    tapNext();
    ASSERT_EQ(chapter(), 10);
    EXPECT_TRUE(node(Ird)->isVisible());
    play(4);
    EXPECT_FALSE(arrow(TarnolBubble)->isVisible());
    EXPECT_EQ(chapter(), 10);
    bool clear = true;
    for (Node* child : scene()->mainLayer->children()) {
        if (auto* black = dynamic_cast<ColorLayer*>(child)) {
            clear = clear && black->opacity() == 0;
        }
    }
    EXPECT_TRUE(clear) << "the black stays over the picture";
    ASSERT_TRUE(endVoice());  // Tarnol's last line: Ird's turn
    tap(*arrow(IrdBubble));
    EXPECT_EQ(chapter(), 11);
}

TEST_F(Council, PreviousDuringTheBlackGivesTarnolNoTurnInMiskelsLine) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene12", 9));
    ASSERT_TRUE(endVoice());
    play(1.5f);
    tapPrev();
    ASSERT_EQ(chapter(), 8);
    EXPECT_FALSE(node(Ird)->isVisible());
    play(4);  // Miskel still speaks
    EXPECT_FALSE(arrow(TarnolBubble)->isVisible()) << "the entrance's turn came in another chapter";
    ASSERT_TRUE(endVoice());
    EXPECT_TRUE(arrow(TarnolBubble)->isVisible());
}

TEST_F(Council, DorvekTurnedToIrdAnswersFromHisOtherPose) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene12", 10));
    ASSERT_EQ(node(Dorvek)->currentSection(), "Idle2");
    tap(*node(Dorvek));
    EXPECT_EQ(node(Dorvek)->currentSection(), "NT2");
    play(2);
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle2");
    EXPECT_EQ(chapter(), 10);
}

}  // namespace
}  // namespace mokt::test
