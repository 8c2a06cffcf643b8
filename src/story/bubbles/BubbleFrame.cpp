/*
 * Builds a bubble's background from nine sprites made of four pictures, stretches it to a text
 * size and lays the pieces around a centre point. fit has to come before placeAround, which reads
 * the scaled boxes; after another fit the pieces must be placed again. arrowX works only from the
 * position and sizes given to it.
 */
#include "story/bubbles/BubbleFrame.h"

#include "story/bubbles/TextBubbleArrowDirection.h"

namespace mokt {

Sprite* bubblePiece(const char* file, bool flipX, bool flipY) {
    Sprite* sprite = Sprite::createWithFile(file);
    // An empty sprite takes the place of a picture that fails to load, so the frame can use its
    // pieces without null checks.
    if (!sprite) {
        sprite = Sprite::create();
    }
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    return sprite;
}

Size boxOf(const Node* node) { return node ? node->boundingBox().size : Size{}; }

BubbleFrame BubbleFrame::make(const char* corner, const char* edge, const char* side,
                              const char* middle) {
    return BubbleFrame{bubblePiece(middle),
                       bubblePiece(side),
                       bubblePiece(side, true),
                       bubblePiece(edge),
                       bubblePiece(edge, false, true),
                       bubblePiece(corner),
                       bubblePiece(corner, false, true),
                       bubblePiece(corner, true),
                       bubblePiece(corner, true, true)};
}

void BubbleFrame::addTo(Node* parent) const {
    for (Sprite* s :
         {centre, right, left, top, bottom, topLeft, bottomLeft, topRight, bottomRight}) {
        parent->addChild(s);
    }
}

void BubbleFrame::fit(Size text, float inset) const {
    fit(text.width - inset, text.height - inset);
}

void BubbleFrame::fit(float width, float height) const {
    // A 20 by 10 middle fitted to 200 by 50 gives scales 10 and 5. Each edge takes only one of
    // them, so its thickness stays, and the corners keep their size.
    const Size image = centre->contentSize();
    const float sx = image.width > 0 ? width / image.width : 0;
    const float sy = image.height > 0 ? height / image.height : 0;
    centre->setScale(sx, sy);
    left->setScaleY(sy);
    right->setScaleY(sy);
    top->setScaleX(sx);
    bottom->setScaleX(sx);
}

void BubbleFrame::placeAround(Point c) const {
    centre->setPosition(c);
    const Size cs = boxOf(centre), ss = boxOf(left), ts = boxOf(top), bs = boxOf(bottom);
    const Size corner = boxOf(topLeft);
    // With a 200 wide centre at x 300 and an 8 wide side, left stands at 196 and right at 404, so
    // the pieces touch without overlapping.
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

// Gives the x of the arrow's middle. For a bottom at 300, 120 wide, and a 20 wide arrow,
// ArrowLeftEnd gives 250, ArrowLeftQuarter 280 and ArrowLeftThird 290. An unknown direction gives
// nullopt.
std::optional<float> arrowX(int direction, Point bottom, Size bottomSize, Size arrowSize) {
    switch (direction) {
    case ArrowLeftEnd:
        return bottom.x - bottomSize.width / 2 + arrowSize.width / 2;
    case ArrowRightEnd:
        return bottom.x + bottomSize.width / 2 - arrowSize.width / 2;
    case ArrowCentre:
        return bottom.x;
    case ArrowLeftQuarter:
        return bottom.x - bottomSize.width / 4 + arrowSize.width / 2;
    case ArrowRightQuarter:
        return bottom.x + bottomSize.width / 4 - arrowSize.width / 2;
    case ArrowLeftThird:
        return bottom.x - bottomSize.width / 2 + bottomSize.width / 3 + arrowSize.width / 2;
    case ArrowRightThird:
        return bottom.x + bottomSize.width / 2 - bottomSize.width / 3 - arrowSize.width / 2;
    default:
        return std::nullopt;
    }
}

}  // namespace mokt
