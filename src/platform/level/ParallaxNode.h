#pragma once
// A node that moves other nodes as it moves: each attached node follows every displacement of
// the parallax node multiplied by its ratio, x and y separately. The nodes stay wherever their
// own parents hold them (the parallax node draws nothing itself), positions set on them
// directly are kept, and moves are incremental, so an engine move action run on the parallax
// node carries them along frame by frame.
//
// Attached nodes are held weakly: a node that goes away simply leaves the list.

#include <optional>
#include <vector>

#include "platform/scene/Node.h"

namespace mokt {

struct ParallaxEntry {
    Node* node;
    Point ratio;
};

class ParallaxNode : public Creatable<ParallaxNode, Node> {
public:
    // A node attached again keeps its place in the list and takes the new ratio. A node without
    // a parent is accepted and moved all the same.
    void attach(Node* node, Point ratio);
    void detach(Node* node);
    // Every node it moves, the level's own and the attached ones, in the order they came.
    std::vector<ParallaxEntry> nodes() const;
    std::optional<Point> ratioOf(const Node* node) const;

    using Node::setPosition;
    void setPosition(Point target) override;

private:
    struct Entry {
        WeakRef<Node> node;
        Point ratio;
    };
    // The living entries into `list`, which keeps its storage.
    void collect(std::vector<ParallaxEntry>& list) const;

    std::vector<Entry> entries_;
    std::vector<ParallaxEntry> scratch_;
};

}  // namespace mokt
