#pragma once
// Actions that move, scale and turn their node over a time.
//
// A move-by adds, each frame, its own progress to wherever the node stands, so two moves on
// one node add up and a node placed elsewhere during the move carries on from there. The
// other actions here go from the value the node had when they started to their end value.

#include "platform/actions/Action.h"
#include "platform/core/Geometry.h"

namespace mokt {

class MoveBy : public Creatable<MoveBy, ActionInterval> {
public:
    bool setUpNode(float duration, Point delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point delta_;
    Point start_;
    Point previous_;
};

class MoveTo : public Creatable<MoveTo, ActionInterval> {
public:
    bool setUpNode(float duration, Point destination);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point destination_;
    Point start_;
};

class ScaleTo : public Creatable<ScaleTo, ActionInterval> {
public:
    bool setUpNode(float duration, float scale) { return setUpNode(duration, scale, scale); }
    bool setUpNode(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 1;
    float startY_ = 1;
    float endX_ = 1;
    float endY_ = 1;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public Creatable<ScaleBy, ScaleTo> {
public:
    bool setUpNode(float duration, float factor) { return setUpNode(duration, factor, factor); }
    bool setUpNode(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1;
    float factorY_ = 1;
};

// Turns the shorter way round to the given rotation (degrees, clockwise) and ends on exactly it.
class RotateTo : public Creatable<RotateTo, ActionInterval> {
public:
    bool setUpNode(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float destination_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

// Turns by the given degrees (clockwise when positive), more than once round if asked.
class RotateBy : public Creatable<RotateBy, ActionInterval> {
public:
    bool setUpNode(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float turn_ = 0;
    float start_ = 0;
};

}  // namespace mokt
