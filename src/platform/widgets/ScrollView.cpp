/*
 * Moves a container node under a fixed clip, by finger, by timed animation or by a glide after a
 * drag. Offset changes made through the setters, drags and frames pass through place(), which
 * applies the bounds when bounce is off and then calls didScroll(). Animation and glide share one
 * frame update and exclude each other; stopMoving() ends both. A touch stops whatever is moving,
 * and its end starts a glide or brings the content back to its bounds.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace mokt {

bool ScrollView::setUpLayer(Size viewSize, Node* container) {
    if (!Layer::setUpLayer()) {
        return false;
    }
    viewSize_ = viewSize;
    // The container comes first, because setContentSize() writes the size through to it.
    setContainer(container ? container : Node::create());
    setContentSize(container_->contentSize());
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// The offset stays as it is, even if the new size puts it out of bounds; relocateContainer()
// corrects that.
void ScrollView::setViewSize(Size size) { viewSize_ = size; }

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) {
        return;
    }
    if (container_) {
        container_->removeFromParent();
    }
    container_ = container;
    container->setIgnoresAnchorForPosition(true);
    container->setAnchorPoint({0, 0});
    addChild(container);
}

void ScrollView::setContentSize(Size size) {
    if (container_) {
        container_->setContentSize(size);
    }
    Layer::setContentSize(size);
}

Point ScrollView::contentOffset() const { return container_ ? container_->position() : Point{}; }

// With a view 200 wide and content 500 wide the minimum is -300, or -800 at scale 2. Content only
// 120 wide gives +80, which is above the maximum of 0.
Point ScrollView::minContainerOffset() const {
    const Size content = container_ ? container_->contentSize() : Size{};
    return {viewSize_.width - content.width * (container_ ? container_->scaleX() : 1),
            viewSize_.height - content.height * (container_ ? container_->scaleY() : 1)};
}

Point ScrollView::maxContainerOffset() const { return {0, 0}; }

Point ScrollView::clamped(Point offset) const {
    // Content smaller than the view rests at the minimum (its far end at the view's edge).
    const Point lo = minContainerOffset(), hi = maxContainerOffset();
    // The lower bound is applied last so that it wins when it exceeds the upper one: with a
    // minimum of 80, an offset of 0 ends at 80. std::clamp does not allow bounds in that order.
    return {std::max(std::min(offset.x, hi.x), lo.x), std::max(std::min(offset.y, hi.y), lo.y)};
}

Point ScrollView::alongDirection(Point delta) const {
    switch (direction_) {
    case ScrollDirection::Horizontal:
        return {delta.x, 0};
    case ScrollDirection::Vertical:
        return {0, delta.y};
    case ScrollDirection::None:
        return {0, 0};
    case ScrollDirection::Both:
        break;
    }
    return delta;
}

void ScrollView::stopMoving() {
    animating_ = false;
    gliding_ = false;
    unscheduleUpdate();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationTime);
        return;
    }
    stopMoving();
    place(offset);
}

void ScrollView::place(Point offset) {
    // With bounce on, an offset beyond the bounds is accepted and stays until something calls
    // relocateContainer().
    if (!bounceable_) {
        offset = clamped(offset);
    }
    if (!container_) {
        return;
    }
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    // Past this check the duration is above zero, which frameUpdate() relies on when it divides by
    // it.
    if (seconds <= 0 || !isRunning()) {
        stopMoving();
        setContentOffset(offset);
        return;
    }
    gliding_ = false;
    animating_ = true;
    animationFrom_ = contentOffset();
    animationTo_ = offset;
    animationTime_ = seconds;
    animationElapsed_ = 0;
    scheduleUpdate();
}

void ScrollView::relocateContainer(bool animated) {
    const Point target = clamped(contentOffset());
    // Content already in bounds starts no animation and sends the delegate nothing.
    if (target == contentOffset()) {
        return;
    }
    setContentOffset(target, animated);
}

void ScrollView::frameUpdate(float dt) {
    if (animating_) {
        animationElapsed_ += dt;
        // Capped at 1 so that a long frame can't overshoot. From 0 to -300, 0.05 of 0.15 seconds
        // gives a third of the way, -100.
        const float t = std::min(animationElapsed_ / animationTime_, 1.0f);
        const Point at = animationFrom_ + (animationTo_ - animationFrom_) * t;
        if (t >= 1) {
            // Stopped before the last step is placed: a delegate that starts a new animation on
            // hearing of it would otherwise have it cancelled here.
            stopMoving();
        }
        place(at);
        return;
    }
    if (gliding_) {
        const Point before = contentOffset();
        place(before + glide_);
        // Damping goes by frames, not by dt. A glide of 10 points goes to 9.5, then 9.025, and
        // falls below the stopping speed after 45 frames.
        glide_ = glide_ * kGlideDamping;
        const Point now = contentOffset();
        const bool outside = clamped(now) != now;
        // Ends when slow, when held at a bound without bounce, or once past a bound with it. The
        // stop must come before relocateContainer(), whose spring back it would cancel.
        if (glide_.length() <= kGlideStop || now == before || outside) {
            stopMoving();
            relocateContainer(true);
        }
        return;
    }
    unscheduleUpdate();
}

Rect ScrollView::viewRect() const { return nodeToWorldTransform().apply(Rect{Point{}, viewSize_}); }

bool ScrollView::touchBegan(Touch* touch) {
    if (!isRunning() || !isVisibleOnStage()) {
        return false;
    }
    // Tested against the view's size, since the layer's content size also covers what is scrolled
    // out of sight.
    if (!Rect{Point{}, viewSize_}.contains(convertToNodeSpace(touch->location()))) {
        return false;
    }
    // A new finger takes over from one still down (or one whose end never came).
    stopMoving();
    touchId_ = touch->id();
    touchMoved_ = false;
    touchStart_ = convertToNodeSpace(touch->location());
    glide_ = {};
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) {
        return;
    }
    const Point now = convertToNodeSpace(touch->location());
    if (!touchMoved_) {
        // Only movement along the scroll direction counts: in a vertical view, 50 points sideways
        // and 3 up is still a press. With direction None the length stays 0, so no drag begins.
        if (alongDirection(now - touchStart_).length() < kMoveSlop) {
            return;
        }
        touchMoved_ = true;
    }
    // Measured from the previous location, not the start, so the content doesn't jump by the slop
    // when the drag begins. The last such step becomes the glide's speed.
    const Point delta = alongDirection(now - convertToNodeSpace(touch->previousLocation()));
    glide_ = delta;
    place(contentOffset() + delta);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) {
        return;
    }
    touchId_ = -1;
    if (touchMoved_ && isRunning()) {
        gliding_ = true;
        scheduleUpdate();
    } else {
        // A press may have halted a spring back halfway; this finishes it.
        relocateContainer(true);
    }
    touchMoved_ = false;
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch->id() != touchId_) {
        return;
    }
    touchId_ = -1;
    touchMoved_ = false;
    relocateContainer(true);
}

void ScrollView::leaveScene() {
    touchId_ = -1;
    touchMoved_ = false;
    stopMoving();
    Layer::leaveScene();
}

void ScrollView::didScroll() {
    if (ScrollViewDelegate* delegate = delegate_.get()) {
        // The delegate may let go of the view during the call.
        Ref<ScrollView> keep = this;
        delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    // Pushed only after the visibility check, so each push meets its popClip() below.
    renderer.pushClip(toWorld.apply(Rect{Point{}, viewSize_}));
    Layer::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace mokt
