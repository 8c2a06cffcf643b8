#pragma once
// A sprite of a level: a name unique in its level, an optional tag, an optional physics body,
// and a touch-began observer. While it has an observer the sprite takes part in the director's
// touch dispatch with its own priority and swallow flag, claims a touch that begins inside its
// rectangle (while on stage, shown and not switched off), and tells the observer where, in
// world points.

#include "platform/core/Callback.h"
#include "platform/input/Touch.h"
#include "platform/render/Sprite.h"

class b2Body;

namespace mokt {

class LevelSprite : public Creatable<LevelSprite, Sprite>, public TouchHandler {
public:
    using TouchObserver = Callback<LevelSprite&, Point>;
    static constexpr int kDefaultTouchPriority = 0;

    LevelSprite();
    ~LevelSprite() override;

    template <class T, class Base>
    void setTouchBeganObserver(T* target, void (Base::*observer)(LevelSprite&, Point)) {
        setTouchBeganObserver(TouchObserver(target, observer));
    }
    void setTouchBeganObserver(TouchObserver observer);
    void removeTouchBeganObserver();
    bool hasTouchBeganObserver() const { return bool(observer_); }

    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows);
    // Switched off, the sprite claims nothing but keeps its observer.
    bool areTouchesDisabled() const { return touchesDisabled_; }
    void setTouchesDisabled(bool disabled) { touchesDisabled_ = disabled; }

    // The body the level put into the physics world for this sprite, or null. Valid while that
    // world lives.
    b2Body* body() const { return body_; }
    void setBody(b2Body* body) { body_ = body; }

    // Whether a world point lies inside the sprite's rectangle.
    bool containsWorldPoint(Point world) const;

    bool touchBegan(Touch* touch) override;

private:
    void enterDispatch();
    void leaveDispatch();

    TouchObserver observer_;
    int touchPriority_ = kDefaultTouchPriority;
    bool swallowsTouches_ = true;
    bool touchesDisabled_ = false;
    bool inDispatch_ = false;
    b2Body* body_ = nullptr;
};

}  // namespace mokt
