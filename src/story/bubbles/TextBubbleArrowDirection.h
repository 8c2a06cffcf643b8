#pragma once

namespace mokt {

// Where a bubble's arrow sits under its bottom edge.
enum TextBubbleArrowDirection {
    ArrowLeftEnd = 0,
    ArrowRightEnd = 1,
    ArrowCentre = 2,
    ArrowLeftQuarter = 3,
    ArrowRightQuarter = 4,
    ArrowLeftThird = 5,
    ArrowRightThird = 6,
};

}  // namespace mokt
