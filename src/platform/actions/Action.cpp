/*
 * Keeps the run state of actions. Starting and stopping both change the run number, and a step
 * marks its action finished only if that number is the same after update.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace mokt {

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runId_;
}

void Action::stop() {
    target_ = nullptr;
    ++runId_;
}

bool ActionInterval::setUpInterval(float duration) {
    // A zero duration would divide by zero; it ends at its first step instead.
    duration_ = std::max(duration, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    ended_ = false;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        // With a duration of 1 s and frames of 0.25 s, t goes 0, 0.25, 0.5, 0.75, 1, so the fifth
        // step ends the action.
        elapsed_ += dt;
    }
    const float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    if (duration_ <= 0) {
        elapsed_ = 0;
    }
    const unsigned run = runId();
    update(t);
    // If update restarted the action, the flag already belongs to the new run and must stay false.
    if (t >= 1 && runId() == run) {
        ended_ = true;
    }
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    const unsigned run = runId();
    update(1);
    done_ = runId() == run;
}

}  // namespace mokt
