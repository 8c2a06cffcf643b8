// What a section shows at each frame, and the rectangles its parts cover.

#include "platform/animation/Timeline.h"

#include <gtest/gtest.h>

#include "platform/animation/AnimationFile.h"
#include "platform/animation/Fixtures.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::dataPath;

class TimelineTest : public test::Stage {
protected:
    void SetUp() override {
        AnimationCache::shared().removeAll();
        file = AnimationCache::shared().load(dataPath("animation/bird.sam"));
        ASSERT_TRUE(file);
    }
    void TearDown() override { AnimationCache::shared().removeAll(); }
    Ref<AnimationFile> file;
};

TEST_F(TimelineTest, InterpolatesBetweenKeysAndSwitchesFrameNamesAtTheirKey) {
    const AnimationSection* idle = file->section("Idle1");
    ASSERT_TRUE(idle);
    EXPECT_EQ(file->canvas(), (Size{615, 384}));
    EXPECT_EQ(file->fps(), 10);
    EXPECT_EQ(idle->frames, 4);
    const AnimationPart& body = idle->parts[0];

    const PartPose first = evaluatePart(body, 0);
    ASSERT_TRUE(first.shown);
    EXPECT_EQ(*first.frameName, "bird_body");
    EXPECT_EQ(first.position, (Point{100, 50}));

    const PartPose middle = evaluatePart(body, 1);
    ASSERT_TRUE(middle.shown);
    EXPECT_EQ(*middle.frameName, "bird_body");  // the new name comes only at its key
    EXPECT_FLOAT_EQ(middle.position.x, 110);
    EXPECT_FLOAT_EQ(middle.position.y, 60);
    EXPECT_FLOAT_EQ(middle.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(middle.scaleY, 1);
    EXPECT_FLOAT_EQ(middle.rotation, 45);
    EXPECT_FLOAT_EQ(middle.opacity, 155);

    const PartPose last = evaluatePart(body, 2);
    ASSERT_TRUE(last.shown);
    EXPECT_EQ(*last.frameName, "bird_body2");
    EXPECT_EQ(last.position, (Point{120, 70}));
}

TEST_F(TimelineTest, PartIsShownFromItsFirstKeyToItsLastBothIncluded) {
    const AnimationSection* idle = file->section("Idle1");
    const AnimationPart& body = idle->parts[0];  // keys at 0 and 2
    const AnimationPart& wing = idle->parts[1];  // keys at 1 and 3
    const bool bodyShown[] = {true, true, true, false};
    const bool wingShown[] = {false, true, true, true};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(evaluatePart(body, frame).shown, bodyShown[frame]) << frame;
        EXPECT_EQ(evaluatePart(wing, frame).shown, wingShown[frame]) << frame;
    }
    EXPECT_FALSE(evaluatePart(body, -1).shown);
}

TEST_F(TimelineTest, SectionNamesMatchExactly) {
    ASSERT_TRUE(file->section(" Active1"));
    ASSERT_TRUE(file->section("Active1"));
    EXPECT_EQ(file->section(" Active1")->frames, 2);
    EXPECT_EQ(file->section("Active1")->frames, 3);
    EXPECT_FALSE(file->section("active1"));
    EXPECT_FALSE(file->section("Active1 "));
    EXPECT_FALSE(file->section(""));
}

