// The message bubble: its size around the text and the action buttons, the rate bubble's two
// answers, the hidden arrow, and the delegate calls of showing and hiding.

#include <gtest/gtest.h>

#include "platform/text/Label.h"
#include "story/BubbleAssets.h"
#include "story/bubbles/BubbleLayer.h"

namespace mokt::test {
namespace {

// Builds message bubbles through one fixture helper and compares their geometry with sums
// recomputed from the label's measured size and the picture constants, so the checks hold for
// whatever size the font gives. One owner node serves as button target and as delegate; its two
// vectors record what reached it, in order. Tests that need actions to run first stage a scene and
// add the bubbles to it, then advance the clock.
constexpr const char* kShort = "Hello!";
constexpr const char* kLong = "Fresh dates from the oasis, sweet as honey, for every child.";

// Records the bubble's delegate calls and the buttons' taps.
class Owner : public Creatable<Owner, Node>, public BubbleLayerDelegate {
public:
    std::vector<std::string> calls;
    std::vector<int> tapped;
    void onShowBubbleLayer() override { calls.push_back("show"); }
    void onAfterShowBubbleLayer() override { calls.push_back("afterShow"); }
    void onHideBubbleLayer() override { calls.push_back("hide"); }
    void onAfterHideBubbleLayer() override { calls.push_back("afterHide"); }
    // Keeps the tag and not the item, so one vector shows both which button was tapped and in what
    // order.
    void onButton(MenuItem* item) { tapped.push_back(item->tag()); }
};

class BubbleLayerTest : public BubbleStage {
protected:
    // The button frames must be in the cache before a bubble asks for them; one test below drops
    // them again on purpose.
    BubbleLayerTest() { SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist"); }

    // Without withAction the bubble gets a null callback, which is how the tests ask for an action
    // type that has no action.
    BubbleLayer* bubble(const char* text, int type, bool withAction, float maxWidth = 100,
                        int arrow = 0) {
        BubbleLayer* made = BubbleLayer::create();
        made->createBubble(text, arrow, false,
                           withAction ? MenuCallback(owner.get(), &Owner::onButton) : nullptr, type,
                           maxWidth);
        return made;
    }

    // Held for the whole test, because the button callback and the delegate field are both given
    // its raw pointer.
    Ref<Owner> owner = Owner::create();
};

TEST_F(BubbleLayerTest, AShortTextKeepsItsWidthAndALongOneWrapsAtTheLimit) {
    Ref<BubbleLayer> small = bubble(kShort, NewsCellNone, false);
    Ref<BubbleLayer> large = bubble(kLong, NewsCellNone, false, 120);
    const Size text = small->label()->contentSize();
    EXPECT_LT(text.width, 100);
    // A width of 0 means that no wrapping was set: the text fits under the limit of 100.
    EXPECT_EQ(small->label()->dimensions().width, 0);
    // The centre piece is the text less 20, and one kMid width stands on each side: a text 60 wide
    // gives 40 plus two kMid widths.
    EXPECT_NEAR(small->contentSize().width, text.width - 20 + 2 * kMid.width, 0.01f);
    EXPECT_NEAR(small->contentSize().height, text.height - 20 + 2 * kMid.height, 0.01f);
    EXPECT_NEAR(small->label()->position().x, kMid.width / 2 + text.width / 2, 0.01f);
    EXPECT_EQ(small->label()->color(), (Color3B{107, 49, 49}));
    // A wrapped label reports the wrap width itself, not the width of its longest line.
    EXPECT_EQ(large->label()->contentSize().width, 120);
    EXPECT_EQ(small->firstButton(), nullptr);
}

TEST_F(BubbleLayerTest, AnActionTypeWithoutAnActionShowsNoButton) {
    Ref<BubbleLayer> plain = bubble(kShort, NewsCellShare, false);
    EXPECT_EQ(plain->firstButton(), nullptr);
    EXPECT_EQ(plain->buttonMenu(), nullptr);
    EXPECT_EQ(plain->type(), NewsCellShare);
}

TEST_F(BubbleLayerTest, OneButtonWidensTheBubbleAndStandsRightOfTheText) {
    Ref<BubbleLayer> share = bubble(kShort, NewsCellShare, true);
    ASSERT_NE(share->firstButton(), nullptr);
    EXPECT_EQ(share->secondButton(), nullptr);
    const Size text = share->label()->contentSize();
    // The centre grows by half the button's width and one more kMid width. For a text 60 wide that
    // is 40 + half a button + kMid.width, before the two sides are added.
    const float centreW = text.width - 20 + kShareButton.width / 2 + kMid.width;
    EXPECT_NEAR(share->contentSize().width, centreW + 2 * kMid.width, 0.01f);
    const Point label = share->label()->position();
    EXPECT_NEAR(label.x, kMid.width + text.width / 2, 0.01f);
    // The label stands by its centre, so half the text leads to its right edge. A gap of half a
    // kMid follows, then a quarter of the picture's width, which is half of the halved button.
    EXPECT_NEAR(share->buttonMenu()->position().x,
                label.x + text.width / 2 + kShareButton.width / 4 + kMid.width / 2, 0.01f);
    EXPECT_NEAR(share->buttonMenu()->position().y, share->contentSize().height / 2, 0.01f);
}

TEST_F(BubbleLayerTest, AButtonKeepsItsPictureAfterALowMemoryRelease) {
    // A timed bubble comes long after its screen loaded the HUD; nothing held the frames since.
    step();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    // Proves that the release really took the frame, so the picture found below must have been
    // loaded again for the bubble.
    ASSERT_EQ(SpriteFrameCache::shared().spriteFrameByName("msgBubble_shareN"), nullptr);
    Ref<BubbleLayer> share = bubble(kShort, NewsCellShare, true);
    ASSERT_NE(share->firstButton(), nullptr);
    EXPECT_EQ(share->firstButton()->contentSize(), kShareButton);
}

TEST_F(BubbleLayerTest, TheRateBubbleShowsYesLeftOfNoAndBothCallTheSameAction) {
    stageScene();
    Ref<BubbleLayer> rate = bubble(kShort, NewsCellRate, true);
    Director::shared().runningScene()->addChild(rate);
    // The first button is "no" although it stands on the right; the order of the accessors is not
    // the order on screen.
    MenuItem* no = rate->firstButton();
    MenuItem* yes = rate->secondButton();
    ASSERT_TRUE(no && yes);
    EXPECT_EQ(no->tag(), kRateNoTag);
    EXPECT_EQ(yes->tag(), kRateYesTag);
    EXPECT_LT(yes->position().x, no->position().x);
    EXPECT_EQ(no->scale(), 0.5f);
    // The two buttons add their (halved) height under the text.
    const Size text = rate->label()->contentSize();
    EXPECT_NEAR(rate->contentSize().height,
                text.height - 20 + kRateButton.height / 2 + 2 * kMid.height, 0.01f);

    yes->activate();
    no->activate();
    EXPECT_EQ(owner->tapped, (std::vector<int>{kRateYesTag, kRateNoTag}));
    // Disabling must also stop a direct activate(): the count stays at the two taps recorded
    // above.
    rate->enableButtons(false);
    yes->activate();
    EXPECT_EQ(owner->tapped.size(), 2u);
}

TEST_F(BubbleLayerTest, DirectionSevenHidesTheArrow) {
    // The hidden arrow still exists as a node; only its visibility differs.
    Ref<BubbleLayer> hidden = bubble(kShort, NewsCellNone, false, 100, ArrowHidden);
    Ref<BubbleLayer> shown = bubble(kShort, NewsCellNone, false, 100, ArrowCentre);
    EXPECT_FALSE(hidden->arrow()->isVisible());
    EXPECT_TRUE(shown->arrow()->isVisible());
    EXPECT_NEAR(shown->arrow()->position().x, shown->contentSize().width / 2, 0.01f);
}

TEST_F(BubbleLayerTest, ShowingAndHidingTellTheDelegateTheirFourMoments) {
    stageScene();
    Ref<BubbleLayer> told = bubble(kShort, NewsCellNone, false);
    Ref<BubbleLayer> alone = bubble(kShort, NewsCellNone, false);
    // Only one of the two gets a delegate. The other runs the same steps to show that a bubble
    // without one works too.
    told->delegate = owner.get();
    for (BubbleLayer* b : {told.get(), alone.get()}) {
        b->setScale(0);
        Director::shared().runningScene()->addChild(b);
    }
    told->showBubble(0.3f);
    alone->showBubble(0.3f);
    // "show" is reported at once, before time moves, while "afterShow" has to wait for the 0.3 s
    // action to end.
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"show"}));
    advance(0.35f);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"show", "afterShow"}));
    EXPECT_EQ(told->scale(), 1);
    EXPECT_EQ(alone->scale(), 1);

    told->hideBubble(0.3f);
    alone->hideBubble(0.3f);
    advance(0.35f);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"show", "afterShow", "hide", "afterHide"}));
    EXPECT_EQ(alone->scale(), 0);
}

}  // namespace
}  // namespace mokt::test
