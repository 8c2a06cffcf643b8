// The harbour, where the playthrough cannot look: the puffs and splashes that come from pools
// of six where the finger fell, the boat's three states, the minute that moves the story on
// (and dies with its chapter), and the sand, water and pools that leave with the scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05Harbour = StoryStage;

constexpr int kEpisode5 = 4;
enum Node { Boat, Flag, Ship, Trees, Waves, Dust, Ground, Water, Clouds, FirstSplash };
constexpr int kFirstPuff = 17;

// A point of the sand and one of the water, clear of the boat and the palms.
constexpr Point kSand{120, 20};
constexpr Point kSea{120, 170};

int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

class E05HarbourAtRest : public StoryStage {
protected:
    void SetUp() override {
        ASSERT_TRUE(open(kEpisode5, "E05Scene02", 0, 0));
        play(8);  // the camera has settled
    }
    Point placeOf(int id) const {
        AnimationNode* n = node(id);
        return n->parent()->convertToWorldSpace(n->position());
    }
};

TEST_F(E05HarbourAtRest, SandAndWaterAnswerFromTheirPoolsWhereTheFingerFell) {
    for (int tap = 0; tap < 6; ++tap) {
        tapAt(kSand);
        EXPECT_EQ(node(kFirstPuff + tap)->currentSection(), "Active1") << tap;
        EXPECT_NEAR(placeOf(kFirstPuff + tap).x, kSand.x, 0.5f);
        EXPECT_NEAR(placeOf(kFirstPuff + tap).y, kSand.y, 0.5f);
    }
    play(2);
    tapAt({200, 30});  // the seventh takes the first again
    EXPECT_NEAR(placeOf(kFirstPuff).x, 200, 0.5f);
    EXPECT_NE(placeOf(kFirstPuff + 1).x, 200);

    tapAt(kSea);
    EXPECT_EQ(node(FirstSplash)->currentSection(), "Active1");
    EXPECT_NEAR(placeOf(FirstSplash).x, kSea.x - 9, 0.5f) << "the splash shows left of the tap";
    EXPECT_NEAR(placeOf(FirstSplash).y, kSea.y, 0.5f);
    EXPECT_TRUE(std::any_of(host.played.begin(), host.played.end(), [](const std::string& f) {
        return f.find("waterEffect") != std::string::npos;
    }));
}

TEST_F(E05HarbourAtRest, TheBoatMovesOnOneStateATap) {
    AnimationNode& boat = *node(Boat);
    const char* steps[][2] = {{"Active1", "Idle2"}, {"Active2", "Idle3"}, {"Active1", "Idle2"}};
    for (const auto& step : steps) {
        tap(boat);
        EXPECT_EQ(boat.currentSection(), step[0]);
        tap(boat);  // not heard while it rocks
        EXPECT_EQ(boat.currentSection(), step[0]);
        play(2);
        EXPECT_EQ(boat.currentSection(), step[1]);
    }
}

TEST_F(E05Harbour, TheStoryGoesOnAfterAMinuteAndNotTwice) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene02", 0, 0));
    const int group = groupNow();
    play(58);
    EXPECT_EQ(groupNow(), group);
    play(3);
    EXPECT_NE(groupNow(), group);
}

TEST_F(E05Harbour, EverythingTheHarbourMadeIsUnloadedWithIt) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene02", 0, 0));
    const auto& saved = scene()->mainLayer->savedAnimations;
    for (int id : std::initializer_list<int>{Boat, Waves, Dust, Ground, Water, Clouds, FirstSplash,
                                             FirstSplash + 5, kFirstPuff, kFirstPuff + 5}) {
        EXPECT_TRUE(std::find(saved.begin(), saved.end(), node(id)) != saved.end()) << id;
    }
}

}  // namespace
}  // namespace mokt::test
