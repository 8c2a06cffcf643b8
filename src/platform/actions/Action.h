#pragma once
// The base of every action. An action runs on one target node at a time; the action manager
// owns running actions and keeps their targets alive while they run.
//
// Actions are made by create() like every engine object; their set-up step is setUpNode. The
// catalogue is in the other headers of this folder, and Actions.h gives the short builders
// that scenes use (`sequence(delay(2), call(this, &X::onNext))`).
//
// Time: an action started during a frame first steps in the next one, and that first step
// shows it at its start (t = 0); from then on each frame advances it by the frame's time. So
// an instant action runs at the next frame, and a 1 s move lands one second after it.

#include "platform/core/Object.h"

namespace mokt {

class Node;

class Action : public Object {
public:
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    // Null once the action has ended or been stopped.
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Changes whenever the action starts or stops. An action that runs parts compares it
    // around each part's update: a part's callback may stop (or restart) the whole action,
    // and then nothing more of this step may happen.
    unsigned runId() const { return runId_; }

    Node* target_ = nullptr;

private:
    int tag_ = -1;
    unsigned runId_ = 0;
};

// An action that lasts a known time.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    // Shows the action at t of its duration, t in [0, 1]. Sequences, repeats, spawns and eases
    // drive their parts through it, between the part's startWithTarget and stop.
    virtual void update(float t) = 0;

protected:
    float duration_ = 0;
};

// An action spread over its duration: step turns elapsed time into update(t), t from 0 to 1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // True once it has shown its end; one stopped before that, even from inside its own
    // last call back, is not done.
    bool isDone() const override { return ended_; }
    // When run by itself, t reaches 1 exactly once, at the end.
    float elapsed() const { return elapsed_; }

protected:
    bool setUpInterval(float duration);

private:
    float elapsed_ = 0;
    bool firstTick_ = true;
    bool ended_ = false;
};

// An action that happens at once, at the first frame it runs.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // True once it has happened; one stopped from inside its own call back is not done.
    bool isDone() const override { return done_; }
    bool setUpNode() { return true; }

private:
    bool done_ = false;
};

}  // namespace mokt
