#include "platform/input/TouchDispatcher.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace mokt {

bool TouchDispatcher::Registration::names(const void* handler) const {
    if (!handler) {
        return false;
    }
    // The owner's address may be gone (the object destroyed), but the pointers we were given
    // still name it for removal.
    return handler == mostDerived || handler == static_cast<const void*>(targeted) ||
           handler == static_cast<const void*>(standard) || handler == owner.get();
}

bool TouchDispatcher::Registration::claims(int touchId) const {
    return std::find(claimed.begin(), claimed.end(), touchId) != claimed.end();
}

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority, bool swallows) {
    if (!handler) {
        return;
    }
    auto registration = std::make_unique<Registration>();
    registration->owner = dynamic_cast<Object*>(handler);
    registration->mostDerived = dynamic_cast<const void*>(handler);
    registration->targeted = handler;
    registration->priority = priority;
    registration->swallows = swallows;
    add(std::move(registration));
}

void TouchDispatcher::addStandardHandler(TouchesHandler* handler, int priority) {
    if (!handler) {
        return;
    }
    auto registration = std::make_unique<Registration>();
    registration->owner = dynamic_cast<Object*>(handler);
    registration->mostDerived = dynamic_cast<const void*>(handler);
    registration->standard = handler;
    registration->priority = priority;
    add(std::move(registration));
}

void TouchDispatcher::add(std::unique_ptr<Registration> registration) {
    if (!registration->owner) {
        log("touch handler %p is not an engine object; not registered", registration->mostDerived);
        return;
    }
    // Records of objects that died without removing themselves go first: a new object may
    // stand at the same address.
    purge();
    const bool targeted = registration->targeted != nullptr;
    for (auto& existing : registrations_) {
        if (!existing->removed && existing->owner &&
            existing->mostDerived == registration->mostDerived &&
            (existing->targeted != nullptr) == targeted) {
            return;
        }
    }
    registration->order = nextOrder_++;
    registrations_.push_back(std::move(registration));
    sort();
}

void TouchDispatcher::sort() {
    // Stable: only the priority and the order decide, and the order is unique.
    std::sort(registrations_.begin(), registrations_.end(), [](const auto& a, const auto& b) {
        if (a->priority != b->priority) {
            return a->priority < b->priority;
        }
        return a->order > b->order;
    });
}

void TouchDispatcher::removeHandler(const void* handler) {
    for (auto& registration : registrations_) {
        if (registration->names(handler)) {
            registration->removed = true;
            registration->claimed.clear();
        }
    }
    purge();
}

void TouchDispatcher::removeAll() {
    // With nobody left to follow them, the touches under way are forgotten too.
    live_.clear();
    for (auto& registration : registrations_) {
        registration->removed = true;
        registration->claimed.clear();
    }
    purge();
}

void TouchDispatcher::purge() {
    // While a dispatch walks its snapshot the records must stay where they are.
    if (dispatching_ > 0) {
        return;
    }
    std::erase_if(registrations_, [](const auto& registration) {
        return registration->removed || !registration->owner;
    });
}

bool TouchDispatcher::isRegistered(const void* handler) const {
    return std::any_of(registrations_.begin(), registrations_.end(), [handler](const auto& r) {
        return !r->removed && r->owner && r->names(handler);
    });
}

void TouchDispatcher::setPriority(const void* handler, int priority) {
    bool changed = false;
    for (auto& registration : registrations_) {
        if (!registration->removed && registration->names(handler)) {
            registration->priority = priority;
            changed = true;
        }
    }
    if (changed) {
        sort();
    }
}

void TouchDispatcher::setSwallows(const void* handler, bool swallows) {
    for (auto& registration : registrations_) {
        if (!registration->removed && registration->targeted && registration->names(handler)) {
            registration->swallows = swallows;
        }
    }
}

int TouchDispatcher::priorityOf(const void* handler) const {
    int priority = kLowestTouchPriority;
    uint64_t first = UINT64_MAX;
    for (auto& registration : registrations_) {
        if (!registration->removed && registration->names(handler) && registration->order < first) {
            first = registration->order;
            priority = registration->priority;
        }
    }
    return priority;
}

void TouchDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        live_.clear();
        for (auto& registration : registrations_) {
            registration->claimed.clear();
        }
    }
}

void TouchDispatcher::touchesBegan(const std::vector<std::pair<int, Point>>& touches) {
    dispatch(Phase::Began, touches);
}

void TouchDispatcher::touchesMoved(const std::vector<std::pair<int, Point>>& touches) {
    dispatch(Phase::Moved, touches);
}

void TouchDispatcher::touchesEnded(const std::vector<std::pair<int, Point>>& touches) {
    dispatch(Phase::Ended, touches);
}

