#pragma once
// Touches and the two kinds of handler that receive them: one touch at a time (claimed in
// touchBegan, then followed to its end) or all touches at once.

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace mokt {

class Touch : public Object {
public:
    Touch() = default;
    Touch(int id, Point location)
        : id_(id), location_(location), previous_(location), start_(location) {}
    // For create<Touch>(id, location): the dispatcher makes one object for each finger down.
    bool setUpNode(int id, Point location) {
        id_ = id;
        location_ = previous_ = start_ = location;
        return true;
    }

    int id() const { return id_; }
    // World coordinates in design points, y upward.
    Point location() const { return location_; }
    Point previousLocation() const { return previous_; }
    Point startLocation() const { return start_; }
    Point delta() const { return location_ - previous_; }
    void moveTo(Point location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Point location_;
    Point previous_;
    Point start_;
};

// One touch at a time. A handler that returns true from touchBegan claims the touch: it gets
// the moves and the end, and, when it swallows, no handler after it sees the touch.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch* touch) { touchEnded(touch); }
};

// Every touch, unclaimed, after the one-at-a-time handlers have had theirs.
class TouchesHandler {
public:
    virtual ~TouchesHandler() = default;
    virtual void touchesBegan(const std::vector<Touch*>&) {}
    virtual void touchesMoved(const std::vector<Touch*>&) {}
    virtual void touchesEnded(const std::vector<Touch*>&) {}
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { touchesEnded(touches); }
};

}  // namespace mokt
