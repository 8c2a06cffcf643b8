#pragma once
// Actions that happen at once: a call back, showing, hiding, placing and removing the node.
// Run by themselves they happen at the next frame; in a sequence, when their turn comes.

#include "platform/actions/Action.h"
#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"

namespace mokt {

// Calls back; a call back into an object that has gone calls nobody.
class Call : public Creatable<Call, ActionInstant> {
public:
    bool setUpNode(Callback<> callback);
    void update(float t) override;

private:
    Callback<> callback_;
};

// Calls back with the node the action runs on.
class CallWithNode : public Creatable<CallWithNode, ActionInstant> {
public:
    bool setUpNode(Callback<Node*> callback);
    void update(float t) override;

private:
    Callback<Node*> callback_;
};

class Show : public Creatable<Show, ActionInstant> {
public:
    void update(float t) override;
};

class Hide : public Creatable<Hide, ActionInstant> {
public:
    void update(float t) override;
};

class ToggleVisibility : public Creatable<ToggleVisibility, ActionInstant> {
public:
    void update(float t) override;
};

class Place : public Creatable<Place, ActionInstant> {
public:
    bool setUpNode(Point position);
    void update(float t) override;

private:
    Point position_;
};

// Takes the node out of its parent with clean-up: its actions and timers stop for good, so
// nothing after this in a sequence runs.
class RemoveSelf : public Creatable<RemoveSelf, ActionInstant> {
public:
    void update(float t) override;
};

}  // namespace mokt
