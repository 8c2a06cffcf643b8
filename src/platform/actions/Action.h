#pragma once
// The base of every action. An action runs on one target node at a time; the action manager
// owns running actions and keeps their targets alive while they run.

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

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

// An action that lasts a known time.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0;
};

// An action spread over its duration: step turns elapsed time into update(t), t from 0 to 1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_ && !firstTick_; }
    // t in [0, 1]; 1 exactly once, at the end.
    virtual void update(float t) = 0;
    float elapsed() const { return elapsed_; }

protected:
    bool setUpInterval(float duration);

private:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

// An action that happens at once, at the first frame it runs.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    virtual void update(float t) = 0;

private:
    bool done_ = false;
};

}  // namespace mokt
