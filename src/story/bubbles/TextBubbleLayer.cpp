/*
 * Builds the text bubbles of the story in two looks, fades them, and lets them be dragged in edit
 * mode. The static creators make an empty bubble, pass it to one of two builders and return null
 * if the label could not be made. Both builders fit the frame to the label first and only then
 * measure and place the pieces. The framed look gathers its pieces for showHide; the positioned
 * look keeps its arrow and bottom edge, from which setArrowState works out the arrow's place. The
 * touch methods act only while editOverlay finds an overlay.
 */
#include "story/bubbles/TextBubbleLayer.h"

#include <cmath>
#include <cstdio>

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/bubbles/BubbleFrame.h"
#include "story/overlays/DebugLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr Color3B kBubbleTextColor{107, 49, 49};
constexpr int kLabelZ = 2;

}  // namespace

// The limit applies only to text that is wider; shorter text keeps its own width. A null result
// means no label was made, and the builders then stop before adding any child.
Label* TextBubbleLayer::makeLabel(const std::string& text, float widthLimit) {
    SceneManager* settings = SceneManager::sharedManager();
    Label* label =
        Label::create(text, settings->getBubbleFont(), float(settings->getFontSize("Bubble")));
    if (!label) {
        return nullptr;
    }
    label->setColor(kBubbleTextColor);
    if (label->contentSize().width > widthLimit) {
        label->setDimensions({widthLimit, 0});
    }
    label_ = label;
    return label;
}

TextBubbleLayer* TextBubbleLayer::createNarrationTextBubble(const std::string& text) {
    Ref<TextBubbleLayer> bubble = create();
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    Sprite* avatar = Sprite::createWithSpriteFrameName("avatarNarration");
    // A missing avatar picture does not stop the bubble: buildFramed accepts null and leaves out
    // the face.
    return bubble && bubble->buildFramed(text, avatar) ? bubble.get() : nullptr;
}

TextBubbleLayer* TextBubbleLayer::createCharacterTextBubble(const std::string& text,
                                                            const std::string& avatarFrame,
                                                            const std::string& sheetFile) {
    Ref<TextBubbleLayer> bubble = create();
    Sprite* avatar = nullptr;
    // The sheet has to be loaded before a frame can be found by name. If either is missing, the
    // bubble is built without a face.
    if (!avatarFrame.empty() && SpriteFrameCache::shared().addSpriteFramesWithFile(sheetFile)) {
        avatar = Sprite::createWithSpriteFrameName(avatarFrame);
        if (avatar) {
            avatar->setFlipX(true);
        }
    }
    if (!bubble || !bubble->buildFramed(text, avatar)) {
        return nullptr;
    }
    bubble->hasAvatar_ = true;
    return bubble;
}

TextBubbleLayer* TextBubbleLayer::createTextBubble(const std::string& text, Point position,
                                                   int arrowDirection, bool arrowFlip,
                                                   Point arrowPosition) {
    Ref<TextBubbleLayer> bubble = create();
    return bubble &&
                   bubble->buildPositioned(text, position, arrowDirection, arrowFlip, arrowPosition)
               ? bubble.get()
               : nullptr;
}

bool TextBubbleLayer::buildFramed(const std::string& text, Sprite* avatar) {
    constexpr float kWidthLimit = 300, kInset = 16;
    Label* label = makeLabel(text, kWidthLimit);
    if (!label) {
        return false;
    }
    const BubbleFrame frame = BubbleFrame::make(
        "Hud/TextBubble/rTextBubbleLT.png", "Hud/TextBubble/rTextBubbleMT.png",
        "Hud/TextBubble/rTextBubbleLeft.png", "Hud/TextBubble/rTextBubbleMid.png");
    frame.addTo(this);
    // Text of 200 by 50 gives a centre of 184 by 34.
    frame.fit(label->contentSize(), kInset);
    if (avatar) {
        addChild(avatar);
    }
    const Size centre = boxOf(frame.centre), side = boxOf(frame.left), top = boxOf(frame.top);
    // Without an avatar this size is zero, so the sums below hold for both cases.
    const Size face = boxOf(avatar);
    // The taller of frame and face decides: a frame of 60 beside a face of 90 gives 90. The widths
    // add up: a centre of 184, two sides of 20 and a face of 80 give 304.
    const float height = std::max(centre.height + 2 * top.height, face.height);
    const float width = centre.width + 2 * side.width + face.width;
    setContentSize({width, height});
    if (avatar) {
        // It juts 4 points out to the left and above.
        avatar->setPosition(face.width / 2 - 4, height - face.height / 2 + 4);
    }
    label->setPosition(face.width + side.width + centre.width / 2 - 2, height / 2);
    addChild(label, kLabelZ);
    // The frame is set around the label's place, so text and centre piece share one middle,
    // whatever the avatar's size.
    frame.placeAround(label->position());

    setColor({255, 0, 0});
    // Hides the layer's own colour fill; the children carry the picture.
    setOpacity(0);
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    // The height is subtracted so that the top edge keeps the distance of 10: in a window 768 high
    // with origin 0, a bubble of 100 gets y 658.
    setPosition(origin.x + 10, director.winSize().height - height - origin.y - 10);

    // showHide fades exactly what is listed here, so a new child has to be added to the list to
    // fade with the rest. It does not test for null, which is why the avatar goes in only if there
    // is one.
    pieces_ = {frame.centre,      frame.topLeft, frame.bottomLeft, frame.topRight, frame.top,
               frame.bottomRight, frame.left,    frame.right,      frame.bottom};
    if (avatar) {
        pieces_.push_back(avatar);
    }
    pieces_.push_back(label);
    return true;
}

