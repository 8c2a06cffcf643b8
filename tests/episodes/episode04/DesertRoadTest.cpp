// The desert road of the fourth episode (the two men, the whipping and the council in the
// dust) where the playthrough cannot look.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/actions/Shake.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using DesertRoad = StoryStage;

// Episode indices count from zero, so 3 opens the fourth episode.
constexpr int kEpisode4 = 3;

// How often a sound was asked for.
long timesPlayed(const AudioHost& host, const std::string& name) {
    // Matches by substring, so a name also counts every longer file name that contains it. The
    // totals run from the start of the test, and a sound asked for twice counts twice.
    return std::count_if(host.played.begin(), host.played.end(), [&](const std::string& path) {
        return path.find(name) != std::string::npos;
    });
}

TEST_F(DesertRoad, GoingBackToTheFirstChapterKeepsOneDesertWind) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene07", 0, 0));
    EXPECT_EQ(timesPlayed(host, "E03S06C01_bgEffect01_DesertBG"), 1);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    // Gives a wind started late by the step back time to show up as a second request.
    play(1);
    EXPECT_EQ(timesPlayed(host, "E03S06C01_bgEffect01_DesertBG"), 1);
}

TEST_F(DesertRoad, AManWavesOnceATap) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene07", 0, 0));
    // Node ids belong to one scene, so this one stays local to the test.
    enum { Man1 = 2 };
    tap(*node(Man1));
    EXPECT_EQ(node(Man1)->currentSection(), "Active1");
    EXPECT_FALSE(node(Man1)->hasTouchHandler());
    play(3);
    EXPECT_EQ(node(Man1)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Man1)->hasTouchHandler());
    EXPECT_EQ(chapter(), 0) << "a man's tap does not move the story on";
}

// Hesk is node 0; the explicit 4 skips the nodes between, which these tests never touch.
enum WhippingNode { Hesk, Pemrick = 4 };

// Counts the device's vibrations while it lives.
struct Vibrations {
    // The vibrator hook is static and the lambda holds this object's address, so the destructor
    // must put an empty hook back before the counter dies. Otherwise a later shake would write
    // through a dangling pointer.
    Vibrations() {
        Shake::setVibrator([this] { ++count; });
    }
    ~Vibrations() { Shake::setVibrator({}); }
    int count = 0;
};

TEST_F(DesertRoad, TheFirstWhippingStrikesThreeTimesAndVibratesOnce) {
    // Declared before the scene opens, so that a vibration during opening is counted too.
    Vibrations vibrations;
    ASSERT_TRUE(open(kEpisode4, "E04Scene08", 2, 0));
    EXPECT_FLOAT_EQ(scene()->mainLayer->scale(), 1) << "the end framing of the glide at once";
    play(10);  // the line's voice has not ended: the whipping runs to its end
    EXPECT_EQ(timesPlayed(host, "E04S08C01_whip"), 3);
    EXPECT_EQ(timesPlayed(host, "E04S08C01_hesk_hurt"), 3);
    EXPECT_EQ(vibrations.count, 1);
    EXPECT_EQ(node(Pemrick)->currentSection(), "Idle1");
    EXPECT_TRUE(node(Pemrick)->hasTouchHandler());
    EXPECT_EQ(node(Hesk)->currentSection(), "Idle1");
    EXPECT_EQ(scene()->mainLayer->position(), (Point{0, 0}))
        << "the shakes leave the picture in place";
}

TEST_F(DesertRoad, TheSecondWhippingStrikesOnceWithoutVibrating) {
    Vibrations vibrations;
    ASSERT_TRUE(open(kEpisode4, "E04Scene08", 4, 0));
    // One strike gives one whip and one cry; the count of zero vibrations separates this whipping
    // from the one in chapter 2.
    play(6);
    EXPECT_EQ(timesPlayed(host, "E04S08C01_whip"), 1);
    EXPECT_EQ(timesPlayed(host, "E04S08C01_hesk_hurt"), 1);
    EXPECT_EQ(vibrations.count, 0);
}

