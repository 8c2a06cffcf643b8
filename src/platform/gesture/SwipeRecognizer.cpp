/*
 * Remembers where and when each finger came down and, when it lifts, decides whether the movement
 * was a swipe to report. Touches arrive only between entering and leaving the scene. A start is
 * matched to its end by touch id.
 */
#include "platform/gesture/SwipeRecognizer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Director.h"

namespace mokt {

SwipeRecognizer::~SwipeRecognizer() { Director::shared().touchDispatcher().removeHandler(this); }

bool SwipeRecognizer::setUpNode(unsigned directionMask, SwipeCallback target) {
    mask_ = directionMask;
    target_ = std::move(target);
    return true;
}

unsigned SwipeRecognizer::directionOf(Point from, Point to) {
    const Point d = to - from;
    if (d.length() < kMinimumDistance) {
        return 0;
    }
    // A tie counts as horizontal: a movement of (60, 60) is about 85 long and goes right.
    if (std::fabs(d.x) >= std::fabs(d.y)) {
        return d.x > 0 ? kSwipeRight : kSwipeLeft;
    }
    return d.y > 0 ? kSwipeUp : kSwipeDown;
}

void SwipeRecognizer::enterScene() {
    Node::enterScene();
    Director::shared().touchDispatcher().addTargetedHandler(this, kTouchPriority, false);
}

void SwipeRecognizer::leaveScene() {
    Director::shared().touchDispatcher().removeHandler(this);
    starts_.clear();
    Node::leaveScene();
}

bool SwipeRecognizer::isPaused() { return Director::shared().scheduler().isPaused(this); }

bool SwipeRecognizer::touchBegan(Touch* touch) {
    std::erase_if(starts_, [touch](const Start& s) { return s.id == touch->id(); });
    starts_.push_back({touch->id(), touch->location(), Director::shared().time()});
    // Without this claim the dispatcher would not send the end of the touch here.
    return true;
}

void SwipeRecognizer::touchEnded(Touch* touch) {
    auto it = std::find_if(starts_.begin(), starts_.end(),
                           [touch](const Start& s) { return s.id == touch->id(); });
    if (it == starts_.end()) {
        return;
    }
    const Start start = *it;
    starts_.erase(it);
    if (isPaused() || !target_) {
        return;
    }
    // A little slack: frame times are sums of floats.
    if (Director::shared().time() - start.time > kMaximumDuration + 1e-6) {
        return;
    }
    const unsigned direction = directionOf(start.location, touch->location());
    if (direction == 0 || (direction & mask_) == 0) {
        return;
    }
    // The callback may release this recognizer or replace its target, so a reference and a copy
    // outlast the call.
    Ref<SwipeRecognizer> keep = this;
    SwipeCallback target = target_;
    target(Swipe{direction, start.location, this});
}

// Overridden because the base version passes a cancelled touch to touchEnded, which could report
// it as a swipe.
void SwipeRecognizer::touchCancelled(Touch* touch) {
    std::erase_if(starts_, [touch](const Start& s) { return s.id == touch->id(); });
}

}  // namespace mokt
