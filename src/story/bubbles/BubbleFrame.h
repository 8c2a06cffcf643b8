#pragma once
// The nine pieces that frame every bubble of the book (the story bubbles, the message bubble
// and the quiz bubbles) and the arrow places under its bottom edge. A centre piece is stretched
// to the text; sides, edges and corners stand against it.

#include <optional>

#include "platform/render/Sprite.h"

namespace mokt {

// A sprite of a bubble image; a missing picture leaves its place empty and the bubble stands.
Sprite* bubblePiece(const char* file, bool flipX = false, bool flipY = false);

// The node's bounding box size; nothing for no node.
Size boxOf(const Node* node);

struct BubbleFrame {
    Sprite* centre;
    Sprite* left;
    Sprite* right;
    Sprite* top;
    Sprite* bottom;
    Sprite* topLeft;
    Sprite* bottomLeft;
    Sprite* topRight;
    Sprite* bottomRight;

    // The right-hand pieces are mirrored horizontally, the lower ones vertically.
    static BubbleFrame make(const char* corner, const char* edge, const char* side,
                            const char* middle);
    // In the order centre, right side, left side, top edge, bottom edge, then the four
    // corners: top-left, bottom-left, top-right, bottom-right.
    void addTo(Node* parent) const;
    // The centre takes the text's size less the inset, so that the frame overlaps the text;
    // the sides follow its height and the edges its width.
    void fit(Size text, float inset) const;
    void fit(float width, float height) const;
    void placeAround(Point centrePoint) const;
};

// The arrow's x under the bottom edge for a direction (TextBubbleArrowDirection); nothing for
// a value outside the table.
std::optional<float> arrowX(int direction, Point bottom, Size bottomSize, Size arrowSize);

}  // namespace mokt
