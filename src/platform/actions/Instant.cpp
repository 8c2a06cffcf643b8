/*
 * Does its whole work in one update and ignores the progress it is given. Callbacks and removal
 * can release the action or the node midway, so those updates first copy what they need into
 * locals.
 */
#include "platform/actions/Instant.h"

#include "platform/scene/Node.h"

namespace mokt {

bool Call::setUpNode(Callback<> callback) {
    callback_ = std::move(callback);
    return true;
}

void Call::update(float) {
    // A copy: the call may end this action's life.
    Callback<> callback = callback_;
    callback();
}

bool CallWithNode::setUpNode(Callback<Node*> callback) {
    callback_ = std::move(callback);
    return true;
}

void CallWithNode::update(float) {
    Callback<Node*> callback = callback_;
    // Keeps the node alive until the callback returns, even if the callback removes it.
    Ref<Node> node = target_;
    callback(node.get());
}

void Show::update(float) { target_->setVisible(true); }

void Hide::update(float) { target_->setVisible(false); }

void ToggleVisibility::update(float) { target_->setVisible(!target_->isVisible()); }

bool Place::setUpNode(Point position) {
    position_ = position;
    return true;
}

void Place::update(float) { target_->setPosition(position_); }

void RemoveSelf::update(float) {
    Ref<Node> node = target_;
    node->removeFromParent();
}

}  // namespace mokt
