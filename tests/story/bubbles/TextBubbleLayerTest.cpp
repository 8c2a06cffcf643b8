// The story bubble's three styles, built from real fonts and pictures of known sizes: how the
// frame wraps the text, where the avatar and the arrow stand, and what fading does.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/Label.h"
#include "story/BubbleAssets.h"
#include "story/bubbles/TextBubbleLayer.h"

namespace mokt::test {
namespace {

// Builds the story bubbles through their three factories and compares frame, label, avatar and
// arrow with sums recomputed from the measured text and the picture constants. Narration and
// character bubbles share one framed layout, with the centre 16 points smaller than the text and a
// picture at the side. Positioned bubbles take 20 points off and hang an arrow under the frame.
// The layout can be read right after creation, but fading needs a staged scene and a moving clock.
constexpr const char* kShort = "The sun is up.";
constexpr const char* kLong =
    "Grandpa promised us a story tonight, a story about the old well, the palms and the "
    "caravan that came across the dunes when he was a small boy.";

class TextBubbleLayerTest : public BubbleStage {};

// Compares with a tolerance, since the positions are sums and halves of floats that need not match
// to the last bit.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(TextBubbleLayerTest, NarrationFramesTheTextBesideTheNarratorAtTheTopLeft) {
    Ref<TextBubbleLayer> bubble = TextBubbleLayer::createNarrationTextBubble(kShort);
    ASSERT_TRUE(bubble);
    const Size text = bubble->label()->contentSize();
    EXPECT_LT(text.width, 300);
    EXPECT_EQ(bubble->label()->dimensions().width, 0);  // keeps its natural width

