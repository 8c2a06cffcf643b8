/*
 * Drives parts by handing each its own progress from 0 to 1, worked out from the parent's time. A
 * part that runs to its end is started, updated, updated a last time with 1, then stopped, in that
 * order. A part's update can run a callback that stops or restarts the parent, so the loops
 * compare runId() with the value taken beforehand and leave when it differs, before touching state
 * that belongs to another run.
 */
#include "platform/actions/Timing.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace mokt {
namespace {

bool takeParts(const std::vector<FiniteTimeAction*>& parts,
               std::vector<Ref<FiniteTimeAction>>& into, const char* kind) {
    for (FiniteTimeAction* part : parts) {
        if (!part) {
            log("error %s with a missing part", kind);
            return false;
        }
        // Parts taken before a missing one stay in the vector; the caller then fails its set-up.
        into.emplace_back(part);
    }
    return true;
}

}  // namespace

bool Sequence::setUpNode(const std::vector<FiniteTimeAction*>& parts) {
    if (!takeParts(parts, parts_, "sequence")) {
        return false;
    }
    float total = 0;
    for (const auto& part : parts_) {
        total += part->duration();
    }
    return setUpInterval(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    currentStart_ = 0;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < parts_.size()) {
        // Cleared before the call, so a stop that comes back here does not stop the part twice.
        currentStarted_ = false;
        parts_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const float now = t * duration();
    const unsigned run = runId();
    // Ends as many parts as the time has passed. With a delay of 2, a call and a move of 1, an
    // update at 2.5 ends the delay, makes the call and puts the move at 0.5.
    while (current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_];
        const float end = currentStart_ + part->duration();
        if (!currentStarted_) {
            currentStarted_ = true;
            part->startWithTarget(target_);
        }
        // At t 1 each remaining part is finished, even if rounding leaves now just short of end. A
        // part of no length has end equal to its start, which now has reached, so the division by
        // its duration is not run.
        if (t < 1 && now < end) {
            part->update(std::clamp((now - currentStart_) / part->duration(), 0.0f, 1.0f));
            return;
        }
        part->update(1);
        if (runId() != run) {
            return;
        }
        currentStarted_ = false;
        part->stop();
        currentStart_ = end;
        ++current_;
    }
}

bool Spawn::setUpNode(const std::vector<FiniteTimeAction*>& parts) {
    if (!takeParts(parts, parts_, "spawn")) {
        return false;
    }
    float longest = 0;
    for (const auto& part : parts_) {
        longest = std::max(longest, part->duration());
    }
    return setUpInterval(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ended_.assign(parts_.size(), false);
    for (const auto& part : parts_) {
        part->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        // The size test covers a stop before the first start, when ended_ is still empty.
        if (i < ended_.size() && !ended_[i]) {
            ended_[i] = true;
            parts_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * duration();
    const unsigned run = runId();
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (ended_[i]) {
            continue;
        }
        FiniteTimeAction* part = parts_[i];
        // The comparison comes before the division, so a part of no length gets 1 at the first
        // update instead of dividing by zero.
        const float local = t >= 1 || now >= part->duration() ? 1.0f : now / part->duration();
        part->update(local);
        if (runId() != run) {
            return;
        }
        if (local >= 1) {
            ended_[i] = true;
            part->stop();
        }
    }
}

bool Repeat::setUpNode(FiniteTimeAction* part, unsigned times) {
    if (!part) {
        log("error repeat with a missing part");
        return false;
    }
    part_ = part;
    times_ = times;
    // Zero times gives a length of 0, and the part is never started.
    return setUpInterval(part->duration() * float(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    pass_ = 0;
    if (times_ > 0) {
        part_->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (pass_ < times_ && part_->target()) {
        part_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float passes = t * float(times_);
    const unsigned run = runId();
    // Three times at t 0.5 is 1.5 passes: one pass ends here and the second goes on at 0.5 below.
    // At t 1 all passes left are run, so a long frame skips none.
    while (pass_ < times_ && (t >= 1 || passes >= float(pass_ + 1))) {
        part_->update(1);
        if (runId() != run) {
            return;
        }
        part_->stop();
        // No start after the last pass, which would leave the part running with nobody to update
        // it.
        if (++pass_ < times_) {
            part_->startWithTarget(target_);
        }
    }
    if (pass_ < times_) {
        part_->update(std::clamp(passes - float(pass_), 0.0f, 1.0f));
    }
}

bool RepeatForever::setUpNode(FiniteTimeAction* part) {
    if (!part) {
        log("error repeat-forever with a missing part");
        return false;
    }
    part_ = part;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
    part_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (part_->target()) {
        part_->stop();
    }
    Action::stop();
}

bool RepeatForever::nextPass() {
    const unsigned run = runId();
    part_->update(1);
    if (runId() != run) {
        return false;
    }
    part_->stop();
    // Starting again lets the part read the node afresh, so a rotate-by adds to the angle it has
    // reached.
    part_->startWithTarget(target_);
    return true;
}

void RepeatForever::step(float dt) {
    // The first step's dt is not counted, so a part with a length is first shown at progress 0.
    if (firstTick_) {
        firstTick_ = false;
    } else {
        elapsed_ += dt;
    }
    const float length = part_->duration();
    // Must come before the loop: taking 0 off elapsed_ would never end it.
    if (length <= 0) {
        // A pass that takes no time runs once a frame.
        nextPass();
        return;
    }
    // With a length of 0.5 and 1.2 elapsed, two passes end and 0.2 is left, so the third is
    // updated at 0.4.
    while (elapsed_ >= length) {
        if (!nextPass()) {
            return;
        }
        elapsed_ -= length;
    }
    part_->update(elapsed_ / length);
}

}  // namespace mokt
