// The royal court of episode 5 on what the playthrough cannot show: the guard's arrow, put
// away at the end of its chapter like every other, the crowd that falls silent after the first
// chapter, the queen's pose across chapters, and the guard's knock when tapped out of turn.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Court = StoryStage;

constexpr int kEpisode5 = 4;
enum E05S13C01Node { Ird, Box, Guard1, Guard2, Lesmar, Corvath, Preast, Queen };
enum E05S13C01Bubble { IrdBubble, Guard1Bubble, LesmarBubble, CorvathBubble, PreastBubble };

size_t playsOf(const AudioHost& host, const std::string& name) {
    return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
        return f.find(name) != std::string::npos;
    }));
}

TEST_F(Court, TheGuardsArrowGoesAwayWithItsChapter) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene13", 0));
    play(16);  // the tilt and the zoom
    AnimationNode* guardArrow = arrow(Guard1Bubble);
    ASSERT_TRUE(guardArrow->isVisible());
    EXPECT_EQ(scene()->mainLayer->touchedNode.get(), guardArrow);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FALSE(guardArrow->isVisible());
    EXPECT_FALSE(guardArrow->hasTouchHandler()) << "its place would answer a later tap";
}

TEST_F(Court, TheCrowdFallsSilentAfterTheFirstChapter) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene13", 0));
    ASSERT_EQ(playsOf(host, "E05S13C01_crowds"), 1u);
    const size_t stops = host.stopped.size();
    tapNext();
    EXPECT_GT(host.stopped.size(), stops);
}

TEST_F(Court, TheQueenKeepsHerPoseAcrossChapters) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene13", 3));
    tap(*node(Queen));
    EXPECT_EQ(node(Queen)->currentSection(), "Active1");
    play(2);
    ASSERT_EQ(node(Queen)->currentSection(), "Idle2");
    tapNext();
    EXPECT_EQ(node(Queen)->currentSection(), "Idle2");
    tapPrev();
    tapPrev();
    EXPECT_EQ(node(Queen)->currentSection(), "Idle2");
}

TEST_F(Court, OutOfTurnTheGuardKnocksHisStaff) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene13", 2));
    tap(*node(Guard1));
    EXPECT_EQ(node(Guard1)->currentSection(), "Active1");
    EXPECT_EQ(playsOf(host, "E05S13C01_guardhitGround"), 1u);
    EXPECT_EQ(chapter(), 2);
}

TEST_F(Court, TheGuardsAnnouncementLeadsThroughIrdsBowToTheKing) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene13", 1));
    EXPECT_EQ(node(Guard1)->currentSection(), "Active2");
    endVoice();
    EXPECT_EQ(chapter(), 1) << "the announcement calls nobody";
    play(8);
    ASSERT_TRUE(arrow(CorvathBubble)->isVisible());
    tap(*node(Corvath));
    EXPECT_EQ(chapter(), 2);
}

}  // namespace
}  // namespace mokt::test
