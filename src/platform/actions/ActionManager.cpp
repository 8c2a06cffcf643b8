/*
 * Steps running actions from one list of action and target pairs. The remove methods only clear an
 * entry's target, and update erases cleared entries after its walk, so callbacks may add or remove
 * actions while the list is being walked. Pauses are kept per node rather than per action.
 */
#include "platform/actions/ActionManager.h"

#include <algorithm>

namespace mokt {

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    // Only sets the mark: adding with paused false does not wake a node that is already paused.
    if (paused) {
        paused_[target] = true;
    }
    entries_.push_back(Entry{action, target, true});
    action->startWithTarget(target);
}

void ActionManager::remove(Action* action) {
    for (Entry& entry : entries_) {
        if (entry.action == action && entry.target) {
            Ref<Action> keep = entry.action;
            // Cleared before stop is called, so a nested remove of the same action finds no live
            // entry and cannot stop it twice. The local Ref keeps the action alive meanwhile.
            entry.target.reset();
            keep->stop();
            return;
        }
    }
}

// Takes only the first match in the order of adding; others with the same tag keep running.
void ActionManager::removeByTag(int tag, Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target.get() == target && entry.action->tag() == tag) {
            remove(entry.action);
            return;
        }
    }
}

void ActionManager::removeAll(Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target.get() == target) {
            Ref<Action> keep = entry.action;
            entry.target.reset();
            keep->stop();
        }
    }
    // The pause mark goes too, so actions added to this node later are not held back by it.
    paused_.erase(target);
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.target.get() == target && entry.action->tag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

size_t ActionManager::count(const Node* target) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [target](const Entry& e) { return e.target.get() == target; }));
}

void ActionManager::pause(Node* target) { paused_[target] = true; }

void ActionManager::resume(Node* target) { paused_.erase(target); }

void ActionManager::update(float dt) {
    for (Entry& entry : entries_) {
        // Entries added since the last frame become ready here; those added during the walk below
        // stay pending until the next update.
        entry.pending = false;
    }
    // By index: an action's callback may start others, which are appended and wait.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows while it is walked.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].pending) {
            continue;
        }
        // These local Refs keep the node and the action alive through step, whose callback may
        // drop the entry's own hold on the target.
        Ref<Node> target = entries_[i].target.get();
        if (!target || paused_.count(target.get())) {
            continue;
        }
        Ref<Action> action = entries_[i].action;
        if (!action->target()) {
            // Stopped by hand rather than through its node: it has nothing left to move.
            entries_[i].target.reset();
            continue;
        }
        action->step(dt);
        // The step may have stopped it, or every action of its node.
        Entry& entry = entries_[i];
        if (entry.target && action->isDone()) {
            entry.target.reset();
            action->stop();
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

void ActionManager::reset() {
    // Unlike removeAll, this drops the entries without calling stop on their actions.
    entries_.clear();
    paused_.clear();
}

}  // namespace mokt
