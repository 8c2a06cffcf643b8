#pragma once
// Hands each touch to the registered handlers: lower priority numbers first, at equal priority
// the later registration first, one-at-a-time handlers before all-at-once ones. Handlers are
// held weakly (each must be an Object); one removed during a dispatch is not called again, and
// one added during a dispatch waits for the next touch. Dispatch is off during a scene
// transition.

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/Touch.h"

namespace mokt {

class TouchDispatcher {
public:
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
    void addStandardHandler(TouchesHandler* handler, int priority);
    // Removes every registration of the object, of either kind.
    void removeHandler(const void* handler);
    void removeAll();
    bool isRegistered(const void* handler) const;
    void setPriority(const void* handler, int priority);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // From the host, in world design points (y up). Ids name fingers.
    void touchesBegan(const std::vector<std::pair<int, Point>>& touches);
    void touchesMoved(const std::vector<std::pair<int, Point>>& touches);
    void touchesEnded(const std::vector<std::pair<int, Point>>& touches);
    void touchesCancelled(const std::vector<std::pair<int, Point>>& touches);

private:
    struct Registration;
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(Phase phase, const std::vector<std::pair<int, Point>>& touches);

    struct Registration {
        WeakRef<Object> owner;
        const void* key;
        TouchHandler* targeted;
        TouchesHandler* standard;
        int priority;
        bool swallows;
        uint64_t order;
        bool removed;
        std::vector<int> claimed;  // touch ids that this handler claimed
    };
    std::vector<Registration> registrations_;
    std::vector<Ref<Touch>> live_;
    uint64_t nextOrder_ = 1;
    bool enabled_ = true;
    int dispatching_ = 0;
};

}  // namespace mokt
