/*
 * Shakes a node by swapping one random offset for another at each update. offset_ is the part of
 * the node's position that belongs to the shake, so the end and an early stop can both take
 * exactly that much away.
 */
#include "platform/actions/Shake.h"

#include "platform/core/Chance.h"
#include "platform/scene/Node.h"

namespace mokt {
namespace {

std::function<void()>& vibrator() {
    static std::function<void()> vibrate;
    return vibrate;
}

// Up to the strength either way, from one unseeded draw.
float randomOffset(float strength) {
    // A draw of 0 gives minus the strength, 2147483648 gives 0.
    const double unit = double(Chance::shared().nextUnseeded()) / 4294967296.0;
    return strength * float(unit * 2 - 1);
}

}  // namespace

void Shake::setVibrator(std::function<void()> vibrate) { vibrator() = std::move(vibrate); }

bool Shake::setUpNode(float duration, float strength, Vibrate vibrate) {
    strength_ = strength;
    vibrate_ = vibrate;
    return setUpInterval(duration);
}

void Shake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    offset_ = {};
    vibrated_ = false;
}

void Shake::stop() {
    if (target_) {
        moveOffsetTo({});
    }
    ActionInterval::stop();
}

void Shake::update(float t) {
    if (vibrate_ == Vibrate::Yes && !vibrated_) {
        // Marked even with no hook installed, so one installed mid-shake waits for the next start.
        vibrated_ = true;
        // A copy: the hook may replace itself.
        if (std::function<void()> vibrate = vibrator()) {
            vibrate();
        }
    }
    if (t >= 1) {
        moveOffsetTo({});
        return;
    }
    const float x = randomOffset(strength_);
    const float y = randomOffset(strength_);
    moveOffsetTo({x, y});
}

void Shake::moveOffsetTo(Point offset) {
    // At 103 with offset 3, a new offset of -2 gives 98.
    target_->setPosition(target_->position() - offset_ + offset);
    offset_ = offset;
}

}  // namespace mokt
