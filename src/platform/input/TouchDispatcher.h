#pragma once
// Hands each touch to the registered handlers: lower priority numbers first, at equal priority
// the later registration first, one-at-a-time handlers before all-at-once ones. Handlers are
// held weakly (each must be an Object); one removed during a dispatch is not called again, and
// one added during a dispatch waits for the next touch. A touch that a one-at-a-time handler
// claims sends its moves and its end only to the handlers that claimed it; when one of them
// swallows, the handlers after it (and the all-at-once ones) never see that touch.
//
// Dispatch is off during a scene transition: touches that arrive then are dropped, and touches
// under way when it turns off are forgotten without an end (so that no handler of a leaving
// scene acts on a half-finished gesture).

#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/Touch.h"

namespace mokt {

// The priority of handlers that should hear a touch after every other one.
inline constexpr int kLowestTouchPriority = INT_MAX;

class TouchDispatcher {
public:
    // Registering an object that already has a registration of the same kind keeps the first
    // one (its priority and swallow flag); setPriority changes a priority in place.
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallows);
    void addStandardHandler(TouchesHandler* handler, int priority);
    // Removes every registration of the object, of either kind. Any pointer to the object (its
    // own type or one of its handler bases) names it.
    void removeHandler(const void* handler);
    // Removes every registration and forgets the touches under way.
    void removeAll();
    bool isRegistered(const void* handler) const;
    // Both change a registration in place: the touches it has claimed stay claimed.
    void setPriority(const void* handler, int priority);
    void setSwallows(const void* handler, bool swallows);
    // The priority of the object's first registration, or kLowestTouchPriority without one.
    int priorityOf(const void* handler) const;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Touches that have begun and not yet ended.
    size_t liveTouchCount() const { return live_.size(); }

    // From the host, in world design points (y up). Ids name fingers.
    void touchesBegan(const std::vector<std::pair<int, Point>>& touches);
    void touchesMoved(const std::vector<std::pair<int, Point>>& touches);
    void touchesEnded(const std::vector<std::pair<int, Point>>& touches);
    void touchesCancelled(const std::vector<std::pair<int, Point>>& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    struct Registration {
        WeakRef<Object> owner;
        const void* mostDerived = nullptr;
        TouchHandler* targeted = nullptr;
        TouchesHandler* standard = nullptr;
        int priority = 0;
        bool swallows = false;
        uint64_t order = 0;
        bool removed = false;
        std::vector<int> claimed;  // ids of the touches this handler claimed

        bool names(const void* handler) const;
        bool claims(int touchId) const;
    };
    struct LiveTouch {
        Ref<Touch> touch;
        bool swallowed = false;
    };

    void add(std::unique_ptr<Registration> registration);
    void sort();
    void dispatch(Phase phase, const std::vector<std::pair<int, Point>>& touches);
    void began(const std::vector<Registration*>& snapshot, LiveTouch& live);
    void followClaimed(Phase phase, const std::vector<Registration*>& snapshot, Touch* touch);
    void purge();
    LiveTouch* findLive(int id);

    std::vector<std::unique_ptr<Registration>> registrations_;
    std::vector<LiveTouch> live_;
    uint64_t nextOrder_ = 1;
    bool enabled_ = true;
    int dispatching_ = 0;
};

}  // namespace mokt
