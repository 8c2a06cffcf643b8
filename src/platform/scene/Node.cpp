/*
 * Holds the scene tree together: it links parents and children, passes the stage callbacks down,
 * derives transforms, opacity and colour from the ancestors, and draws in z order. A child added
 * to a running parent enters at once, and a removed one goes through its leave callbacks before
 * the link is cut. Actions and timers are kept by the Director's managers under the node's
 * pointer; enterScene resumes them, leaveScene pauses them and cleanup drops them.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Action.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace mokt {
namespace {

// One counter serves all nodes and only grows, so among siblings of equal z a larger number means
// added or reordered later.
uint64_t nextArrival() {
    static uint64_t arrival = 0;
    return ++arrival;
}

}  // namespace

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // Children outlive nothing of ours: they forget their parent before we go.
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
    Director& director = Director::shared();
    // cleanup may not have run, since removeChild can be told to skip it, so the managers must
    // drop this pointer here.
    director.actionManager().removeAll(this);
    director.scheduler().unscheduleAll(this);
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z, int tag) {
    if (child) {
        // Set before the child is added, because adding may run enterScene at once and code there
        // may look the child up by tag.
        child->tag_ = tag;
    }
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    // A child that still has a parent is left where it is; it must be removed there first.
    if (!child || child->parent_ || child == this) {
        return;
    }
    insertChild(child, z);
    // The link is complete before enterScene runs, so the child's callbacks can already reach its
    // parent and scene.
    child->parent_ = this;
    if (running_) {
        child->enterScene();
        // If this node has entered but is not shown yet, the child gets its call later, when
        // afterSceneShown walks the children.
        if (shown_) {
            child->afterSceneShown();
        }
    }
}

void Node::insertChild(Node* child, int z) {
    child->z_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    // Only marks the order as stale, so many additions cost a single sort at the next visit.
    childrenSorted_ = false;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;
    }
    // The list may hold the last reference, and the child must live through its callbacks and the
    // erase.
    Ref<Node> keep = child;
    if (child->running_) {
        child->beforeLeaveScene();
        child->leaveScene();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The stage callbacks may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    // A child that a callback has already taken out may have a new parent by now, so parent_ is
    // cleared only if the child is still in this list.
    if (it != children_.end()) {
        child->parent_ = nullptr;
        children_.erase(it);
    }
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ref<Node>> leaving = children_;
    for (auto& child : leaving) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) {
        // The parent may have held the last reference, so this node may be gone when the call
        // returns; nothing may touch it after that.
        parent_->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) {
        return;
    }
    child->z_ = z;
    // A fresh number puts the child last among its equals even if z is unchanged: with A and B
    // both at 0, reordering A to 0 draws it after B.
    child->arrival_ = nextArrival();
    childrenSorted_ = false;
}

void Node::setZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        z_ = z;
    }
}

// Looks at direct children only and returns the first match in the list's current order, which a
// sort can change.
Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::scene() {
    Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    // Gives null when the topmost node is not a scene, as in a tree that has not been added to
    // one.
    return dynamic_cast<Scene*>(node);
}

void Node::sortChildrenIfNeeded() {
    if (childrenSorted_) {
        return;
    }
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Ref<Node>& a, const Ref<Node>& b) {
                         return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
                     });
    childrenSorted_ = true;
}

void Node::setPosition(Point position) {
    position_ = position;
    transformChanged();
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    transformChanged();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformChanged();
}

void Node::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
    transformChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformChanged();
}

void Node::setIgnoresAnchorForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    transformChanged();
}

bool Node::isVisibleOnStage() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) {
            return false;
        }
    }
    return true;
}

uint8_t Node::displayedOpacity() const {
    unsigned opacity = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if one above it does. An
    // opacity of 200 under a cascading parent at 128 gives 200 * 128 / 255 = 100, with the
    // fraction dropped at each level.
    for (const Node* node = parent_; node && node->cascadeOpacity_; node = node->parent_) {
        opacity = opacity * node->opacity_ / 255;
    }
    return uint8_t(opacity);
}

Color3B Node::displayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    // Colour follows the same cascade flag as opacity.
    for (const Node* node = parent_; node && node->cascadeOpacity_; node = node->parent_) {
        r = r * node->color_.r / 255;
        g = g * node->color_.g / 255;
        b = b * node->color_.b / 255;
    }
    return {uint8_t(r), uint8_t(g), uint8_t(b)};
}

Transform Node::nodeToParentTransform() const {
    const Point anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The anchor stands at the position, unless the node stands by its corner; either way it
    // scales and rotates about the anchor.
    Point origin = position_;
    if (ignoreAnchorForPosition_) {
        origin += anchorPoints;
    }
    // rotation_ is clockwise, while sine and cosine with y up turn counter-clockwise, hence the
    // minus.
    const float radians = -degreesToRadians(rotation_);
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    Transform t{cosR * scaleX_, sinR * scaleX_, -sinR * scaleY_,
                cosR * scaleY_, origin.x,       origin.y};
    // The shift applies first: it brings the anchor to zero, then the node is scaled and rotated,
    // then moved to origin. For a plain 100x50 node anchored at its centre with position (10, 10),
    // the lower-left corner lands at (-40, -15), or at (10, 10) when the anchor is ignored for
    // position.
    return t * Transform::translation(-anchorPoints.x, -anchorPoints.y);
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_) {
        // Each parent multiplies from the left, so the node's own transform is applied first and
        // the root's last.
        t = node->nodeToParentTransform() * t;
    }
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{Point{}, contentSize_});
}

void Node::enterScene() {
    Ref<Node> keep = this;
    // Set before the children are walked, so a child added by a callback is entered by addChild
    // right away.
    running_ = true;
    resumeSchedulerAndActions();
    std::vector<Ref<Node>> entering = children_;
    for (auto& child : entering) {
        // Skips children that a callback has moved elsewhere, and those that addChild has already
        // entered.
        if (child->parent_ == this && !child->running_) {
            child->enterScene();
        }
    }
}

void Node::afterSceneShown() {
    Ref<Node> keep = this;
    shown_ = true;
    std::vector<Ref<Node>> shown = children_;
    for (auto& child : shown) {
        if (child->parent_ == this && child->running_ && !child->shown_) {
            child->afterSceneShown();
        }
    }
}

// Leaves running_ and shown_ alone, so the nodes still count as running during this pass;
// leaveScene clears the flags.
void Node::beforeLeaveScene() {
    Ref<Node> keep = this;
    std::vector<Ref<Node>> leaving = children_;
    for (auto& child : leaving) {
        if (child->parent_ == this) {
            child->beforeLeaveScene();
        }
    }
}

void Node::leaveScene() {
    Ref<Node> keep = this;
    // Actions and timers are paused, not removed, so a node taken out without cleanup goes on with
    // them when it enters again.
    pauseSchedulerAndActions();
    running_ = false;
    shown_ = false;
    std::vector<Ref<Node>> leaving = children_;
    for (auto& child : leaving) {
        if (child->parent_ == this && child->running_) {
            child->leaveScene();
        }
    }
}

void Node::cleanup() {
    Ref<Node> keep = this;
    stopAllActions();
    unscheduleAllTimers();
    unscheduleUpdate();
    std::vector<Ref<Node>> all = children_;
    // Unlike the stage callbacks, this reaches children whether or not they are running.
    for (auto& child : all) {
        child->cleanup();
    }
}

Action* Node::runAction(Action* action) {
    if (action) {
        // The last argument adds the action paused when the node is off stage; enterScene resumes
        // it.
        Director::shared().actionManager().add(action, this, !running_);
    }
    return action;
}

void Node::stopAction(Action* action) { Director::shared().actionManager().remove(action); }

void Node::stopActionByTag(int tag) { Director::shared().actionManager().removeByTag(tag, this); }

void Node::stopAllActions() { Director::shared().actionManager().removeAll(this); }

Action* Node::actionByTag(int tag) const {
    return Director::shared().actionManager().byTag(tag, this);
}

size_t Node::runningActionCount() const { return Director::shared().actionManager().count(this); }

Node::TimerId Node::schedule(Callback<float> callback, float interval, unsigned repeat,
                             float delay) {
    Scheduler& scheduler = Director::shared().scheduler();
    TimerId id = scheduler.schedule(this, std::move(callback), interval, repeat, delay);
    if (!running_) {
        // Pauses the node as a whole, which changes nothing for its other timers, since enterScene
        // resumes them all.
        scheduler.pause(this);
    }
    return id;
}

Node::TimerId Node::scheduleOnce(const Callback<>& callback, float delay) {
    // Zero repeats make it a single call after the delay. The lambda holds its own copy of the
    // callback and drops the time step.
    return schedule(Callback<float>::function([callback](float) { callback(); }), 0, 0, delay);
}

void Node::unschedule(TimerId timer) { Director::shared().scheduler().unschedule(timer); }

void Node::unscheduleAllTimers() { Director::shared().scheduler().unscheduleAll(this); }

void Node::scheduleUpdate() {
    Scheduler& scheduler = Director::shared().scheduler();
    scheduler.scheduleUpdate(this);
    if (!running_) {
        scheduler.pause(this);
    }
}

void Node::unscheduleUpdate() { Director::shared().scheduler().unscheduleUpdate(this); }

void Node::frameUpdate(float) {}

void Node::pauseSchedulerAndActions() {
    Director& director = Director::shared();
    director.scheduler().pause(this);
    director.actionManager().pause(this);
}

void Node::resumeSchedulerAndActions() {
    Director& director = Director::shared();
    director.scheduler().resume(this);
    director.actionManager().resume(this);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!visible_) {
        return;
    }
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    sortChildrenIfNeeded();
    // Both loops share the index, which relies on the sort above: with children at -1, 0 and 2,
    // the first loop draws -1, then the node draws itself, then 0 and 2 follow.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) {
        children_[i]->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, toWorld);
    }
}

void Node::draw(Renderer&, const Transform&) {}

}  // namespace mokt
