#pragma once

namespace mokt {

// Where a bubble's arrow sits under its bottom edge. The message bubble also knows a hidden
// arrow.
enum TextBubbleArrowDirection {
    ArrowLeftEnd = 0,
    ArrowRightEnd = 1,
    ArrowCentre = 2,
    ArrowLeftQuarter = 3,
    ArrowRightQuarter = 4,
    ArrowLeftThird = 5,
    ArrowRightThird = 6,
    ArrowHidden = 7,
};

}  // namespace mokt
