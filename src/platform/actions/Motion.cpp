/*
 * Moves, scales and turns a node between values settled when the action starts. Set-up keeps the
 * parameters and startWithTarget reads the node, so a second start works from its new state. Most
 * updates then write from stored values alone; MoveBy also reads the position back first.
 */
#include "platform/actions/Motion.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace mokt {

bool MoveBy::setUpNode(float duration, Point delta) {
    delta_ = delta;
    return setUpInterval(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->position();
}

void MoveBy::update(float t) {
    // Whatever moved the node since our last frame moves our path with it.
    start_ += target_->position() - previous_;
    // With delta 100 from 0, t 0.2 puts the node at 20. If something else shifts it to 25, start_
    // becomes 5 and t 0.3 gives 35.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

bool MoveTo::setUpNode(float duration, Point destination) {
    destination_ = destination;
    return setUpInterval(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void MoveTo::update(float t) {
    // The end is set directly, as the sum could miss it by a rounding error.
    target_->setPosition(t >= 1 ? destination_ : start_ + (destination_ - start_) * t);
}

bool ScaleTo::setUpNode(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return setUpInterval(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (t >= 1) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

bool ScaleBy::setUpNode(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return setUpInterval(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end on each start: repeated with factor 2, a scale of 1 goes to 2, then 4.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

bool RotateTo::setUpNode(float duration, float degrees) {
    destination_ = degrees;
    return setUpInterval(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
    // Brings the difference into -180..180: from 350 to 10 is -340, which becomes a turn of 20.
    turn_ = std::remainder(destination_ - start_, 360.0f);
}

void RotateTo::update(float t) { target_->setRotation(t >= 1 ? destination_ : start_ + turn_ * t); }

bool RotateBy::setUpNode(float duration, float degrees) {
    turn_ = degrees;
    return setUpInterval(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) { target_->setRotation(start_ + turn_ * t); }

}  // namespace mokt
