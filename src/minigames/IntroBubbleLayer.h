#pragma once
// The message bubble in which a game's intro character speaks: a positioned speech bubble that
// its owner shows and hides by scaling, telling its delegate before and after each. It stands
// where the story's message bubble (BubbleLayer) will serve, with the same operations, until
// that bubble is part of the story framework.

#include "platform/scene/Layer.h"
#include "story/bubbles/TextBubbleLayer.h"

namespace mokt {

class IntroBubbleDelegate {
public:
    virtual ~IntroBubbleDelegate() = default;
    virtual void onShowBubbleLayer() = 0;
    virtual void onAfterShowBubbleLayer() = 0;
    virtual void onHideBubbleLayer() = 0;
    virtual void onAfterHideBubbleLayer() = 0;
};

class IntroBubbleLayer : public Creatable<IntroBubbleLayer, Layer> {
public:
    // Builds the bubble at full size: the text wrapped at the width, the arrow at its left end.
    bool createBubble(const std::string& text, float maxWidth);
    // Scales the bubble to 1, or to 0, over the duration, eased in and out.
    void showBubble(float duration);
    void hideBubble(float duration);

    WeakRef<IntroBubbleDelegate> delegate;
    TextBubbleLayer* bubble() const { return bubble_; }

private:
    void afterShow();
    void afterHide();

    Ref<TextBubbleLayer> bubble_;
};

}  // namespace mokt
