// Sprites without a GPU: frame animation, and a renderer that batches and counts when no
// context is current (as in every scene test).

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/render/Animate.h"
#include "platform/render/Renderer.h"
#include "platform/render/SheetAssets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "support/Stage.h"

namespace mokt {
namespace {

// The member assets is built before the constructor body runs, so the search paths already point
// at the new folder when the body loads the sheet.
class SpriteTest : public test::Stage {
protected:
    SpriteTest() {
        EXPECT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
        scene = show(Scene::create());
    }
    // Some tests hand the shared Director a renderer. It is dropped here, before assets and the
    // base class go, so that it does not reach the next test.
    ~SpriteTest() override { Director::shared().setRenderer(nullptr); }

    // Tests compare these pointers directly: while the cache keeps a frame, the same name gives
    // the same object.
    static SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::shared().spriteFrameByName(name);
    }

    test::SheetAssets assets;
    Scene* scene = nullptr;
};

TEST_F(SpriteTest, AnimateShowsEachFrameForItsDelay) {
    // The sprite starts on a frame that is not in the animation, so seeing red after the first
    // step proves that the action set it.
    Sprite* sprite = Sprite::create(frame("white"));
    scene->addChild(sprite);
    Ref<Animation> animation =
        Animation::create(std::vector<std::string>{"red", "green", "blue"}, 0.1f);
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->duration(), 0.3f);
    sprite->runAction(Animate::create(animation));

    step();
    EXPECT_EQ(sprite->displayFrame(), frame("red"));
    // The advances add up to 0.08, 0.13, 0.23 and 0.43 s, while the frames change at 0.1 and 0.2
    // and the run ends at 0.3. Each check keeps clear of those limits, so float rounding cannot
    // tip it.
    advance(0.08f);
    EXPECT_EQ(sprite->displayFrame(), frame("red"));
    advance(0.05f);
    EXPECT_EQ(sprite->displayFrame(), frame("green"));
    advance(0.1f);
    EXPECT_EQ(sprite->displayFrame(), frame("blue"));
    advance(0.2f);
    EXPECT_EQ(sprite->displayFrame(), frame("blue"));  // played once, it stays on the last
    EXPECT_EQ(sprite->runningActionCount(), 0u);

    // The original frame is now blue, left over from the first run. Stopping at 0.15 s, in the
    // middle of green, must bring blue back, so the restore also has to work for a run that is cut
    // short.
    animation->setRestoresOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    advance(0.15f);
    EXPECT_EQ(sprite->displayFrame(), frame("green"));
    sprite->stopAllActions();
    EXPECT_EQ(sprite->displayFrame(), frame("blue"));
}

TEST_F(SpriteTest, AnimationOfAnUnknownFrameIsNotMade) {
    std::vector<std::string> lines;
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Animation::create(std::vector<std::string>{"red", "nobody"}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create(std::vector<std::string>{}, 0.1f), nullptr);
    // The sink refers to a local vector and a failing ASSERT returns at once, so it is removed
    // before the checks. Two calls fail but one line is expected: the unknown name is logged, the
    // empty list gives null silently.
    setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nobody"), std::string::npos);
}

TEST_F(SpriteTest, RendererWithoutAContextBatchesAndCountsOnly) {
    Director::shared().setRenderer(std::make_unique<Renderer>());
    Renderer& renderer = *Director::shared().renderer();
    // Three frames cut from one sheet share its texture, so they fit in one draw call.
    for (const char* name : {"red", "green", "blue"}) {
        scene->addChild(Sprite::create(frame(name)));
    }
    Director::shared().mainLoop(0, true);
    EXPECT_FALSE(renderer.hasGpu());
    EXPECT_EQ(renderer.drawCallsLastFrame(), 1);

    // The flat layer ends the first batch. The sprite after it uses the sheet again but must be
    // drawn over the layer, so it cannot join the earlier batch: 1 + 1 + 1 = 3 calls.
    scene->addChild(ColorLayer::create(Color4B{0, 0, 0, 128}));
    scene->addChild(Sprite::create(frame("red")));
    Director::shared().mainLoop(0, true);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 3);

    // A batch holds 16384 quads; one more needs a second call.
    scene->removeAllChildren();
    for (int i = 0; i < 16385; ++i) {
        scene->addChild(Sprite::create(frame("red")));
    }
    Director::shared().mainLoop(0, true);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 2);

    // Nothing here may touch a context that is not there.
    renderer.contextLost();
    // No clip has been pushed at this point. The same scene must still count two calls afterwards.
    renderer.popClip();
    Director::shared().mainLoop(0, true);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 2);
}

TEST_F(SpriteTest, WhatLiesWhollyOffScreenIsLeftOutAndBreaksNoBatch) {
    Director::shared().setRenderer(std::make_unique<Renderer>());
    Renderer& renderer = *Director::shared().renderer();
    Sprite* first = Sprite::create(frame("red"));
    first->setPosition({100, 100});
    scene->addChild(first);
    // Flat colour between two sprites of one sheet: on screen it takes a batch of its own.
    ColorLayer* between = ColorLayer::create(Color4B{0, 0, 0, 128});
    between->setContentSize({20, 20});
    scene->addChild(between);
    Sprite* last = Sprite::create(frame("red"));
    last->setPosition({200, 100});
    scene->addChild(last);
    // Beyond each edge of the 615 x 384 window, then overlapping it by a little.
    for (const Point away :
         {Point{-100, 100}, Point{700, 100}, Point{100, -100}, Point{100, 500}}) {
        // The layer is 20 points square, so each place leaves it wholly outside: at x -100 it ends
        // by -80, at x 700 it lies well past 615. Were it still batched, the count would be 3 and
        // not 1.
        between->setPosition(away);
        Director::shared().mainLoop(0, true);
        EXPECT_EQ(renderer.drawCallsLastFrame(), 1) << away.x << ", " << away.y;
    }
    // This is 15 points short of the right edge and 14 short of the top, so part of the layer
    // shows and splits the two sprites again.
    between->setPosition({600, 370});
    Director::shared().mainLoop(0, true);
    EXPECT_EQ(renderer.drawCallsLastFrame(), 3);
}

}  // namespace
}  // namespace mokt
