#pragma once
// Actions that change how a node looks over a time: its opacity and its colour.
//
// A fade-in always starts from transparent and a fade-out from opaque, whatever the opacity
// was; a fade-to and the tints start from what the node has when they start.

#include <cstdint>

#include "platform/actions/Action.h"
#include "platform/core/Geometry.h"

namespace mokt {

class FadeTo : public Creatable<FadeTo, ActionInterval> {
public:
    bool setUpNode(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // The fade-in and fade-out set the opacity they start from.
    bool setUpFade(float duration, int from, uint8_t to);

private:
    int from_ = 0;
    int to_ = 0;
    int forcedFrom_ = -1;
};

class FadeIn : public Creatable<FadeIn, FadeTo> {
public:
    bool setUpNode(float duration) { return setUpFade(duration, 0, 255); }
};

class FadeOut : public Creatable<FadeOut, FadeTo> {
public:
    bool setUpNode(float duration) { return setUpFade(duration, 255, 0); }
};

class TintTo : public Creatable<TintTo, ActionInterval> {
public:
    bool setUpNode(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B from_;
    Color3B to_;
};

// Adds to each channel of the colour the node has when it starts; the sums stay in 0..255.
class TintBy : public Creatable<TintBy, TintTo> {
public:
    bool setUpNode(float duration, int red, int green, int blue);
    void startWithTarget(Node* target) override;

private:
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

}  // namespace mokt
