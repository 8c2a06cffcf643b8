#pragma once
// Runs every action that has been started on a node, once a frame. An action added during a
// frame first steps in the next one. Stopping an action, or removing its node, from inside a
// callback is safe.

#include <unordered_map>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

namespace mokt {

class Node;

class ActionManager {
public:
    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    void removeAll(Node* target);
    Action* byTag(int tag, const Node* target) const;
    size_t count(const Node* target) const;
    // Actions of every node, running or paused.
    size_t totalCount() const { return entries_.size(); }
    void pause(Node* target);
    void resume(Node* target);

    void update(float dt);
    void reset();

private:
    struct Entry {
        Ref<Action> action;
        WeakRef<Node> target;
        bool pending;  // added during this frame's update
    };
    std::vector<Entry> entries_;
    std::unordered_map<const Node*, bool> paused_;
};

}  // namespace mokt
