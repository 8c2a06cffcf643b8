// Episode 3's scenes of the town where the playthrough cannot look: the tilted sky that comes
// level only as long as its chapter lasts, and the clouds that drift once.

#include <gtest/gtest.h>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode03Town = StoryStage;

constexpr int kEpisode3 = 2;
enum SkyNode { Clouds };

TEST_F(Episode03Town, TheSkyComesLevelWhileTheCloudsDriftOnce) {
    ASSERT_TRUE(open(kEpisode3, "E03Scene02", 0, 0));
    Node* layer = scene()->mainLayer.get();
    EXPECT_NEAR(layer->rotation(), -16, 0.5);
    EXPECT_NEAR(layer->scale(), 0.6, 0.01);
    play(16);
    EXPECT_NEAR(layer->rotation(), -8, 1.5);
    play(20);  // past the camera's 32 s and the clouds' one drift
    EXPECT_FLOAT_EQ(layer->rotation(), 0);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_TRUE(node(Clouds)->isPaused()) << "the clouds drift again";
    EXPECT_EQ(chapter(), 0);
    ASSERT_TRUE(endVoice());
    EXPECT_TRUE(scene()->hasEnded());
}

}  // namespace
}  // namespace mokt::test
