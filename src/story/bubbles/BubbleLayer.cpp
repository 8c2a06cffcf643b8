/*
 * Builds a message bubble from a label, nine frame pieces, an arrow and up to two buttons, and
 * scales it in and out. createBubble has to run first: it makes the label, derives the frame's
 * size from the text and the room for the buttons, and places everything in the layer's own
 * coordinates. showBubble and hideBubble start a scale and tell the delegate at once; the second
 * notice comes from a call at the end of the same action. The delegate is read from its weak
 * reference for each notice, so one that is gone is skipped.
 */
#include "story/bubbles/BubbleLayer.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/text/Label.h"
#include "story/bubbles/BubbleFrame.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr Color3B kBubbleTextColor{107, 49, 49};
constexpr Color3B kRateWordColor{135, 74, 59};
constexpr int kLabelZ = 2;
constexpr float kInset = 20;
constexpr float kRateButtonScale = 0.5f;
constexpr float kRateButtonGap = 2;

// Gives the stem of the frame names, to which frameButton adds N or S. For any other type the null
// makes makeButtons leave the bubble without buttons, even when an action was given.
const char* buttonFrame(int type) {
    switch (type) {
    case NewsCellLike:
        return "msgBubble_like";
    case NewsCellFollow:
        return "msgBubble_follow";
    case NewsCellShare:
        return "msgBubble_share";
    case NewsCellFeedback:
        return "msgBubble_feedback";
    case NewsCellRate:
        return "msgBubble_rate";
    default:
        return nullptr;
    }
}

// A missing normal frame is replaced by an empty sprite, so the item still gets a normal image; a
// missing pressed frame is handed on as null.
MenuItemSprite* frameButton(const std::string& frame, MenuCallback action) {
    // The owner loaded the HUD sheet when its screen began; a low-memory release since then
    // drops the frames that nothing shows, and a timed bubble comes much later.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    Sprite* normal = Sprite::createWithSpriteFrameName(frame + "N");
    Sprite* pressed = Sprite::createWithSpriteFrameName(frame + "S");
    return MenuItemSprite::create(normal ? normal : Sprite::create(), pressed, std::move(action));
}

}  // namespace

bool BubbleLayer::setUpLayer() { return ColorLayer::setUpLayer(); }

void BubbleLayer::makeButtons(MenuCallback action) {
    const char* frame = buttonFrame(type_);
    if (!frame || !action) {
        return;
    }
    if (type_ != NewsCellRate) {
        firstButton_ = frameButton(frame, std::move(action));
        menu_ = Menu::createWithItems(firstButton_.get());
        return;
    }
    SceneManager* settings = SceneManager::sharedManager();
    // Both rate buttons need the action, so it is captured by reference and copied into each item;
    // the single button above can take it by move.
    auto rateButton = [&](const char* word, int tag, float lift) {
        MenuItemSprite* item = frameButton(frame, action);
        if (Label* label = Label::create(settings->getMenuText(word), settings->getDescFont(),
                                         float(settings->getFontSize("16")))) {
            label->setColor(kRateWordColor);
            const Size size = item->contentSize();
            label->setPosition(size.width / 2, size.height / 2 + lift);
            item->addChild(label);
        }
        item->setTag(tag);
        item->setScale(kRateButtonScale);
        return item;
    };
    firstButton_ = rateButton("No", kRateNoTag, 0);
    secondButton_ = rateButton("Yes", kRateYesTag, 2);
    // Yes stands left of No.
    menu_ = Menu::createWithItems(secondButton_.get(), firstButton_.get());
    menu_->alignItemsHorizontallyWithPadding(kRateButtonGap);
}

