// Yavel and the coughing men: the coin of a tap out of turn, and the pull-in of the first
// chapter when it is played again.

#include <gtest/gtest.h>

#include "platform/core/Chance.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using CoughingMen = StoryStage;

constexpr int kEpisode1 = 0, kCoughingMen = 4;
enum E01S05C01Node { Yavel, Man01, Man02 };

TEST_F(CoughingMen, AManTappedOutOfTurnGroansOrCoughsByTheCoin) {
    ASSERT_TRUE(open(kEpisode1, kCoughingMen, 0, 1));  // the narration plays: nobody's turn
    Chance::shared().script({1});
    tap(*node(Man01));
    EXPECT_EQ(node(Man01)->currentSection(), "NT2");
    EXPECT_NE(host.played.back().find("E01S05C01_manAhh"), std::string::npos);
    Chance::shared().script({0});
    tap(*node(Man02));
    EXPECT_EQ(node(Man02)->currentSection(), "NT1");
    EXPECT_NE(host.played.back().find("E01S05C01_manCough02"), std::string::npos);
    EXPECT_EQ(chapter(), 1);
    const size_t sounds = host.played.size();
    tap(*node(Man02));  // still coughing: not listening
    EXPECT_EQ(host.played.size(), sounds);
}

TEST_F(CoughingMen, OnlyTheSpeakerWhoseTurnItIsMovesTheStoryOn) {
    ASSERT_TRUE(open(kEpisode1, kCoughingMen, 0, 1));
    ASSERT_TRUE(endVoice());  // the first man's turn
    Chance::shared().script({0});
    tap(*node(Yavel));
    EXPECT_EQ(chapter(), 1);
    EXPECT_EQ(node(Yavel)->currentSection(), "NT1");
    tap(*node(Man01));
    EXPECT_EQ(chapter(), 2);
}

TEST_F(CoughingMen, PlayingTheFirstChapterAgainLowersTheLayerOnceMore) {
    ASSERT_TRUE(open(kEpisode1, kCoughingMen, 0, 0));
    PelkLayer* layer = scene()->mainLayer;
    EXPECT_NEAR(layer->scale(), 0.668f, 0.01f);
    play(6);  // the pull-in has ended
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().y, 0);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_NEAR(layer->scale(), 0.668f, 0.01f);
    EXPECT_NEAR(layer->position().y, -10, 0.5f) << "ten points below the end of the pull-in";
}

}  // namespace
}  // namespace mokt::test
