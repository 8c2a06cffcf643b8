#include "story/bubbles/TextBubbleLayer.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr Color3B kBubbleTextColor{107, 49, 49};
constexpr int kLabelZ = 2;

Sprite* piece(const char* file, bool flipX = false, bool flipY = false) {
    Sprite* sprite = Sprite::createWithFile(file);
    if (!sprite) {
        // A missing picture leaves its place empty; the bubble still stands.
        sprite = Sprite::create();
    }
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    return sprite;
}

Size boxOf(const Node* node) { return node ? node->boundingBox().size : Size{}; }

// The frame around a centre piece: sides, edges and corners placed against it.
struct Frame {
    Sprite* centre;
    Sprite* left;
    Sprite* right;
    Sprite* top;
    Sprite* bottom;
    Sprite* topLeft;
    Sprite* bottomLeft;
    Sprite* topRight;
    Sprite* bottomRight;

    void addTo(Node* parent) const {
        for (Sprite* s :
             {centre, right, left, top, bottom, topLeft, bottomLeft, topRight, bottomRight}) {
            parent->addChild(s);
        }
    }

    // The centre is smaller than the text by the inset, so that the frame overlaps it.
    void fit(Size text, float inset) const {
        const Size image = centre->contentSize();
        const float sx = image.width > 0 ? (text.width - inset) / image.width : 0;
        const float sy = image.height > 0 ? (text.height - inset) / image.height : 0;
        centre->setScale(sx, sy);
        left->setScaleY(sy);
        right->setScaleY(sy);
        top->setScaleX(sx);
        bottom->setScaleX(sx);
    }

    void placeAround(Point c) const {
        centre->setPosition(c);
        const Size cs = boxOf(centre), ss = boxOf(left), ts = boxOf(top), bs = boxOf(bottom);
        const Size corner = boxOf(topLeft);
        left->setPosition(c.x - cs.width / 2 - ss.width / 2, c.y);
        right->setPosition(c.x + cs.width / 2 + ss.width / 2, c.y);
        top->setPosition(c.x, c.y + cs.height / 2 + ts.height / 2);
        bottom->setPosition(c.x, c.y - cs.height / 2 - bs.height / 2);
        topLeft->setPosition(left->position().x,
                             left->position().y + ss.height / 2 + corner.height / 2);
        bottomLeft->setPosition(c.x - cs.width / 2 - corner.width / 2,
                                c.y - ss.height / 2 - corner.height / 2);
        topRight->setPosition(right->position().x,
                              right->position().y + ss.height / 2 + corner.height / 2);
        bottomRight->setPosition(right->position().x,
                                 right->position().y - ss.height / 2 - corner.height / 2);
    }
};

Frame makeFrame(const char* corner, const char* edge, const char* side, const char* middle) {
    return Frame{piece(middle),
                 piece(side),
                 piece(side, true),
                 piece(edge),
                 piece(edge, false, true),
                 piece(corner),
                 piece(corner, false, true),
                 piece(corner, true),
                 piece(corner, true, true)};
}

}  // namespace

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
    return bubble && bubble->buildFramed(text, avatar) ? bubble.get() : nullptr;
}

TextBubbleLayer* TextBubbleLayer::createCharacterTextBubble(const std::string& text,
                                                            const std::string& avatarFrame,
                                                            const std::string& sheetFile) {
    Ref<TextBubbleLayer> bubble = create();
    Sprite* avatar = nullptr;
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
    const Frame frame =
        makeFrame("Hud/TextBubble/rTextBubbleLT.png", "Hud/TextBubble/rTextBubbleMT.png",
                  "Hud/TextBubble/rTextBubbleLeft.png", "Hud/TextBubble/rTextBubbleMid.png");
    frame.addTo(this);
    frame.fit(label->contentSize(), kInset);
    if (avatar) {
        addChild(avatar);
    }
    const Size centre = boxOf(frame.centre), side = boxOf(frame.left), top = boxOf(frame.top);
    const Size face = boxOf(avatar);
    const float height = std::max(centre.height + 2 * top.height, face.height);
    const float width = centre.width + 2 * side.width + face.width;
    if (avatar) {
        // It juts 4 points out to the left and above.
        avatar->setPosition(face.width / 2 - 4, height - face.height / 2 + 4);
    }
    label->setPosition(face.width + side.width + centre.width / 2 - 2, height / 2);
    addChild(label, kLabelZ);
    frame.placeAround(label->position());

    setColor({255, 0, 0});
    setOpacity(0);
    setContentSize({width, height});
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    setPosition(origin.x + 10, director.winSize().height - height - origin.y - 10);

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
    const Frame frame =
        makeFrame("Hud/TextBubble/textBubbleLT.png", "Hud/TextBubble/textBubbleMid.png",
                  "Hud/TextBubble/textBubbleMid.png", "Hud/TextBubble/textBubbleMid.png");
    frame.addTo(this);
    arrow_ = piece("Hud/TextBubble/textBubbleArrow.png");
    addChild(arrow_);
    bottomEdge_ = frame.bottom;
    frame.fit(label->contentSize(), kInset);

    const Size centre = boxOf(frame.centre), side = boxOf(frame.left), top = boxOf(frame.top);
    label->setPosition(side.width + centre.width / 2, centre.height / 2 + top.height);
    addChild(label, kLabelZ);
    frame.placeAround(label->position());

    setArrowFlip(arrowFlip);
    setArrowState(arrowDirection);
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
            node->setOpacity(0);
            node->runAction(fadeIn(duration));
        } else {
            node->runAction(fadeOut(duration));
        }
    }
}

void TextBubbleLayer::setArrowState(int direction) {
    arrowState_ = direction;
    if (!arrow_ || !bottomEdge_) {
        return;
    }
    const Point b = bottomEdge_->position();
    const Size bs = boxOf(bottomEdge_), as = boxOf(arrow_);
    float x;
    switch (direction) {
    case ArrowLeftEnd:
        x = b.x - bs.width / 2 + as.width / 2;
        break;
    case ArrowRightEnd:
        x = b.x + bs.width / 2 - as.width / 2;
        break;
    case ArrowCentre:
        x = b.x;
        break;
    case ArrowLeftQuarter:
        x = b.x - bs.width / 4 + as.width / 2;
        break;
    case ArrowRightQuarter:
        x = b.x + bs.width / 4 - as.width / 2;
        break;
    case ArrowLeftThird:
        x = b.x - bs.width / 2 + bs.width / 3 + as.width / 2;
        break;
    case ArrowRightThird:
        x = b.x + bs.width / 2 - bs.width / 3 - as.width / 2;
        break;
    default:
        return;  // remembered, but the arrow stays
    }
    // It hangs below the bottom edge, overlapping it by 4 points.
    arrow_->setPosition(x, b.y - bs.height / 2 - as.height / 2 + 4);
}

void TextBubbleLayer::setArrowFlip(bool flipped) {
    if (arrow_) {
        arrow_->setFlipX(flipped);
    }
}

}  // namespace mokt
