#pragma once
// A callback is a target and one of its member functions. The target is held weakly, so a
// callback whose target has been destroyed calls nobody. Plain functions (no target) are for
// the engine's own glue and tests.

#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace mokt {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Base>
    requires std::is_base_of_v<Base, T> Callback(T* target, void (Base::*member)(Args...))
        : target_(dynamic_cast<Object*>(target)), bound_(target != nullptr) {
        call_ = [member](Object* object, Args... args) {
            (dynamic_cast<T*>(object)->*member)(args...);
        };
    }

    // A callback that belongs to nobody: it runs until it is cleared.
    static Callback function(std::function<void(Args...)> fn) {
        Callback callback;
        callback.call_ = [fn = std::move(fn)](Object*, Args... args) { fn(args...); };
        return callback;
    }

    // True while there is something to call.
    explicit operator bool() const { return call_ && (!bound_ || target_); }

    // Calls the member on its target; the target stays alive for the length of the call, even
    // when the callback removes it from its parent.
    void operator()(Args... args) const {
        if (!*this) {
            return;
        }
        Ref<Object> keep = target_.get();
        auto call = call_;
        call(keep.get(), args...);
    }

    Object* target() const { return target_.get(); }
    void reset() { *this = Callback(); }

private:
    WeakRef<Object> target_;
    bool bound_ = false;
    std::function<void(Object*, Args...)> call_;
};

}  // namespace mokt
