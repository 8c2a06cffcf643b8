// The camp fire, the talk by the tent and the pasture of episode 1 on what the playthrough
// cannot show: props that answer only once their reaction has ended, the pull-back put back
// by a chapter change, and the pasture's groups, of which only the one awaited moves on.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using CampAndPasture = StoryStage;

constexpr int kEpisode1 = 0;
// Indexes of episodeSceneIndex within the episode. The last argument of open is the zero-based
// chapter, so opening at 7 and tapping previous lands in 6.
constexpr int kCampFire = 6, kByTheTent = 7, kPasture = 8;
enum E01S07C01Node { Fire07 = 2 };
enum E01S07_02_C01Node { Jar0702 = 4 };
enum E01S08C01Node { Front1 = 0, FarTree = 2, Lawn = 3, Palm1 = 4, Bush1 = 6 };

// Matches any part of the path, so callers leave out folder and extension, but a name that begins
// another sound's name would count both. The log is not cleared here, so counts run up over a
// whole test: 1, still 1 after a tap that goes unanswered, then 2.
size_t playsOf(const AudioHost& host, const std::string& name) {
    return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
        return f.find(name) != std::string::npos;
    }));
}

TEST_F(CampAndPasture, TheFireFlaresAgainOnlyOnceItsFlareHasEnded) {
    ASSERT_TRUE(open(kEpisode1, kCampFire, 0, 1));
    AnimationNode* fire = node(Fire07);
    tap(*fire);
    EXPECT_EQ(fire->currentSection(), "Active1");
    EXPECT_EQ(playsOf(host, "E01S07C01_campFire"), 1u);
    tap(*fire);
    EXPECT_EQ(playsOf(host, "E01S07C01_campFire"), 1u) << "a tap during the flare";
    // Long enough for the flare to end; the section check below proves it before the third tap,
    // which would otherwise go unanswered like the second.
    play(3);
    ASSERT_EQ(fire->currentSection(), "Idle1");
    tap(*fire);
    EXPECT_EQ(playsOf(host, "E01S07C01_campFire"), 2u);
}

TEST_F(CampAndPasture, LeavingThePullBackPutsTheCameraAndTheBlackBack) {
    ASSERT_TRUE(open(kEpisode1, kCampFire, 0, 7));
    PelkLayer* layer = scene()->mainLayer;
    play(4);
    // Proves that the pull-back is under way; without it, a scale of 1 after the previous button
    // would show nothing.
    ASSERT_LT(layer->scale(), 1.f);
    tapPrev();
    ASSERT_EQ(chapter(), 6);
    EXPECT_EQ(layer->scale(), 1.f);
    EXPECT_EQ(layer->position(), Point{});
    // Time for a movement that outlived its chapter to show itself, since the check right after
    // the tap cannot catch one.
    play(8);
    EXPECT_EQ(layer->scale(), 1.f) << "the pull-back went on after its chapter";
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, kCampFire);
}

TEST_F(CampAndPasture, TheJarByTheTentAnswersAgainOnceItsWobbleHasEnded) {
    ASSERT_TRUE(open(kEpisode1, kByTheTent, 0, 1));
    AnimationNode* jar = node(Jar0702);
    tap(*jar);
    EXPECT_EQ(playsOf(host, "E01S01C01_pot"), 1u);
    tap(*jar);
    EXPECT_EQ(playsOf(host, "E01S01C01_pot"), 1u);
    play(3);
    // The jar's rest is told by its pause, where the fire's is told by its section.
    EXPECT_TRUE(jar->isPaused()) << "it waits on its first frame";
    tap(*jar);
    EXPECT_EQ(playsOf(host, "E01S01C01_pot"), 2u);
}

TEST_F(CampAndPasture, AfterPreviousOnlyTheGroupNowAwaitedMovesOn) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 1));
    ASSERT_TRUE(endVoice());  // the pasture is named: its members listen
    ASSERT_TRUE(node(Bush1)->hasTouchHandler());
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    ASSERT_EQ(node(Bush1)->currentSection(), "Idle1");
    // Tapped while chapter 0 still waits for the front bushes. This bush listened a moment ago in
    // chapter 1, so a handler left over from there would turn the page.
    tap(*node(Bush1));
    EXPECT_EQ(chapter(), 0) << "a bush of the pasture found the front bushes";
    ASSERT_TRUE(endVoice());
    tap(*node(Front1));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(CampAndPasture, AFoundMemberAnswersWithoutMovingOn) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 1));
    play(2);  // the front bushes have come alive and rest in their found look
    AnimationNode* bush = node(Front1);
    // The found look has its own pair of sections: a tap leads from Idle2 to Active2 and back, and
    // the chapter stays 1.
    ASSERT_EQ(bush->currentSection(), "Idle2");
    tap(*bush);
    EXPECT_EQ(bush->currentSection(), "Active2");
    EXPECT_EQ(playsOf(host, "E01S09C01_bush02"), 1u);
    EXPECT_EQ(chapter(), 1);
    play(3);
    EXPECT_EQ(bush->currentSection(), "Idle2");
}

TEST_F(CampAndPasture, NextDuringThePanStopsItWithTheCameraDown) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 0));
    PelkLayer* layer = scene()->mainLayer;
    play(3);
    // The camera must be off its resting place here, or finding it at zero after the next button
    // would prove nothing.
    ASSERT_GT(layer->position().y, 0.f);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_EQ(layer->position(), Point{});
    play(6);
    EXPECT_EQ(layer->position(), Point{});
}

TEST_F(CampAndPasture, APalmFoundFirstLeadsTheRevealAndTheLawnStaysRevealed) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 1));
    ASSERT_TRUE(endVoice());
    tap(*node(Palm1));
    ASSERT_EQ(chapter(), 2);
    EXPECT_FALSE(node(Palm1)->isPaused()) << "the palm comes alive at once";
    EXPECT_EQ(node(Lawn)->currentSection(), "Idle1") << "the list's first waits its turn";
    // The palm tapped goes first and the lawn follows after a short delay, so the lawn is checked
    // on both sides of it.
    play(0.3f);
    EXPECT_EQ(node(Lawn)->currentSection(), "Active1");
    play(3);
    tapPrev();
    ASSERT_EQ(chapter(), 1);
    EXPECT_EQ(node(Lawn)->currentSection(), "Active1") << "the revealed lawn is kept";
    EXPECT_EQ(node(FarTree)->currentSection(), "Idle1");
}

TEST_F(CampAndPasture, TheLastNarrationsWaitEndsWithItsChapter) {
    ASSERT_TRUE(open(kEpisode1, kPasture, 0, 4));
    tapPrev();  // within the wait before the last narration
    ASSERT_EQ(chapter(), 3);
    play(1);
    // Exactly one: none would mean that chapter 3 stayed silent, two that it spoke again.
    EXPECT_EQ(playsOf(host, "E01S08C01_narration03"), 1u) << "the far tree's narration said twice";
    EXPECT_EQ(playsOf(host, "E01S08C01_narration04"), 0u);
}

}  // namespace
}  // namespace mokt::test
