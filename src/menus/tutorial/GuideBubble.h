#pragma once
// The tutorial guide's speech bubble: a wrapped line in the bubble font on the bubble's
// pieces, with its arrow at the lower left. It scales in and out and says when it has done
// either; after scaling out it leaves its parent.

#include "platform/core/Callback.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"

namespace mokt {

class GuideBubble : public Creatable<GuideBubble, ColorLayer> {
public:
    using Creatable::setUpLayer;
    bool setUpLayer(const std::string& text, float maxWidth);

    Callback<GuideBubble*> onAfterShow;
    Callback<GuideBubble*> onAfterHide;
    Ref<Label> label;
    // The owner's mark: the tutorial's step that showed it.
    int step = 0;

    void showBubble(float seconds);
    void hideBubble(float seconds);

private:
    void afterShow();
    void afterHide();
};

}  // namespace mokt
