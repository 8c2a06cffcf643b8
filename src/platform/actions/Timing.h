#pragma once
// Actions that arrange other actions in time: a wait, one after another, all at once, a
// number of times, for ever.
//
// Each holds its parts and runs them on its own node, starting a part when its turn comes (a
// move-to in a sequence starts from where the node is then). A part belongs to one running
// action at a time: build a new one rather than share it. A part's callback may stop the
// whole action or remove its node; nothing more of it runs then, and a stopped action that
// had not ended reports not done.

#include <vector>

#include "platform/actions/Action.h"

namespace mokt {

class Delay : public Creatable<Delay, ActionInterval> {
public:
    bool setUpNode(float duration) { return setUpInterval(duration); }
    void update(float) override {}
};

// The parts one after another; an instant part takes no time, so a call after a delay runs in
// the frame in which the delay ends. Every part runs exactly once, even when a long frame
// passes several of them.
class Sequence : public Creatable<Sequence, ActionInterval> {
public:
    // Fails when a part is missing.
    bool setUpNode(const std::vector<FiniteTimeAction*>& parts);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> parts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    float currentStart_ = 0;
};

// The parts at once; it lasts as long as its longest part, and each part ends at its own
// time.
class Spawn : public Creatable<Spawn, ActionInterval> {
public:
    // Fails when a part is missing.
    bool setUpNode(const std::vector<FiniteTimeAction*>& parts);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ref<FiniteTimeAction>> parts_;
    std::vector<bool> ended_;
};

// One part the given number of times, each pass started afresh from where the last one left
// the node.
class Repeat : public Creatable<Repeat, ActionInterval> {
public:
    bool setUpNode(FiniteTimeAction* part, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Ref<FiniteTimeAction> part_;
    unsigned times_ = 0;
    unsigned pass_ = 0;
};

// One part again and again until it is stopped; it never reports done. Time left over at the
// end of a pass goes into the next one, so the passes keep their pace whatever the frame time.
class RepeatForever : public Creatable<RepeatForever, Action> {
public:
    bool setUpNode(FiniteTimeAction* part);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    // Ends the pass and starts the next; false when a callback of the pass stopped us.
    bool nextPass();

    Ref<FiniteTimeAction> part_;
    float elapsed_ = 0;
    bool firstTick_ = true;
};

}  // namespace mokt
