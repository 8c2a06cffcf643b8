#pragma once
// A window onto a larger content: the container node holds what scrolls, the view size is the
// part shown, and a drag moves the container (its position is the content offset). Offsets
// run from minContainerOffset() (the far end in view) to (0, 0) (the content's lower-left
// corner on the view's); without bounce a drag stops at those bounds, with bounce it may pass
// them and the content springs back when the finger lifts. A drag goes on gliding for a little
// after the finger lifts. Children of the container are cut to the view's rectangle.
//
// It is a layer placed by its lower-left corner that takes touches one at a time (at its own
// priority, swallowing what it claims) and claims those that begin inside its view. The
// delegate (held weakly) hears every change of the offset.

#include "platform/scene/Layer.h"

namespace mokt {

class ScrollView;

// None holds the content still: a drag moves nothing and every touch stays a tap.
enum class ScrollDirection { Horizontal, Vertical, Both, None };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Creatable<ScrollView, Layer> {
public:
    // How far a finger moves before a press becomes a drag.
    static constexpr float kMoveSlop = 7;
    // The time of an animated setContentOffset and of the spring back.
    static constexpr float kAnimationTime = 0.15f;
    // Each frame a glide keeps this share of its speed; it ends below kGlideStop points a frame.
    static constexpr float kGlideDamping = 0.95f;
    static constexpr float kGlideStop = 1;

    bool setUpLayer() { return setUpLayer(Size{200, 200}); }
    // Without a container the view makes an empty one.
    bool setUpLayer(Size viewSize, Node* container = nullptr);

    Size viewSize() const { return viewSize_; }
    void setViewSize(Size size);
    Node* container() const { return container_; }
    void setContainer(Node* container);
    // The content's size is the container's.
    void setContentSize(Size size) override;

    Point contentOffset() const;
    // Stops any animation or glide; animated, it moves there in kAnimationTime.
    void setContentOffset(Point offset, bool animated = false);
    // Moves the content to the offset at an even pace over the duration.
    void setContentOffsetInDuration(Point offset, float seconds);
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // Brings the content back inside the bounds.
    void relocateContainer(bool animated);

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    // A finger is on the view; isTouchMoved: and it has moved far enough to scroll.
    bool isDragging() const { return touchId_ >= 0; }
    bool isTracking(const Touch* touch) const { return touchId_ >= 0 && touch->id() == touchId_; }
    bool isTouchMoved() const { return touchMoved_; }
    // An animation or a glide is under way.
    bool isMoving() const { return animating_ || gliding_; }

    ScrollViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    // The view's rectangle in world points.
    Rect viewRect() const;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void frameUpdate(float dt) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void leaveScene() override;

protected:
    // Every change of the offset ends here; the base tells the delegate.
    virtual void didScroll();

private:
    void place(Point offset);
    Point clamped(Point offset) const;
    Point alongDirection(Point delta) const;
    void stopMoving();

    Ref<Node> container_;
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    WeakRef<ScrollViewDelegate> delegate_;

    int touchId_ = -1;
    bool touchMoved_ = false;
    Point touchStart_;
    Point glide_;

    bool animating_ = false;
    bool gliding_ = false;
    Point animationFrom_, animationTo_;
    float animationTime_ = 0, animationElapsed_ = 0;
};

}  // namespace mokt
