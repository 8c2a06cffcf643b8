#include "platform/level/ParallaxNode.h"

#include <algorithm>

namespace mokt {

void ParallaxNode::attach(Node* node, Point ratio) {
    if (!node || node == this) {
        return;
    }
    for (Entry& entry : entries_) {
        if (entry.node.get() == node) {
            entry.ratio = ratio;
            return;
        }
    }
    entries_.push_back({node, ratio});
    // The walk's storage grows with the entries, at set-up, not in the first frame of a move.
    scratch_.reserve(entries_.size());
}

void ParallaxNode::detach(Node* node) {
    std::erase_if(entries_, [node](const Entry& entry) { return entry.node.get() == node; });
}

std::vector<ParallaxEntry> ParallaxNode::nodes() const {
    std::vector<ParallaxEntry> list;
    collect(list);
    return list;
}

void ParallaxNode::collect(std::vector<ParallaxEntry>& list) const {
    list.clear();
    for (const Entry& entry : entries_) {
        if (Node* node = entry.node.get()) {
            list.push_back({node, entry.ratio});
        }
    }
}

std::optional<Point> ParallaxNode::ratioOf(const Node* node) const {
    for (const Entry& entry : entries_) {
        if (entry.node.get() == node && node) {
            return entry.ratio;
        }
    }
    return std::nullopt;
}

void ParallaxNode::setPosition(Point target) {
    const Point delta = target - position();
    Node::setPosition(target);
    if (delta == Point{}) {
        return;
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.node; });
    // A moved node may run code that attaches or detaches; walk a copy. The copy's storage is
    // kept from one move to the next, as a camera move comes every frame (a move nested in
    // this one finds it taken and makes its own).
    std::vector<ParallaxEntry> moving;
    moving.swap(scratch_);
    collect(moving);
    for (const ParallaxEntry& entry : moving) {
        const Point at = entry.node->position();
        entry.node->setPosition({at.x + delta.x * entry.ratio.x, at.y + delta.y * entry.ratio.y});
    }
    moving.swap(scratch_);
}

}  // namespace mokt
