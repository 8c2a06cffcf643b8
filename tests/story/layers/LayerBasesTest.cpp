// The story layers' bases on the sample book: the trail of stars under a finger (also after a
// low-memory release), and the animation files that a leaving layer lets go unless the scene
// coming in uses them too.

#include <gtest/gtest.h>

#include "platform/animation/AnimationFile.h"
#include "platform/input/Touch.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Transition.h"
#include "story/layers/PelkLayer.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// A story layer on the first scene's level, as every episode layer stands on its own.
class TrailLayer : public Creatable<TrailLayer, PelkLayer> {
public:
    bool setUpLayer() { return PelkLayer::setUpLayer() && loadLevel("E01S01C01.plhs"); }
};

// A layer that keeps nodes of the given files for unloading when it leaves.
class KeepingLayer : public Creatable<KeepingLayer, PelkDefaultLayer> {
public:
    using Files = std::vector<const char*>;
    bool setUpLayer(const Files& files) {
        if (!PelkDefaultLayer::setUpLayer()) {
            return false;
        }
        int id = 0;
        for (const char* file : files) {
            AnimationNode* node = AnimationNode::create(file, id++, nullptr);
            if (!node) {
                return false;
            }
            addChild(node);
            saveAnimationNodes({node});
        }
        return true;
    }
};

class LayerBasesTest : public StoryStage {};

TEST_F(LayerBasesTest, TheStarTrailLeavesAStarEveryTenPointsAndEachStarGoes) {
    Scene* scene = Scene::create();
    TrailLayer* layer = TrailLayer::create();
    ASSERT_TRUE(layer && layer->loader);
    scene->addChild(layer);
    show(scene);
    Node* main = layer->loader->levelLayer("MAIN_LAYER");
    ASSERT_TRUE(main);
    const size_t before = main->children().size();
    // The frames as a low-memory release leaves them between two stars: the star's is gone.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    step();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    ASSERT_EQ(SpriteFrameCache::shared().spriteFrameByName("hud_star"), nullptr);

    Touch finger(1, {100, 100});
    EXPECT_FALSE(layer->touchBegan(&finger)) << "without stars a touch is not the layer's";
    layer->enableStars(true);
    EXPECT_TRUE(layer->touchBegan(&finger));
    const struct {
        Point to;
        size_t stars;
    } moves[] = {
        {{200, 100}, 1}, {{209, 100}, 1},  // 9 points from the last star
        {{210, 100}, 2},                   // 10 points
        {{210, 105}, 2}, {{210, 110}, 3},
    };
    for (const auto& move : moves) {
        finger.moveTo(move.to);
        layer->touchMoved(&finger);
        EXPECT_EQ(main->children().size(), before + move.stars) << move.to.x << "," << move.to.y;
    }
    // Each star shines at most 0.1 + 0.2 + 0.2 + 1.2 s, then removes itself.
    advance(1.8f);
    EXPECT_EQ(main->children().size(), before);
}

TEST_F(LayerBasesTest, ALeavingLayerUnloadsOnlyTheFilesThatTheIncomingSceneDoesNotUse) {
    const char* jar = "Episode01/Scene01/E01S01C01_jara.sam";
    const char* tent = "Episode01/Scene01/E01S01C01_tent.sam";
    const char* sun = "Episode01/Scene01/E01S01C01_sun.sam";
    AnimationCache::shared().removeAll();
    Scene* first = Scene::create();
    Ref<KeepingLayer> leaving = KeepingLayer::create(KeepingLayer::Files{jar, tent, sun});
    ASSERT_TRUE(leaving);
    first->addChild(leaving);
    show(first);

    Scene* second = Scene::create();
    KeepingLayer* coming = KeepingLayer::create(KeepingLayer::Files{tent, jar});
    ASSERT_TRUE(coming);
    second->addChild(coming);
    // As the story changes scenes: through a fade, whose incoming scene the leaving layer asks.
    Director::shared().replaceScene(TransitionFade::create(1, second));
    advance(1.2f);
    ASSERT_EQ(Director::shared().runningScene(), second);
    EXPECT_TRUE(leaving->savedAnimations.empty());
    EXPECT_TRUE(AnimationCache::shared().isLoaded(jar));
    EXPECT_TRUE(AnimationCache::shared().isLoaded(tent));
    EXPECT_FALSE(AnimationCache::shared().isLoaded(sun)) << "only the leaving layer used it";
}

}  // namespace
}  // namespace mokt::test
