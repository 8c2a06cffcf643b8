#pragma once
// Easing: an action that runs another over the same time with its pace reshaped. The rate is
// the power of the curve: rate 1 is linear, rate 3 a cubic. Ease-in starts slowly (t^rate),
// ease-out ends slowly (t^(1/rate)), ease-in-out does both, each half a scaled ease-in.
// Wrapping one ease in another composes the curves: an ease-out around an ease-in of the
// same rate comes out linear.

#include "platform/actions/Action.h"

namespace mokt {

class Ease : public ActionInterval {
public:
    ActionInterval* inner() const { return inner_.get(); }
    float rate() const { return rate_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    // Fails without an action or with a rate that is not positive.
    bool setUpEase(ActionInterval* inner, float rate);
    virtual float shape(float t) const = 0;

private:
    Ref<ActionInterval> inner_;
    float rate_ = 1;
};

class EaseIn : public Creatable<EaseIn, Ease> {
public:
    bool setUpNode(ActionInterval* inner, float rate) { return setUpEase(inner, rate); }

protected:
    float shape(float t) const override;
};

class EaseOut : public Creatable<EaseOut, Ease> {
public:
    bool setUpNode(ActionInterval* inner, float rate) { return setUpEase(inner, rate); }

protected:
    float shape(float t) const override;
};

class EaseInOut : public Creatable<EaseInOut, Ease> {
public:
    bool setUpNode(ActionInterval* inner, float rate) { return setUpEase(inner, rate); }

protected:
    float shape(float t) const override;
};

}  // namespace mokt
