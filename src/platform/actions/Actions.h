#pragma once
// The short builders that scenes write their animations with, so that a script reads like
// stage directions:
//
//     runAction(sequence(delay(2), call(this, &TitleLayer::onNext)));
//     camera->runAction(easeInOut(scaleTo(2, 1.5), 2));
//     star->runAction(repeatForever(rotateBy(5, 360)));
//
// Each returns what create() returns: a new autoreleased action, or null when its set-up
// failed (a missing part, a rate that is not positive); running null does nothing. Durations
// are in seconds, positions in the parent's points, angles in degrees clockwise.

#include <concepts>
#include <type_traits>
#include <vector>

#include "platform/actions/Appearance.h"
#include "platform/actions/Ease.h"
#include "platform/actions/Instant.h"
#include "platform/actions/Motion.h"
#include "platform/actions/Shake.h"
#include "platform/actions/Timing.h"
#include "platform/scene/Node.h"

namespace mokt {

// Geometry.
inline MoveTo* moveTo(float duration, Point destination) {
    return MoveTo::create(duration, destination);
}
inline MoveBy* moveBy(float duration, Point delta) { return MoveBy::create(duration, delta); }
inline ScaleTo* scaleTo(float duration, float scale) { return ScaleTo::create(duration, scale); }
inline ScaleTo* scaleTo(float duration, float scaleX, float scaleY) {
    return ScaleTo::create(duration, scaleX, scaleY);
}
inline ScaleBy* scaleBy(float duration, float factor) { return ScaleBy::create(duration, factor); }
inline ScaleBy* scaleBy(float duration, float factorX, float factorY) {
    return ScaleBy::create(duration, factorX, factorY);
}
inline RotateTo* rotateTo(float duration, float degrees) {
    return RotateTo::create(duration, degrees);
}
inline RotateBy* rotateBy(float duration, float degrees) {
    return RotateBy::create(duration, degrees);
}

// Opacity and colour.
inline FadeIn* fadeIn(float duration) { return FadeIn::create(duration); }
inline FadeOut* fadeOut(float duration) { return FadeOut::create(duration); }
inline FadeTo* fadeTo(float duration, uint8_t opacity) { return FadeTo::create(duration, opacity); }
inline TintTo* tintTo(float duration, Color3B color) { return TintTo::create(duration, color); }
inline TintBy* tintBy(float duration, int red, int green, int blue) {
    return TintBy::create(duration, red, green, blue);
}

// Time.
inline Delay* delay(float duration) { return Delay::create(duration); }

template <std::convertible_to<FiniteTimeAction*>... Parts>
Sequence* sequence(Parts... parts) {
    return Sequence::create(std::vector<FiniteTimeAction*>{parts...});
}
inline Sequence* sequence(const std::vector<FiniteTimeAction*>& parts) {
    return Sequence::create(parts);
}

template <std::convertible_to<FiniteTimeAction*>... Parts>
Spawn* spawn(Parts... parts) {
    return Spawn::create(std::vector<FiniteTimeAction*>{parts...});
}
inline Spawn* spawn(const std::vector<FiniteTimeAction*>& parts) { return Spawn::create(parts); }

inline Repeat* repeat(FiniteTimeAction* part, unsigned times) {
    return Repeat::create(part, times);
}
inline RepeatForever* repeatForever(FiniteTimeAction* part) { return RepeatForever::create(part); }

// Easing.
inline EaseIn* easeIn(ActionInterval* action, float rate) { return EaseIn::create(action, rate); }
inline EaseOut* easeOut(ActionInterval* action, float rate) {
    return EaseOut::create(action, rate);
}
inline EaseInOut* easeInOut(ActionInterval* action, float rate) {
    return EaseInOut::create(action, rate);
}

// Calls back.
inline Call* call(Callback<> callback) { return Call::create(std::move(callback)); }

template <class T, class Base>
requires std::is_base_of_v<Base, T> Call* call(T* target, void (Base::*member)()) {
    return Call::create(Callback<>(target, member));
}

inline CallWithNode* call(Callback<Node*> callback) {
    return CallWithNode::create(std::move(callback));
}

// A member that takes the node the action runs on, as its own type (`checkCloudPosition`
// taking the sprite); a node of another type is passed as null.
template <class T, class Base, class N>
requires std::is_base_of_v<Base, T> && std::is_base_of_v<Node, N> CallWithNode* call(
    T* target, void (Base::*member)(N*)) {
    if constexpr (std::is_same_v<N, Node>) {
        return CallWithNode::create(Callback<Node*>(target, member));
    } else {
        // Held weakly like any callback, and alive for the length of the call.
        return CallWithNode::create(
            Callback<Node*>::function([weak = WeakRef<T>(target), member](Node* node) {
                if (T* self = weak.get()) {
                    Ref<Object> keep = dynamic_cast<Object*>(self);
                    (self->*member)(dynamic_cast<N*>(node));
                }
            }));
    }
}

// The node.
inline Show* show() { return Show::create(); }
inline Hide* hide() { return Hide::create(); }
inline ToggleVisibility* toggleVisibility() { return ToggleVisibility::create(); }
inline Place* place(Point position) { return Place::create(position); }
inline RemoveSelf* removeSelf() { return RemoveSelf::create(); }

// The screen shake (Shake.h).
inline Shake* shake(float duration, float strength, Vibrate vibrate) {
    return Shake::create(duration, strength, vibrate);
}

}  // namespace mokt