bool TextBubbleLayer::buildPositioned(const std::string& text, Point position, int arrowDirection,
                                      bool arrowFlip, Point arrowPosition) {
    constexpr float kWidthLimit = 150, kInset = 20;
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    Label* label = makeLabel(text, kWidthLimit);
    if (!label) {
        return false;
    }
    const BubbleFrame frame =
        BubbleFrame::make("Hud/TextBubble/textBubbleLT.png", "Hud/TextBubble/textBubbleMid.png",
                          "Hud/TextBubble/textBubbleMid.png", "Hud/TextBubble/textBubbleMid.png");
    frame.addTo(this);
    arrow_ = bubblePiece("Hud/TextBubble/textBubbleArrow.png");
    addChild(arrow_);
    // Kept because setArrowState can be called again long after the local frame has gone.
    bottomEdge_ = frame.bottom;
    frame.fit(label->contentSize(), kInset);

    const Size centre = boxOf(frame.centre), side = boxOf(frame.left), top = boxOf(frame.top);
    // With a centre of 130 by 40 and sides and edges of 20, the label is at 85, 40: the middle of
    // the 170 by 80 set as content size below.
    label->setPosition(side.width + centre.width / 2, centre.height / 2 + top.height);
    addChild(label, kLabelZ);
    frame.placeAround(label->position());

    setArrowFlip(arrowFlip);
    // Has to follow placeAround, since it reads the bottom edge's position.
    setArrowState(arrowDirection);
    // A given position overrides the one from the direction; a later setArrowState that finds a
    // place moves the arrow back under the edge.
    if (!(arrowPosition == kUnsetArrowPosition)) {
        arrow_->setPosition(arrowPosition);
    }
    setColor(colors::kBlack);
    setOpacity(0);
    setContentSize({centre.width + 2 * side.width, centre.height + 2 * top.height});
    setPosition(position);
    return true;
}

void TextBubbleLayer::showHide(bool show, float duration) {
    for (const auto& node : pieces_) {
        if (show) {
            // Starts the fade from invisible, whatever an earlier fade left behind.
            node->setOpacity(0);
            node->runAction(fadeIn(duration));
        } else {
            node->runAction(fadeOut(duration));
        }
    }
}

void TextBubbleLayer::setArrowState(int direction) {
    // Stored even when there is no arrow to move; afterSceneShown hands this value to the overlay.
    arrowState_ = direction;
    if (!arrow_ || !bottomEdge_) {
        return;
    }
    const Point b = bottomEdge_->position();
    const Size bs = boxOf(bottomEdge_), as = boxOf(arrow_);
    if (const auto x = arrowX(direction, b, bs, as)) {
        // It hangs below the bottom edge, overlapping it by 4 points.
        arrow_->setPosition(*x, b.y - bs.height / 2 - as.height / 2 + 4);
    }
}

void TextBubbleLayer::setArrowFlip(bool flipped) {
    if (arrow_) {
        arrow_->setFlipX(flipped);
    }
}

// Asked anew at each use, so the answer follows the edit mode and the present parent.
DebugLayer* TextBubbleLayer::editOverlay() const {
    return SceneManager::sharedManager()->editMode ? DebugLayer::of(parent()) : nullptr;
}

void TextBubbleLayer::afterSceneShown() {
    ColorLayer::afterSceneShown();
    DebugLayer* overlay = editOverlay();
    if (!overlay) {
        return;
    }
    // The overlay takes over this bubble's arrow settings, so that it starts from what is on the
    // screen. Touches are switched on only after the test above, that is, in edit mode.
    if (arrow_) {
        overlay->setArrowFlip(arrow_->isFlipX());
        overlay->setArrowState(arrowState_);
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
}

bool TextBubbleLayer::touchBegan(Touch* touch) {
    if (!editOverlay() || !parent()) {
        return false;
    }
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the bubble's own.
    return boundingBox().contains(parent()->convertToNodeSpace(touch->location()));
}

void TextBubbleLayer::touchMoved(Touch* touch) {
    auto* story = dynamic_cast<PelkScene*>(Director::shared().runningScene());
    DebugLayer* overlay = editOverlay();
    // Checked on every move, as the story may go on or the overlay disappear during a drag.
    if (!story || !story->paused || !overlay) {
        return;
    }
    dragging_ = true;
    // Adding the movement, instead of jumping to the finger, keeps the point that was grabbed
    // under it.
    setPosition(position() + touch->delta());
    char text[48];
    // Rounds down, also below zero: 12.7 and -3.2 are shown as "12,-4".
    std::snprintf(text, sizeof text, "%i,%i", clampedInteger<int>(std::floor(position().x)),
                  clampedInteger<int>(std::floor(position().y)));
    overlay->setFirstLine(text);
}

// The flag is set by touchMoved alone, so a touch without movement never counts as a drag.
void TextBubbleLayer::touchEnded(Touch*) { dragging_ = false; }

}  // namespace mokt
