#pragma once
// Timers and per-frame updates of nodes, and the queue through which other threads hand work to
// the game thread. The director runs it once a frame, with the frame's time.

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/Callback.h"

namespace mokt {

class Node;

class Scheduler {
public:
    using TimerId = uint64_t;
    static constexpr unsigned kRepeatForever = ~0u;

    // Calls `callback` after `delay`, then every `interval` seconds (0: every frame), `repeat`
    // more times. The owner's timers pause and resume with it, and die with it.
    TimerId schedule(Node* owner, Callback<float> callback, float interval, unsigned repeat,
                     float delay);
    void unschedule(TimerId timer);
    void unscheduleAll(Node* owner);
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(Node* owner);
    void pause(Node* owner);
    void resume(Node* owner);
    bool isPaused(Node* owner) const;
    bool hasTimer(TimerId timer) const;

    // Any thread: `work` runs on the game thread at the start of the next frame.
    void performOnGameThread(std::function<void()> work);

    // Runs the queued work, the per-frame updates and the timers that fall due.
    void update(float dt);
    // Forgets everything, queue included (tests).
    void reset();

private:
    struct Timer {
        TimerId id;
        Node* owner;
        Callback<float> callback;
        float interval;
        unsigned remaining;
        float delay;
        float elapsed;
        bool started;
    };
    Timer* find(TimerId timer);
    void runQueue();

    std::vector<Timer> timers_;
    std::vector<Node*> updates_;
    std::unordered_map<Node*, bool> paused_;
    TimerId nextId_ = 1;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace mokt
