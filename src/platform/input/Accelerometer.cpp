/*
 * Keeps a list of weakly held handlers without duplicates and passes each acceleration sample to
 * those still in it, in the order they were added.
 */
#include "platform/input/Accelerometer.h"

#include <algorithm>

namespace mokt {

void Accelerometer::addHandler(AccelerometerHandler* handler) {
    for (auto& h : handlers_) {
        if (h.get() == handler) {
            return;
        }
    }
    handlers_.emplace_back(handler);
}

void Accelerometer::removeHandler(AccelerometerHandler* handler) {
    std::erase_if(handlers_, [handler](const WeakRef<AccelerometerHandler>& h) {
        return !h || h.get() == handler;
    });
}

void Accelerometer::deliver(const Acceleration& sample) {
    // A copy: a handler may turn itself or another off.
    auto handlers = handlers_;
    for (auto& handler : handlers) {
        if (AccelerometerHandler* h = handler.get()) {
            // The copy still names a handler that an earlier one removed during this sample, so
            // the current list decides.
            bool stillOn = std::any_of(handlers_.begin(), handlers_.end(),
                                       [h](const auto& other) { return other.get() == h; });
            if (stillOn) {
                h->accelerationChanged(sample);
            }
        }
    }
}

}  // namespace mokt
