// The far landscape and the dust that the child blows away, where the playthrough cannot
// look: the zoom that outlives its chapter, and the blows that count only where they should.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bridge/HostCallbacks.h"
#include "bridge/MicBlowDetector.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// Drives the zoom scene and the dust scene by opening one at a chapter, injecting blows through
// the host's entry point, advancing time with play, and then reading sections, arrows, the chapter
// and the sounds sent to the host. Whether a blow can count shows in the detector's target, which
// lives in a singleton and so is shared by successive scenes. Timing matters: the dust takes no
// blow while it answers one, so a test must let about 2 s pass before the next blow can count.
constexpr int kEpisode4 = 3;
// The values are the indices given to node(), from Dust 0 to BlowHint 6, so their order must
// follow the scene's nodes.
enum DustNode { Dust, Durvan1, Durvan2, Durvan3, Woman, DustCover, BlowHint };
enum DustBubble { WomanBubble, DurvanBubble };

class DustAndMicrophone : public StoryStage {
protected:
    // The host hears the child blow once; the blow reaches the story on the next frame.
    void blow() {
        // Called as a plain function without a Java environment, so the entry point has to work
        // without touching either argument.
        Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
        play(0.05f);
    }
    static bool listening() { return MicBlowDetector::sharedManager()->target() != nullptr; }
    long blowSounds() const {
        // Counts over everything the host has played so far, so an expected number covers the
        // whole test and not just the latest blow.
        return std::count_if(host.played.begin(), host.played.end(), [](const std::string& p) {
            return p.find("E04S11C01_blow") != std::string::npos;
        });
    }
    std::string cover() const { return node(DustCover)->currentSection(); }
};

TEST_F(DustAndMicrophone, TheFarLandscapeGoesOnZoomingAfterItsNarration) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene10", 0, 0));
    PelkLayer* layer = scene()->mainLayer;
    EXPECT_NEAR(layer->scale(), 0.5f, 0.01f);
    // After 20 s the scale must be between the two bounds, which leaves it room to grow in the 10
    // s that follow.
    play(20);
    const float halfway = layer->scale();
    EXPECT_GT(halfway, 0.55f);
    EXPECT_LT(halfway, 0.95f);
    play(10);
    EXPECT_GT(layer->scale(), halfway);
}

TEST_F(DustAndMicrophone, EachStageTakesOneBlowAndTheThirdStartsTheNarration) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 0, 0));
    ASSERT_TRUE(listening());
    EXPECT_TRUE(node(BlowHint)->isVisible());
    blow();
    EXPECT_EQ(cover(), "Active1");
    EXPECT_FALSE(node(BlowHint)->isVisible());
    EXPECT_FALSE(listening());
    blow();  // during the answer
    EXPECT_EQ(cover(), "Active1");
    // Two seconds cover the answer; the cover then rests in the next idle section and the detector
    // gets its target back.
    play(2);
    EXPECT_EQ(cover(), "Idle2");
    ASSERT_TRUE(listening());
    blow();
    EXPECT_EQ(cover(), "Active2");
    play(2);
    EXPECT_EQ(cover(), "Idle3");
    blow();
    EXPECT_EQ(cover(), "Active3");
    EXPECT_FALSE(listening());
    blow();  // a fourth
    // Five blows were sent, but the one during the first answer and the one after the third stage
    // make no sound.
    EXPECT_EQ(blowSounds(), 3);
    ASSERT_TRUE(endVoice()) << "the narration plays after the third blow";
    play(4);  // the woman and Durvan come out
    EXPECT_TRUE(arrow(WomanBubble)->isVisible());
    tap(*node(Woman));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(DustAndMicrophone, AutoPlayBlowsTheFirstStageOnlyAndWaitsForTheChild) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 0, 0));
    play(10);
    EXPECT_EQ(cover(), "Idle2");
    EXPECT_TRUE(listening());
    EXPECT_EQ(chapter(), 0);
    // No blow is injected here, so the single sound comes from auto-play itself.
    EXPECT_EQ(blowSounds(), 1);
}

TEST_F(DustAndMicrophone, BlowsCountOnlyInTheFirstChapter) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 0, 0));
    blow();
    tapNext();  // during the dust's answer, whose end would listen again
    ASSERT_EQ(chapter(), 1);
    // Longer than the 2 s an answer needs, so its end falls inside the second chapter and must not
    // set the target again.
    play(3);
    EXPECT_FALSE(listening());
    blow();
    EXPECT_EQ(blowSounds(), 1);
    EXPECT_EQ(node(Woman)->currentSection(), "Active2") << "her line goes on";
    EXPECT_TRUE(endVoice());
    EXPECT_TRUE(arrow(DurvanBubble)->isVisible());
}

TEST_F(DustAndMicrophone, TheNextButtonAfterTwoBlowsLeavesNoDetectorBehind) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 0, 0));
    blow();
    play(2);
    blow();
    play(2);
    ASSERT_EQ(cover(), "Idle3");
    ASSERT_TRUE(listening());
    tapNext();
    EXPECT_FALSE(listening());
    blow();  // would have started the narration over her line
    EXPECT_EQ(blowSounds(), 2);
    EXPECT_TRUE(endVoice());
    EXPECT_EQ(chapter(), 1);
    EXPECT_TRUE(arrow(DurvanBubble)->isVisible());
}

TEST_F(DustAndMicrophone, LeavingTheSceneReleasesItsDetector) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 0, 0));
    ASSERT_TRUE(listening());
    // Opens another scene directly over the dust scene, so the release has to come from the change
    // of scene and not from a chapter button.
    ASSERT_TRUE(open(kEpisode4, "E04Scene10", 0, 0));
    EXPECT_FALSE(listening());
    blow();
    EXPECT_EQ(blowSounds(), 0);
}

TEST_F(DustAndMicrophone, BackInTheFirstChapterTheWomanWaitsForHerEntrance) {
    // Starting in the second chapter and stepping back shows whether going back takes away touch
    // handlers and restarts the three stages.
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 1, 0));
    tapPrev();
    ASSERT_EQ(chapter(), 0);
    EXPECT_FALSE(node(Woman)->hasTouchHandler());
    EXPECT_FALSE(node(Durvan2)->hasTouchHandler());
    for (int stage = 0; stage < 3; ++stage) {
        ASSERT_TRUE(listening()) << "stage " << stage;
        blow();
        play(2);
    }
    ASSERT_TRUE(endVoice());
    play(1.5f);  // she is half-way in
    ASSERT_EQ(node(Woman)->currentSection(), "Active1");
    tap(*node(Woman));
    EXPECT_EQ(node(Woman)->currentSection(), "Active1") << "the tap cut her entrance short";
    play(2);
    EXPECT_TRUE(arrow(WomanBubble)->isVisible()) << "her turn follows her entrance";
}

TEST_F(DustAndMicrophone, TheMusicStartsOnceHoweverTheChaptersGo) {
    ASSERT_TRUE(open(kEpisode4, "E04Scene11", 1, 0));
    // Crosses one chapter boundary forward, back and forward again, so music started on each entry
    // would be counted twice.
    tapNext();
    tapPrev();
    tapNext();
    const long music = std::count_if(
        host.played.begin(), host.played.end(),
        [](const std::string& p) { return p.find("E04S11C01_Mokt - Drama") != std::string::npos; });
    EXPECT_EQ(music, 1);
}

}  // namespace
}  // namespace mokt::test