TEST_F(DesertRoad, MovingOnEndsTheWhippingAtTheNextChapter) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene08", 2, 0));
    play(1.2f);  // the first crack has come
    ASSERT_EQ(timesPlayed(host, "E04S08C01_whip"), 1);
    tapNext();
    ASSERT_EQ(chapter(), 3);
    // If the whipping ran on, its second and third cracks would raise the count from 1 towards 3.
    play(8);
    EXPECT_EQ(timesPlayed(host, "E04S08C01_whip"), 1);
    EXPECT_EQ(node(Pemrick)->currentSection(), "Idle1");
}

TEST_F(DesertRoad, HeskFlinchesAtATapDuringTheWhipping) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene08", 2, 0));
    tap(*node(Hesk));
    EXPECT_EQ(node(Hesk)->currentSection(), "Active1");
    EXPECT_EQ(chapter(), 2);
}

// Unscoped enumerators share the namespace, so Pemrick needs a second name here: he is node 4 in
// the whipping scene and node 5 in this one.
enum CouncilNode { Dorvek, Miskel, Clouds, Dust, Men, CouncilPemrick };
// These index arrow(), not node(): Pemrick's arrow is 2 while his node is 5.
enum CouncilBubble { DorvekBubble, MiskelBubble, PemrickBubble };

TEST_F(DesertRoad, MiskelIgnoresTapsUntilHeHasArrivedAndThenTakesHisTurn) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene09", 6, 0));
    ASSERT_TRUE(endVoice());  // Pemrick's line sends Miskel in
    ASSERT_EQ(node(Miskel)->currentSection(), "Active1");
    EXPECT_EQ(timesPlayed(host, "E04S09C01_miskel_walk"), 1);
    play(2);  // well on his way
    // Tapped in mid-walk, he must stay in "Active1"; his turn opens only once he rests in "Idle1",
    // within the next two seconds.
    tap(*node(Miskel));
    EXPECT_EQ(node(Miskel)->currentSection(), "Active1") << "the tap cut his walk short";
    play(2);
    EXPECT_EQ(node(Miskel)->currentSection(), "Idle1");
    EXPECT_TRUE(arrow(MiskelBubble)->isVisible()) << "his turn follows his walk";
    tap(*node(Miskel));
    EXPECT_EQ(chapter(), 7);
}

TEST_F(DesertRoad, GoingBackToTheCouncilsStartKeepsOneWindAndOneDesert) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene09", 0, 0));
    tapNext();
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    play(1);
    EXPECT_EQ(timesPlayed(host, "E03S06C01_bgEffect01_DesertBG"), 1);
    EXPECT_EQ(timesPlayed(host, "E04S09C01_windall"), 1);
}

TEST_F(DesertRoad, EveryPassOfTheDustBringsTheWindBackFromItsStart) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene09", 0, 0));
    // Stops made while opening are left out, so the difference below counts just those during the
    // pass.
    const size_t before = host.stopped.size();
    // Long enough for one pass to end but not two: the opening wind plus one restart makes 2
    // requests.
    play(13);  // one pass of the dust
    EXPECT_EQ(timesPlayed(host, "E04S09C01_windall"), 2);
    EXPECT_EQ(host.stopped.size(), before + 1) << "the first wind stops for the new one";
}

TEST_F(DesertRoad, PemrickAnswersAnOutOfTurnTapByHisIdle) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene09", 0, 0));
    tap(*node(CouncilPemrick));
    EXPECT_EQ(node(CouncilPemrick)->currentSection(), "NT1");
    EXPECT_TRUE(arrow(DorvekBubble)->isVisible()) << "the speaker's arrow stays up";
    // Opened again at a chapter where he rests in "Idle2": the refusal follows the idle, "NT1"
    // before and "NT2" now, and then returns him to that same idle.
    ASSERT_TRUE(open(kEpisode4, "E04Scene09", 8, 0));
    ASSERT_EQ(node(CouncilPemrick)->currentSection(), "Idle2");
    tap(*node(CouncilPemrick));
    EXPECT_EQ(node(CouncilPemrick)->currentSection(), "NT2");
    play(2);
    EXPECT_EQ(node(CouncilPemrick)->currentSection(), "Idle2");
}

}  // namespace
}  // namespace mokt::test
