#pragma once
// Recognises swipes anywhere on the screen while it stands on stage: a touch that ends at
// least 60 points from where it began, no more than 0.3 s later (on the frame clock), in one of
// the directions of the mask. The main axis of the movement decides the direction. Each
// recognised swipe calls the target once with a record of it; nothing is recognised while the
// recognizer is paused (with its scene, say) or after its target has been cleared.
//
// It watches touches before every other handler and never swallows them, so the scene under it
// still gets its taps. Its owner adds it as a child and keeps it; the target is held weakly.

#include "platform/core/Callback.h"
#include "platform/input/Touch.h"
#include "platform/scene/Node.h"

namespace mokt {

class SwipeRecognizer;

// Directions, as bits of a mask.
inline constexpr unsigned kSwipeRight = 1;
inline constexpr unsigned kSwipeLeft = 2;
inline constexpr unsigned kSwipeUp = 4;
inline constexpr unsigned kSwipeDown = 8;
inline constexpr unsigned kSwipeAny = kSwipeRight | kSwipeLeft | kSwipeUp | kSwipeDown;

struct Swipe {
    unsigned direction = 0;  // one of the kSwipe bits
    Point location;          // where the finger came down, world points
    SwipeRecognizer* recognizer = nullptr;
};

using SwipeCallback = Callback<const Swipe&>;

class SwipeRecognizer : public Creatable<SwipeRecognizer, Node>, public TouchHandler {
public:
    static constexpr float kMinimumDistance = 60;
    static constexpr double kMaximumDuration = 0.3;
    // Before every menu, dialog and layer: the recognizer only watches.
    static constexpr int kTouchPriority = -(1 << 30);

    ~SwipeRecognizer() override;
    bool setUpNode() { return true; }
    bool setUpNode(unsigned directionMask, SwipeCallback target);

    unsigned directionMask() const { return mask_; }
    void setDirectionMask(unsigned mask) { mask_ = mask; }
    void setTarget(SwipeCallback target) { target_ = std::move(target); }
    void clearTarget() { target_.reset(); }
    bool hasTarget() const { return static_cast<bool>(target_); }

    // The direction of a movement from `from` to `to`, or 0 when it is too short.
    static unsigned directionOf(Point from, Point to);

    void enterScene() override;
    void leaveScene() override;

    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

private:
    struct Start {
        int id;
        Point location;
        double time;
    };
    bool isPaused();

    unsigned mask_ = kSwipeAny;
    SwipeCallback target_;
    std::vector<Start> starts_;
};

}  // namespace mokt
