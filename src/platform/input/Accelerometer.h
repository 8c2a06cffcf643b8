#pragma once
// The device's accelerometer: on, off, a sampling interval, and samples in g with a time stamp
// in seconds, handed to every enabled handler on the game thread.

#include <vector>

#include "platform/core/Object.h"

namespace mokt {

struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class AccelerometerHandler {
public:
    virtual ~AccelerometerHandler() = default;
    virtual void accelerationChanged(const Acceleration&) {}
};

class Accelerometer {
public:
    void addHandler(AccelerometerHandler* handler);
    void removeHandler(AccelerometerHandler* handler);
    bool isActive() const { return !handlers_.empty(); }
    void setInterval(double seconds) { interval_ = seconds; }
    double interval() const { return interval_; }

    // From the host, on the game thread.
    void deliver(const Acceleration& sample);

private:
    std::vector<WeakRef<AccelerometerHandler>> handlers_;
    double interval_ = 1.0 / 60;
};

}  // namespace mokt
