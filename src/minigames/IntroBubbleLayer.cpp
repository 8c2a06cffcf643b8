/*
 * Wraps a text bubble in a layer that grows and shrinks by scaling, and reports each start and end
 * to a weakly held delegate. createBubble comes first, since it supplies what the scaling shows.
 * Both directions share one action tag, so a new call stops the running scale and the end notice
 * of the stopped one is not sent.
 */
#include "minigames/IntroBubbleLayer.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

constexpr int kArrowAtLeftEnd = 0;
constexpr bool kArrowNotFlipped = false;
constexpr float kEaseRate = 3;
constexpr int kScaleTag = 71;

}  // namespace

bool IntroBubbleLayer::createBubble(const std::string& text, float) {
    // The positioned bubble keeps its own wrap width; the layer's origin is the bubble's corner.
    bubble_ = TextBubbleLayer::createTextBubble(text, {0, 0}, kArrowAtLeftEnd, kArrowNotFlipped,
                                                kUnsetArrowPosition);
    if (!bubble_) {
        return false;
    }
    addChild(bubble_);
    // Takes over the bubble's size, so that measuring this layer gives the bubble's extent.
    setContentSize(bubble_->contentSize());
    return true;
}

// Grows from the present scale. createBubble does not change the scale, so an owner that wants
// growth from nothing sets it to 0 first.
void IntroBubbleLayer::showBubble(float duration) {
    if (IntroBubbleDelegate* listener = delegate.get()) {
        listener->onShowBubbleLayer();
    }
    stopActionByTag(kScaleTag);
    Action* grow = runAction(sequence(easeInOut(scaleTo(duration, 1), kEaseRate),
                                      call(this, &IntroBubbleLayer::afterShow)));
    if (grow) {
        grow->setTag(kScaleTag);
    }
}

// Leaves the layer in its parent at scale 0, so showBubble can bring it back.
void IntroBubbleLayer::hideBubble(float duration) {
    if (IntroBubbleDelegate* listener = delegate.get()) {
        listener->onHideBubbleLayer();
    }
    stopActionByTag(kScaleTag);
    Action* shrink = runAction(sequence(easeInOut(scaleTo(duration, 0), kEaseRate),
                                        call(this, &IntroBubbleLayer::afterHide)));
    if (shrink) {
        shrink->setTag(kScaleTag);
    }
}

void IntroBubbleLayer::afterShow() {
    if (IntroBubbleDelegate* listener = delegate.get()) {
        listener->onAfterShowBubbleLayer();
    }
}

void IntroBubbleLayer::afterHide() {
    if (IntroBubbleDelegate* listener = delegate.get()) {
        listener->onAfterHideBubbleLayer();
    }
}

}  // namespace mokt
