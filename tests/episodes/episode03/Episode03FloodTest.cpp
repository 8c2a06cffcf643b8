// The flood where the playthrough cannot look: the verse and the sanctuary that end with their
// chapter, the lightning that the black sky strikes big or small, and the music that comes
// back when the story steps back from the storm.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

constexpr int kEpisode3 = 2;
constexpr const char* kFlood = "E03Scene05";
enum FloodNode {
    DamagedFronts,
    KabaLight,
    LightningScreen,
    Background,
    Rain,
    ThunderBig,
    ThunderSmall
};

class Episode03Flood : public StoryStage {
protected:
    LevelSprite* sprite(const char* name) const { return scene()->mainLayer->loader->sprite(name); }
    Point middleOf(const LevelSprite& s) const {
        const Size size = s.contentSize();
        return s.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    long timesPlayed(const std::string& sound) const {
        return std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
            return f.find(sound) != std::string::npos;
        });
    }
    float parallaxY() const {
        return scene()->mainLayer->loader->parallaxNode("Parallax")->position().y;
    }
};

TEST_F(Episode03Flood, NextDuringTheVerseFadeStopsWhatFollowsIt) {
    ASSERT_TRUE(open(kEpisode3, kFlood, 0, 0));
    play(0.2f);  // the panel is fading in
    tapNext();
    ASSERT_EQ(chapter(), 1);
    play(15);  // longer than the fade, a recitation and the tilt
    EXPECT_EQ(timesPlayed("E03S05C01_Aya"), 0) << "the verse was recited in the next chapter";
    EXPECT_EQ(chapter(), 1) << "the tilt's end moved the story on";
    EXPECT_FLOAT_EQ(parallaxY(), 0);
}

TEST_F(Episode03Flood, NextDuringTheRecitationGivesNoTiltLater) {
    ASSERT_TRUE(open(kEpisode3, kFlood, 0, 0));
    play(1);
    ASSERT_EQ(timesPlayed("E03S05C01_Aya"), 1);
    tapNext();
    ASSERT_EQ(chapter(), 1);
    endVoice();  // the chapter's narration; the sanctuary waits for its tap
    play(15);
    EXPECT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(parallaxY(), 0);
}

TEST_F(Episode03Flood, TheSanctuaryListensOnlyInItsChapter) {
    ASSERT_TRUE(open(kEpisode3, kFlood, 1, 0));
    LevelSprite* sanctuary = sprite("touchObject");
    EXPECT_TRUE(sanctuary->areTouchesDisabled()) << "before the narration's end";
    ASSERT_TRUE(endVoice());
    EXPECT_FALSE(sanctuary->areTouchesDisabled());
    tapNext();
    ASSERT_EQ(chapter(), 2);
    EXPECT_TRUE(sanctuary->areTouchesDisabled());
    const long curtains = timesPlayed("E03S03C01_kabbaCurtainsFall");
    tapAt(middleOf(*sanctuary));
    EXPECT_EQ(chapter(), 2);
    EXPECT_EQ(timesPlayed("E03S03C01_kabbaCurtainsFall"), curtains);
}

TEST_F(Episode03Flood, TheBlackSkyStrikesBigAboveAndSmallBelow) {
    ASSERT_TRUE(open(kEpisode3, kFlood, 3, 0));
    LevelSprite* sky = sprite("E03S05C01_blackClouds");
    EXPECT_TRUE(sky->areTouchesDisabled()) << "before the storm";
    ASSERT_TRUE(endVoice());  // the storm: a flash over the screen, then the broken town
    play(3);
    ASSERT_EQ(chapter(), 4);
    EXPECT_FALSE(sky->areTouchesDisabled());
    EXPECT_TRUE(sky->isVisible());
    play(1);  // the lightnings' flash of the broken town has ended
    ASSERT_FALSE(node(ThunderBig)->isVisible());
    ASSERT_FALSE(node(ThunderSmall)->isVisible());

    tapAt({300, 255});
    EXPECT_TRUE(node(ThunderSmall)->isVisible());
    EXPECT_FALSE(node(ThunderBig)->isVisible());
    tapAt({300, 256});
    EXPECT_TRUE(node(ThunderBig)->isVisible());
    EXPECT_EQ(timesPlayed("E03S05C01_thunderTouch"), 2);
    play(1);
    EXPECT_FALSE(node(ThunderBig)->isVisible()) << "a lightning shows for one flash";

    // Back before the storm the sky is quiet again, and the music comes back.
    const long music = timesPlayed("E03S05C01_IrishFluteStringSectionP");
    tapPrev();
    ASSERT_EQ(chapter(), 3);
    EXPECT_TRUE(sky->areTouchesDisabled());
    EXPECT_EQ(timesPlayed("E03S05C01_IrishFluteStringSectionP"), music + 1);
}

}  // namespace
}  // namespace mokt::test
