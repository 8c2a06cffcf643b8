/*
 * Keeps a sprite registered with the shared touch dispatcher while it has an observer, with
 * inDispatch_ guarding against a double add or remove. A touch the dispatcher offers arrives in
 * touchBegan, whose result tells whether the sprite claimed it.
 */
#include "platform/level/LevelSprite.h"

#include "platform/scene/Director.h"

namespace mokt {

LevelSprite::LevelSprite() { setAnchorPoint({0.5f, 0.5f}); }

LevelSprite::~LevelSprite() { leaveDispatch(); }

void LevelSprite::setTouchBeganObserver(TouchObserver observer) {
    observer_ = std::move(observer);
    if (observer_) {
        enterDispatch();
    } else {
        leaveDispatch();
    }
}

void LevelSprite::removeTouchBeganObserver() {
    observer_.reset();
    leaveDispatch();
}

void LevelSprite::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (inDispatch_) {
        Director::shared().touchDispatcher().setPriority(this, priority);
    }
}

void LevelSprite::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) {
        return;
    }
    swallowsTouches_ = swallows;
    // The swallow flag is handed over only on registering, so a registered sprite leaves and
    // enters again to pass the new one.
    if (inDispatch_) {
        leaveDispatch();
        enterDispatch();
    }
}

void LevelSprite::enterDispatch() {
    if (!inDispatch_) {
        inDispatch_ = true;
        Director::shared().touchDispatcher().addTargetedHandler(this, touchPriority_,
                                                                swallowsTouches_);
    }
}

void LevelSprite::leaveDispatch() {
    if (inDispatch_) {
        inDispatch_ = false;
        Director::shared().touchDispatcher().removeHandler(this);
    }
}

bool LevelSprite::containsWorldPoint(Point world) const {
    const Point local = convertToNodeSpace(world);
    return Rect{Point{}, contentSize()}.contains(local);
}

bool LevelSprite::touchBegan(Touch* touch) {
    if (!observer_ || touchesDisabled_ || !isRunning() || !isVisibleOnStage() ||
        !containsWorldPoint(touch->location())) {
        return false;
    }
    // The observer may drop the last reference to this sprite or replace its own callback, so both
    // are held until the call returns.
    Ref<LevelSprite> keep = this;
    TouchObserver observer = observer_;
    observer(*this, touch->location());
    return true;
}

}  // namespace mokt
