// Episode 4's paper tear where the playthrough cannot look: the swipes that tear (and the one
// that does not), the swipes dropped while a sheet tears, the sheets that tear by themselves
// once the narration has ended, and the one move to the next scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/AnimationNode.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// Tears the three paper sheets with short strokes and checks which sheet is in an Active section,
// how often the tear sound played, and whether the story left the scene. Two things must both be
// over before the scene moves on, the last tear and the narration, and the tests let them end in
// either order. Each tear needs up to kTear seconds, during which further swipes are dropped.
constexpr int kEpisode4 = 3;
enum PaperNode { TopSheet, MiddleSheet, BottomSheet, Background, Overlay, Hand };

class PaperTear : public StoryStage {
protected:
    void openPapers(int language = PelkLanguageEnglish) {
        ASSERT_TRUE(open(kEpisode4, "E04Papers", 0, language));
        // Stored after the scene is open, as the mark that movedOn() compares with.
        group_ = EpisodeManager::sharedManager()->episodeSceneIndex;
    }
    // A quick stroke across the middle of the screen.
    void swipe(Point by) { drag({307, 192}, Point{307, 192} + by, 0.1f); }
    // Counts a sheet from the moment its tear begins and goes on counting it once torn. The search
    // is by substring because the Arabic top sheet's section name starts with a space.
    int tears() const {
        int n = 0;
        for (int id : {TopSheet, MiddleSheet, BottomSheet}) {
            const std::string& section = node(id)->currentSection();
            n += section.find("Active") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    bool movedOn() const { return EpisodeManager::sharedManager()->episodeSceneIndex != group_; }
    size_t tearSounds() const {
        return size_t(std::count_if(host.played.begin(), host.played.end(), [](const auto& p) {
            return p.find("Paper_tear01") != std::string::npos;
        }));
    }
    // Long enough for any sheet's tear to end.
    static constexpr float kTear = 2;

    int group_ = 0;
};

TEST_F(PaperTear, SideAndDownwardSwipesTearButAnUpwardOneDoesNot) {
    openPapers();
    // Positive y points up the screen, so this stroke runs from 192 to 342 and is the one
    // direction that must not tear.
    swipe({0, 150});
    play(kTear);
    EXPECT_EQ(tears(), 0) << "up";
    EXPECT_TRUE(node(Hand)->isVisible());

    swipe({150, 0});
    EXPECT_EQ(node(TopSheet)->currentSection(), "Active1");
    EXPECT_FALSE(node(Hand)->isVisible());
    EXPECT_EQ(node(MiddleSheet)->currentSection(), "Idle2");
    EXPECT_FALSE(node(MiddleSheet)->isPaused()) << "the next sheet starts to move";
    play(kTear);
    swipe({-150, 0});
    play(kTear);
    EXPECT_TRUE(node(Background)->isPaused());
    swipe({0, -150});
    EXPECT_EQ(node(BottomSheet)->currentSection(), "Active3");
    EXPECT_FALSE(node(Background)->isPaused()) << "the picture moves with the last tear";
    EXPECT_EQ(tearSounds(), 3u);
}

TEST_F(PaperTear, ASwipeWhileASheetTearsIsDropped) {
    openPapers();
    swipe({150, 0});
    swipe({150, 0});
    EXPECT_EQ(tears(), 1);
    EXPECT_EQ(tearSounds(), 1u);
    play(kTear);
    // Only the second sheet tears now, which shows that the swipe made during the first tear was
    // dropped and not kept for later.
    swipe({150, 0});
    EXPECT_EQ(tears(), 2);
}

TEST_F(PaperTear, TheArabicSheetsTearByTheirOwnName) {
    openPapers(PelkLanguageArabic);
    swipe({150, 0});
    EXPECT_EQ(node(TopSheet)->currentSection(), " Active1");
    play(kTear);
    EXPECT_TRUE(node(TopSheet)->isPaused()) << "the torn sheet rests on its last frame";
    swipe({150, 0});
    EXPECT_EQ(node(MiddleSheet)->currentSection(), "Active2");
}

TEST_F(PaperTear, SwipesFasterThanTheNarrationMoveOn3sAfterIt) {
    openPapers();
    for (int i = 0; i < 3; ++i) {
        swipe({150, 0});
        play(kTear);
    }
    play(5);
    EXPECT_FALSE(movedOn()) << "the narration still plays";
    ASSERT_TRUE(endVoice());
    // The two waits of 2.5 s and 1 s lie on either side of the 3 s pause that follows the
    // narration.
    play(2.5f);
    EXPECT_FALSE(movedOn());
    play(1);
    EXPECT_TRUE(movedOn());
}

TEST_F(PaperTear, TheNarrationEndingMidTearLetsTheRestTearByThemselvesAndMovesOnOnce) {
    openPapers();
    swipe({150, 0});
    ASSERT_TRUE(endVoice());
    // Four seconds cover the rest of the first tear and bring the other two sheets at least to the
    // start of theirs.
    play(2 * kTear);
    EXPECT_EQ(tears(), 3) << "without a second swipe";
    EXPECT_EQ(tearSounds(), 3u);
    play(3);
    EXPECT_TRUE(movedOn());
    // Exactly one step further: the end of the voice and the end of the last tear must not each
    // cause a move.
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, group_ + 1) << "once";
}

TEST_F(PaperTear, AutoPlayTearsTheFirstSheetAtTheStart) {
    // Set before the scene opens, because the first sheet has to tear at the start without a
    // swipe.
    SceneManager::sharedManager()->autoPlay = true;
    openPapers();
    EXPECT_EQ(node(TopSheet)->currentSection(), "Active1");
    play(3 * kTear);
    EXPECT_EQ(tears(), 3) << "back to back, without a swipe";
    EXPECT_FALSE(movedOn()) << "the narration still plays";
    ASSERT_TRUE(endVoice());
    play(3.5f);
    EXPECT_TRUE(movedOn());
}

}  // namespace
}  // namespace mokt::test
