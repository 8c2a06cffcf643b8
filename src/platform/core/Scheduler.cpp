/*
 * Runs a frame in a fixed order: queued work, per-node updates, then timers. Both lists are walked
 * by index up to their size at the start, and cancelled entries are nulled in place, so callbacks
 * can schedule and unschedule during the walk; update() erases the nulls afterwards. Only the work
 * queue is locked. Owners are raw pointers, so unscheduleAll() has to run before a node's memory
 * goes away.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace mokt {

Scheduler::TimerId Scheduler::schedule(Node* owner, Callback<float> callback, float interval,
                                       unsigned repeat, float delay) {
    // reset() does not restart the ids, so an old id cannot match a newer timer.
    const TimerId id = nextId_++;
    timers_.push_back(Timer{id, owner, std::move(callback), std::max(interval, 0.0f), repeat,
                            std::max(delay, 0.0f), 0, false});
    return id;
}

Scheduler::Timer* Scheduler::find(TimerId timer) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [timer](const Timer& t) { return t.id == timer; });
    return it == timers_.end() ? nullptr : &*it;
}

bool Scheduler::hasTimer(TimerId timer) const {
    // A cancelled timer may still be listed until the frame's end; without an owner it counts as
    // gone.
    return std::any_of(timers_.begin(), timers_.end(),
                       [timer](const Timer& t) { return t.id == timer && t.owner; });
}

void Scheduler::unschedule(TimerId timer) {
    // Marked, not erased: the list may be being walked.
    if (Timer* t = find(timer)) {
        t->owner = nullptr;
    }
}

void Scheduler::unscheduleAll(Node* owner) {
    for (Timer& t : timers_) {
        if (t.owner == owner) {
            t.owner = nullptr;
        }
    }
    unscheduleUpdate(owner);
    // The pause entry is keyed by address, so a leftover one would pause a later node made at the
    // same place.
    paused_.erase(owner);
}

void Scheduler::scheduleUpdate(Node* owner) {
    if (std::find(updates_.begin(), updates_.end(), owner) == updates_.end()) {
        updates_.push_back(owner);
    }
}

void Scheduler::unscheduleUpdate(Node* owner) {
    // Erasing here would shift the entries under the walk in update().
    std::replace(updates_.begin(), updates_.end(), owner, static_cast<Node*>(nullptr));
}

void Scheduler::pause(Node* owner) { paused_[owner] = true; }

void Scheduler::resume(Node* owner) { paused_.erase(owner); }

bool Scheduler::isPaused(Node* owner) const { return paused_.count(owner) != 0; }

void Scheduler::performOnGameThread(std::function<void()> work) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void Scheduler::runQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(queueMutex_);
        // The work runs outside the lock, so it can queue more without a deadlock; that waits for
        // the next frame.
        work.swap(queue_);
    }
    for (auto& fn : work) {
        fn();
    }
}

void Scheduler::update(float dt) {
    runQueue();

    // Per-frame updates: those added during the walk wait for the next frame.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        Node* owner = updates_[i];
        if (owner && !isPaused(owner)) {
            Ref<Node> keep = owner;
            owner->frameUpdate(dt);
        }
    }
    std::erase(updates_, nullptr);

    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        // By index: a callback may add timers, which moves the list.
        Node* owner = timers_[i].owner;
        if (!owner || isPaused(owner)) {
            continue;
        }
        Timer* t = &timers_[i];
        t->elapsed += dt;
        // The first call waits for the delay, later ones for the interval.
        const float due = t->started ? t->interval : t->delay;
        if (t->elapsed < due) {
            continue;
        }
        const float passed = t->elapsed;
        // The overshoot carries over to keep the average pace: with an interval of 0.5, 0.6
        // elapsed leaves 0.1. The first call starts from 0.
        t->elapsed = t->started ? t->elapsed - t->interval : 0;
        // A timer that lags behind does not fire twice in one frame.
        if (t->elapsed > t->interval) {
            // With an interval of 0.1, 0.35 elapsed would leave 0.25, so the backlog is dropped.
            t->elapsed = 0;
        }
        t->started = true;
        // The first call is not counted as a repeat: a repeat of 2 calls at 2, 1 and 0 remaining,
        // three times in all.
        const bool last = t->remaining == 0;
        if (!last && t->remaining != kRepeatForever) {
            --t->remaining;
        }
        if (last) {
            // Cleared before the call, so hasTimer() is already false inside the last callback.
            t->owner = nullptr;
        }
        // Copied because the call may grow the list and leave t dangling; t is not used after it.
        Callback<float> callback = t->callback;
        Ref<Node> keep = owner;
        callback(passed);
    }
    std::erase_if(timers_, [](const Timer& t) { return !t.owner; });
}

void Scheduler::reset() {
    // The lists are emptied at once, not marked, so this must not be called from inside update().
    timers_.clear();
    updates_.clear();
    paused_.clear();
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

}  // namespace mokt