void TouchDispatcher::touchesCancelled(const std::vector<std::pair<int, Point>>& touches) {
    dispatch(Phase::Cancelled, touches);
}

TouchDispatcher::LiveTouch* TouchDispatcher::findLive(int id) {
    for (auto& live : live_) {
        if (live.touch->id() == id) {
            return &live;
        }
    }
    return nullptr;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<std::pair<int, Point>>& touches) {
    if (!enabled_ || touches.empty()) {
        return;
    }
    // Handlers added from here on wait for the next touch; removed ones are skipped, and their
    // records stay in place until the outermost dispatch ends.
    std::vector<Registration*> snapshot;
    snapshot.reserve(registrations_.size());
    for (auto& registration : registrations_) {
        snapshot.push_back(registration.get());
    }
    ++dispatching_;

    // The touches of this event, kept alive while handlers run (a handler may end them all by
    // turning dispatch off).
    std::vector<Ref<Touch>> event;
    std::vector<Touch*> unswallowed;
    for (const auto& [id, location] : touches) {
        if (phase == Phase::Began) {
            if (LiveTouch* stale = findLive(id)) {
                // A finger that began again without ending: its old gesture is over.
                for (Registration* registration : snapshot) {
                    std::erase(registration->claimed, id);
                }
                std::erase_if(live_, [stale](const LiveTouch& l) { return &l == stale; });
            }
            live_.push_back({Ref<Touch>(create<Touch>(id, location)), false});
            LiveTouch live = live_.back();
            event.push_back(live.touch);
            began(snapshot, live);
            if (LiveTouch* stored = findLive(id)) {
                stored->swallowed = live.swallowed;
            }
            if (!live.swallowed) {
                unswallowed.push_back(live.touch);
            }
            continue;
        }
        LiveTouch* live = findLive(id);
        if (!live) {
            continue;
        }
        Ref<Touch> touch = live->touch;
        const bool swallowed = live->swallowed;
        touch->moveTo(location);
        event.push_back(touch);
        followClaimed(phase, snapshot, touch);
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            std::erase_if(live_, [&](const LiveTouch& l) { return l.touch == touch.get(); });
        }
    }

    if (!unswallowed.empty()) {
        for (Registration* registration : snapshot) {
            if (!registration->standard || registration->removed || !enabled_) {
                continue;
            }
            Ref<Object> keep = registration->owner.get();
            if (!keep) {
                continue;
            }
            TouchesHandler* handler = registration->standard;
            switch (phase) {
            case Phase::Began:
                handler->touchesBegan(unswallowed);
                break;
            case Phase::Moved:
                handler->touchesMoved(unswallowed);
                break;
            case Phase::Ended:
                handler->touchesEnded(unswallowed);
                break;
            case Phase::Cancelled:
                handler->touchesCancelled(unswallowed);
                break;
            }
        }
    }

    --dispatching_;
    purge();
}

// Offers a new touch to the one-at-a-time handlers in order until one that claims it swallows.
void TouchDispatcher::began(const std::vector<Registration*>& snapshot, LiveTouch& live) {
    Touch* touch = live.touch;
    for (Registration* registration : snapshot) {
        if (!registration->targeted || registration->removed || !enabled_) {
            continue;
        }
        Ref<Object> keep = registration->owner.get();
        if (!keep) {
            continue;
        }
        // The registration as it stood when the touch was offered decides: a dim that closes
        // its dialog turns its own touches off while it claims, and the tap must not fall
        // through to a button beneath.
        const bool swallows = registration->swallows;
        if (!registration->targeted->touchBegan(touch)) {
            continue;
        }
        // A handler that removed itself while claiming gets nothing more of this touch.
        if (!registration->removed) {
            registration->claimed.push_back(touch->id());
        }
        if (swallows) {
            live.swallowed = true;
            return;
        }
    }
}

void TouchDispatcher::followClaimed(Phase phase, const std::vector<Registration*>& snapshot,
                                    Touch* touch) {
    const int id = touch->id();
    for (Registration* registration : snapshot) {
        if (!registration->targeted || registration->removed || !enabled_ ||
            !registration->claims(id)) {
            continue;
        }
        Ref<Object> keep = registration->owner.get();
        if (!keep) {
            continue;
        }
        if (phase == Phase::Ended || phase == Phase::Cancelled) {
            std::erase(registration->claimed, id);
        }
        TouchHandler* handler = registration->targeted;
        switch (phase) {
        case Phase::Moved:
            handler->touchMoved(touch);
            break;
        case Phase::Ended:
            handler->touchEnded(touch);
            break;
        case Phase::Cancelled:
            handler->touchCancelled(touch);
            break;
        case Phase::Began:
            break;
        }
    }
}

}  // namespace mokt
