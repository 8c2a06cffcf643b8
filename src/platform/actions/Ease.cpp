/*
 * Passes start, stop and progress on to an inner action, bending the progress through a curve on
 * the way. The ease takes its duration from the inner action at set-up.
 */
#include "platform/actions/Ease.h"

#include <cmath>

#include "platform/core/Log.h"

namespace mokt {

bool Ease::setUpEase(ActionInterval* inner, float rate) {
    // Written as a negation so that a NaN rate fails too.
    if (!inner || !(rate > 0)) {
        log("error ease without an action or with rate %g", double(rate));
        return false;
    }
    inner_ = inner;
    rate_ = rate;
    return setUpInterval(inner->duration());
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    if (inner_->target()) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void Ease::update(float t) { inner_->update(shape(t)); }

float EaseIn::shape(float t) const { return std::pow(t, rate()); }

float EaseOut::shape(float t) const { return std::pow(t, 1 / rate()); }

float EaseInOut::shape(float t) const {
    const float doubled = t * 2;
    if (doubled < 1) {
        return 0.5f * std::pow(doubled, rate());
    }
    // Mirrors the first half: at rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - doubled, rate());
}

}  // namespace mokt