    // The centre is the text less 16 points; the sides are 12 wide, the top edge 12 high.
    const float centreW = text.width - 16, centreH = text.height - 16;
    // The taller of framed text and picture decides. A text 40 high gives 24 + 24 = 48, and the
    // narrator's height wins if it is more than that.
    const float height = std::max(centreH + 2 * kRTop.height, kNarrator.height);
    // A text 100 wide gives a centre of 84, two sides of 12, so 108, and then the narrator's
    // width.
    EXPECT_NEAR(bubble->contentSize().width, centreW + 2 * kRSide.width + kNarrator.width, 0.01f);
    EXPECT_NEAR(bubble->contentSize().height, height, 0.01f);
    // The narrator is taller than the framed text here: the bubble takes its height.
    EXPECT_EQ(height, kNarrator.height);
    // y runs upwards on a stage 384 high and the position is the lower left corner, so the
    // bubble's top edge ends 10 points below the top of the screen.
    expectNear(bubble->position(), {10, 384 - height - 10});
    expectNear(bubble->label()->position(),
               {kNarrator.width + kRSide.width + centreW / 2 - 2, height / 2});
    EXPECT_EQ(bubble->label()->color(), (Color3B{107, 49, 49}));
    // A framed bubble starts transparent and stays so until showHide() fades it in.
    EXPECT_EQ(bubble->opacity(), 0);
}

TEST_F(TextBubbleLayerTest, NarrationAndCharacterTextsWrapAtThreeHundredPoints) {
    Ref<TextBubbleLayer> narration = TextBubbleLayer::createNarrationTextBubble(kLong);
    Ref<TextBubbleLayer> character =
        TextBubbleLayer::createCharacterTextBubble(kLong, "E01_avTelo", "E01_avatars_sh01.plist");
    for (TextBubbleLayer* bubble : {narration.get(), character.get()}) {
        ASSERT_TRUE(bubble);
        // Exactly 300, because a wrapped label takes the wrap width as its own.
        EXPECT_EQ(bubble->label()->contentSize().width, 300);
        EXPECT_GT(bubble->label()->lineCount(), 1u);
    }
    // Taller than the avatar, the framed text decides the height.
    const Size text = character->label()->contentSize();
    // With the text as the taller part the avatar drops out of the sum: a text 100 high gives 84 +
    // 24 = 108.
    EXPECT_NEAR(character->contentSize().height, text.height - 16 + 2 * kRTop.height, 0.01f);
}

TEST_F(TextBubbleLayerTest, CharacterShowsItsMirroredAvatarJuttingOutOfTheCorner) {
    Ref<TextBubbleLayer> bubble =
        TextBubbleLayer::createCharacterTextBubble(kShort, "E01_avTelo", "E01_avatars_sh01.plist");
    ASSERT_TRUE(bubble);
    // The bubble offers no accessor for the avatar, so it is recognised among the children by its
    // size and its mirroring.
    Sprite* avatar = nullptr;
    for (const auto& child : bubble->children()) {
        auto* sprite = dynamic_cast<Sprite*>(child.get());
        if (sprite && sprite->contentSize() == kAvatar && sprite->isFlipX()) {
            avatar = sprite;
        }
    }
    ASSERT_NE(avatar, nullptr);
    const float height = bubble->contentSize().height;
    // The centre is shifted by 4 points each way, so the picture's left edge lies at -4 and its
    // top 4 above the frame.
    expectNear(avatar->position(), {kAvatar.width / 2 - 4, height - kAvatar.height / 2 + 4});
    const Size text = bubble->label()->contentSize();
    // The whole avatar counts towards the width, although 4 points of it stick out on the left.
    EXPECT_NEAR(bubble->contentSize().width, text.width - 16 + 2 * kRSide.width + kAvatar.width,
                0.01f);
}

TEST_F(TextBubbleLayerTest, CharacterWithoutItsAvatarFrameCountsTheAvatarAsNothing) {
    // Two ways to have no picture: a name that is not in the sheet, and no name at all.
    for (const char* frame : {"E01_avNobody", ""}) {
        Ref<TextBubbleLayer> bubble =
            TextBubbleLayer::createCharacterTextBubble(kShort, frame, "E01_avatars_sh01.plist");
        ASSERT_TRUE(bubble) << frame;
        const Size text = bubble->label()->contentSize();
        EXPECT_NEAR(bubble->contentSize().width, text.width - 16 + 2 * kRSide.width, 0.01f);
        // An avatar sprite, even an empty one, would be the eleventh child.
        EXPECT_EQ(bubble->children().size(), 10u) << "nine pieces and the label";
    }
}

// The bottom edge of a positioned bubble, and the arrow hanging under it.
struct PositionedGeometry {
    float centreX, bottomY, bottomW;
};
// Works back from the label, which stands at the middle of the centre piece.
PositionedGeometry geometry(const TextBubbleLayer& bubble) {
    const Size text = bubble.label()->contentSize();
    const float centreH = text.height - 20;
    // bottomY is the middle of the bottom edge piece, not the rim of the frame: half the centre's
    // height below the label, then half a kMid further down.
    return {bubble.label()->position().x,
            bubble.label()->position().y - centreH / 2 - kMid.height / 2, text.width - 20};
}

TEST_F(TextBubbleLayerTest, PositionedBubblePlacesItsArrowByDirection) {
    const float a = kArrow.width;
    // Each case pairs a direction with its expected x. With centre 100, bottom width 120 and an
    // arrow 20 wide: 0 and 1 give the ends, 50 and 150; 2 gives 100; 3 and 4, a quarter out from
    // the centre, give 80 and 120; 5 and 6, a third in from the ends, give 90 and 110.
    struct Case {
        int direction;
        float (*x)(float centreX, float bw, float a);
    } cases[] = {
        {0, [](float c, float w, float a) { return c - w / 2 + a / 2; }},
        {1, [](float c, float w, float a) { return c + w / 2 - a / 2; }},
        {2, [](float c, float, float) { return c; }},
        {3, [](float c, float w, float a) { return c - w / 4 + a / 2; }},
        {4, [](float c, float w, float a) { return c + w / 4 - a / 2; }},
        {5, [](float c, float w, float a) { return c - w / 2 + w / 3 + a / 2; }},
        {6, [](float c, float w, float a) { return c + w / 2 - w / 3 - a / 2; }},
    };
    for (const Case& c : cases) {
        // The unset arrow position leaves the placing to the direction; a real point would
        // override it.
        Ref<TextBubbleLayer> bubble = TextBubbleLayer::createTextBubble(
            "Look at the bird!", {100, 200}, c.direction, true, kUnsetArrowPosition);
        ASSERT_TRUE(bubble);
        const PositionedGeometry g = geometry(*bubble);
        const Point at = bubble->arrow()->position();
        EXPECT_NEAR(at.x, c.x(g.centreX, g.bottomW, a), 0.01f) << "direction " << c.direction;
        // Another half kMid reaches the rim and half an arrow its centre; the 4 added back let the
        // arrow overlap the frame, so no gap shows.
        EXPECT_NEAR(at.y, g.bottomY - kMid.height / 2 - kArrow.height / 2 + 4, 0.01f);
        EXPECT_TRUE(bubble->arrow()->isFlipX());
        EXPECT_EQ(bubble->arrowState(), c.direction);
    }
}

TEST_F(TextBubbleLayerTest, PositionedBubbleStandsByItsCornerAndWrapsAtOneHundredFifty) {
    Ref<TextBubbleLayer> small =
        TextBubbleLayer::createTextBubble("Hello!", {100, 200}, 0, false, kUnsetArrowPosition);
    Ref<TextBubbleLayer> large =
        TextBubbleLayer::createTextBubble(kLong, {0, 0}, 0, false, kUnsetArrowPosition);
    ASSERT_TRUE(small && large);
    // The given point is taken as it is, with no offset for the arrow or the frame's size.
    expectNear(small->position(), {100, 200});
    const Size text = small->label()->contentSize();
    EXPECT_LT(text.width, 150);
    EXPECT_NEAR(small->contentSize().width, text.width - 20 + 2 * kMid.width, 0.01f);
    EXPECT_NEAR(small->contentSize().height, text.height - 20 + 2 * kMid.height, 0.01f);
    // This is the exact middle of the frame: half the centre piece plus one border, in both
    // directions.
    expectNear(small->label()->position(),
               {kMid.width + (text.width - 20) / 2, (text.height - 20) / 2 + kMid.height});
    EXPECT_EQ(large->label()->contentSize().width, 150);
}

TEST_F(TextBubbleLayerTest, AGivenArrowPointWinsAndAnUnknownStateMovesNothing) {
    Ref<TextBubbleLayer> bubble =
        TextBubbleLayer::createTextBubble("Hello!", {0, 0}, 2, false, {-40, 500});
    ASSERT_TRUE(bubble);
    expectNear(bubble->arrow()->position(), {-40, 500});  // even off the frame

    bubble->setArrowState(1);
    // The reference for the next check: where a known state puts the arrow.
    const Point right = bubble->arrow()->position();
    // 7 has no place among the directions 0 to 6. The state is stored all the same, and the arrow
    // stays where state 1 put it.
    bubble->setArrowState(7);
    EXPECT_EQ(bubble->arrowState(), 7);
    expectNear(bubble->arrow()->position(), right);
}

TEST_F(TextBubbleLayerTest, FadingChangesTheFramedStylesOnly) {
    stageScene();
    Scene* scene = Director::shared().runningScene();
    Ref<TextBubbleLayer> narration = TextBubbleLayer::createNarrationTextBubble(kShort);
    Ref<TextBubbleLayer> positioned =
        TextBubbleLayer::createTextBubble(kShort, {0, 0}, 0, false, kUnsetArrowPosition);
    scene->addChild(narration);
    scene->addChild(positioned);

    narration->showHide(true, 0.3f);
    positioned->showHide(true, 0.3f);
    // showHide() only starts the fade; nothing has changed before the clock moves.
    EXPECT_EQ(narration->label()->opacity(), 0);
    EXPECT_EQ(positioned->label()->opacity(), 255);
    // Checks every child for actions, because an opacity of 255 alone would not rule out a fade
    // that is about to begin.
    for (const auto& child : positioned->children()) {
        EXPECT_EQ(child->runningActionCount(), 0u);
    }
    advance(0.4f);
    EXPECT_EQ(narration->label()->opacity(), 255);

    narration->showHide(false, 0.3f);
    advance(0.4f);
    // Pieces, picture and label each have an opacity of their own, so one forgotten child would
    // stay visible.
    for (const auto& child : narration->children()) {
        EXPECT_EQ(child->opacity(), 0);
    }
}

TEST_F(TextBubbleLayerTest, ClaimsNoTouchOutsideEditMode) {
    stageScene();
    Ref<TextBubbleLayer> bubble =
        TextBubbleLayer::createTextBubble(kShort, {100, 100}, 0, false, kUnsetArrowPosition);
    Director::shared().runningScene()->addChild(bubble);
    step();
    EXPECT_FALSE(bubble->isTouchEnabled());
    // Ten points right of and above the bubble's corner, so the refusal does not come from a touch
    // that lands elsewhere.
    Touch touch(1, {110, 110});
    EXPECT_FALSE(bubble->touchBegan(&touch));
}

}  // namespace
}  // namespace mokt::test