TEST(PartQuadTest, ScalesTurnsClockwiseAndMirrorsAboutTheCanvasCentre) {
    PartPose pose;
    pose.shown = true;
    pose.position = {100, 50};
    const Size frame{40, 20};

    PartQuad plain = partQuad(pose, frame, {}, false, 600);
    EXPECT_EQ(plain.bottomLeft, (Point{80, 40}));
    EXPECT_EQ(plain.topRight, (Point{120, 60}));
    EXPECT_TRUE(quadContains(plain, {119, 59}));
    EXPECT_TRUE(quadContains(plain, {80, 40}));  // edges belong to it
    EXPECT_FALSE(quadContains(plain, {121, 50}));
    EXPECT_FALSE(quadContains(plain, {100, 61}));

    // A quarter turn clockwise makes the 40 x 20 frame stand 20 wide and 40 high; the local
    // right-hand edge points downwards.
    pose.rotation = 90;
    PartQuad turned = partQuad(pose, frame, {}, false, 600);
    EXPECT_NEAR(turned.bottomRight.x, 90, 1e-3);  // local (20, -10)
    EXPECT_NEAR(turned.bottomRight.y, 30, 1e-3);
    EXPECT_TRUE(quadContains(turned, {100, 69}));
    EXPECT_FALSE(quadContains(turned, {115, 50}));

    // Scale and trim offset: twice as wide, its centre shifted 5 points right before scaling.
    pose.rotation = 0;
    pose.scaleX = 2;
    PartQuad scaled = partQuad(pose, frame, {5, 0}, false, 600);
    EXPECT_EQ(scaled.bottomLeft, (Point{70, 40}));
    EXPECT_EQ(scaled.bottomRight, (Point{150, 40}));

    // Mirrored: the same part stands at 600 - x, and a negative scale still holds points.
    pose.scaleX = -1;
    PartQuad mirrored = partQuad(pose, frame, {}, true, 600);
    EXPECT_TRUE(quadContains(mirrored, {500, 50}));
    EXPECT_TRUE(quadContains(mirrored, {519, 59}));
    EXPECT_FALSE(quadContains(mirrored, {100, 50}));

    pose.scaleX = 0;  // squashed flat
    EXPECT_FALSE(quadContains(partQuad(pose, frame, {}, false, 600), {100, 50}));
}

TEST(WorldQuadTest, MagnifiesTheCanvasMapsTheFrameRectangleAndPremultiplies) {
    PartPose pose;
    pose.position = {100, 50};
    const PartQuad canvas = partQuad(pose, {40, 20}, {}, false, 600);
    // Content scale 2, node moved by (10, 0) and scaled by 1 / 2: canvas points land on points.
    const Transform node{0.5f, 0, 0, 0.5f, 10, 0};
    const Quad quad =
        worldQuad(canvas, node, 2, Rect{16, 8, 80, 40}, {128, 64}, Color3B{255, 128, 0}, 0.5f);
    EXPECT_FLOAT_EQ(quad.bottomLeft.x, 90);
    EXPECT_FLOAT_EQ(quad.bottomLeft.y, 40);
    EXPECT_FLOAT_EQ(quad.topRight.x, 130);
    EXPECT_FLOAT_EQ(quad.topRight.y, 60);
    // The frame's top edge (y 8 from the image's top) is the quad's top.
    EXPECT_FLOAT_EQ(quad.topLeft.u, 16 / 128.0f);
    EXPECT_FLOAT_EQ(quad.topLeft.v, 8 / 64.0f);
    EXPECT_FLOAT_EQ(quad.bottomRight.u, 96 / 128.0f);
    EXPECT_FLOAT_EQ(quad.bottomRight.v, 48 / 64.0f);
    EXPECT_EQ(quad.topLeft.r, 128);
    EXPECT_EQ(quad.topLeft.g, 64);
    EXPECT_EQ(quad.topLeft.b, 0);
    EXPECT_EQ(quad.topLeft.a, 128);

    // Mirrored, the left edge of the image goes to the right.
    const Quad mirrored = worldQuad(partQuad(pose, {40, 20}, {}, true, 600), Transform{}, 1,
                                    Rect{0, 0, 8, 8}, {8, 8}, colors::kWhite, 1);
    EXPECT_GT(mirrored.bottomLeft.x, mirrored.bottomRight.x);
    EXPECT_FLOAT_EQ(mirrored.bottomLeft.u, 0);
}

}  // namespace
}  // namespace mokt
