#pragma once
// A pushed message's action, which the drawer's news cells and the message bubbles turn into
// their button.

namespace mokt {

enum TabelViewNewsCellType {
    NewsCellNone = 0,
    NewsCellLike = 2,
    NewsCellFollow = 3,
    NewsCellShare = 4,
    NewsCellFeedback = 5,
    NewsCellRate = 6,
};

}  // namespace mokt