void BubbleLayer::createBubble(const std::string& text, int arrowDirection, bool arrowFlip,
                               MenuCallback action, int type, float maxWidth) {
    type_ = type;
    SceneManager* settings = SceneManager::sharedManager();
    label_ = Label::create(text, settings->getBubbleFont(), float(settings->getFontSize("12")));
    if (!label_) {
        return;  // the font is missing: an empty bubble
    }
    label_->setColor(kBubbleTextColor);
    // Only text wider than maxWidth is wrapped; shorter text keeps its own width, so the frame is
    // no wider than it has to be.
    if (label_->contentSize().width > maxWidth) {
        label_->setDimensions({maxWidth, 0});
    }

    const BubbleFrame frame =
        BubbleFrame::make("Hud/TextBubble/textBubbleLT.png", "Hud/TextBubble/textBubbleMid.png",
                          "Hud/TextBubble/textBubbleMid.png", "Hud/TextBubble/textBubbleMid.png");
    arrow_ = bubblePiece("Hud/TextBubble/textBubbleArrow.png");
    makeButtons(std::move(action));

    frame.addTo(this);
    addChild(arrow_);
    if (menu_) {
        addChild(menu_);
    }

    const Size textSize = label_->contentSize();
    const Size button = boxOf(firstButton_);
    const Size side0 = boxOf(frame.left);
    // Text of 100 by 40 asks for a centre of 80 by 20. A rate bubble with buttons 30 high adds
    // their height, giving 80 by 50; one button 60 wide beside sides of 20 adds 30 + 20, giving
    // 130 by 20.
    float width = textSize.width - kInset, height = textSize.height - kInset;
    if (type_ == NewsCellRate && secondButton_) {
        height += button.height;
    } else if (firstButton_) {
        width += button.width / 2 + side0.width;
    }
    frame.fit(width, height);

    // Measured after fit, which stretches the pieces. side0 could be taken earlier because only
    // its width is used and fit changes the sides' height.
    const Size centre = boxOf(frame.centre), side = boxOf(frame.left), top = boxOf(frame.top);
    setContentSize({centre.width + 2 * side.width, centre.height + 2 * top.height});
    const Point leftSide{side.width / 2, contentSize().height / 2};
    Point labelAt{side.width / 2 + textSize.width / 2, leftSide.y};
    // Two buttons stand in a row under the text, so the text moves up by half their height and the
    // menu down by as much: 15 points each way for buttons 30 high.
    if (secondButton_) {
        labelAt.y += button.height / 2;
    } else if (firstButton_) {
        labelAt.x = leftSide.x + side.width / 2 + textSize.width / 2;
    }
    label_->setPosition(labelAt);
    addChild(label_, kLabelZ);
    const Point centreAt{leftSide.x + side.width / 2 + centre.width / 2, leftSide.y};
    frame.placeAround(centreAt);

    if (secondButton_) {
        menu_->setPosition(labelAt.x, centreAt.y - button.height / 2);
    } else if (menu_) {
        // With sides of 20, text 100 wide centred at x 70 and a button 60 wide, the menu's centre
        // is at 70 + 50 + 15 + 10 = 145.
        menu_->setPosition(labelAt.x + textSize.width / 2 + button.width / 4 + side.width / 2,
                           centreAt.y);
    }

    // This comes after placeAround, because the arrow's place is taken from the bottom edge's
    // position. A direction for which arrowX has no answer leaves the arrow where it is.
    arrow_->setFlipX(arrowFlip);
    if (arrowDirection == ArrowHidden) {
        arrow_->setVisible(false);
    } else if (const Point b = frame.bottom->position();
               const auto x = arrowX(arrowDirection, b, boxOf(frame.bottom), boxOf(arrow_))) {
        arrow_->setPosition(*x,
                            b.y - boxOf(frame.bottom).height / 2 - boxOf(arrow_).height / 2 + 4);
    }
}

// Grows from the present scale, which createBubble does not touch, so the owner sets a small scale
// beforehand if the growth is to be seen.
void BubbleLayer::showBubble(float duration) {
    log("BubbleLayer::showBubble %f", double(duration));
    runAction(sequence(easeInOut(scaleTo(duration, 1), 3), call(this, &BubbleLayer::afterShow)));
    if (BubbleLayerDelegate* listener = delegate.get()) {
        listener->onShowBubbleLayer();
    }
}

void BubbleLayer::afterShow() {
    if (BubbleLayerDelegate* listener = delegate.get()) {
        listener->onAfterShowBubbleLayer();
    }
}

void BubbleLayer::hideBubble(float duration) {
    runAction(sequence(easeInOut(scaleTo(duration, 0), 3), call(this, &BubbleLayer::afterHide)));
    if (BubbleLayerDelegate* listener = delegate.get()) {
        listener->onHideBubbleLayer();
    }
}

// Reached only when the scale runs to its end; stopping the bubble's actions drops this notice.
// The bubble stays a child of its parent at scale 0 until the owner removes it.
void BubbleLayer::afterHide() {
    if (BubbleLayerDelegate* listener = delegate.get()) {
        listener->onAfterHideBubbleLayer();
    }
}

// Either item may be null, as a bubble can have no button or just one.
void BubbleLayer::enableButtons(bool enabled) {
    for (MenuItem* item : {firstButton_.get(), secondButton_.get()}) {
        if (item) {
            item->setEnabled(enabled);
        }
    }
}

}  // namespace mokt
