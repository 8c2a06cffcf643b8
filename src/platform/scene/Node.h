#pragma once
// The scene-graph node: a place in its parent (position, anchor, size, scale, rotation, z
// order), children drawn in z order, a stage life (enter, shown, leave), actions and timers.
//
// A parent owns its children (Ref); a child knows its parent by a plain pointer, which the
// parent clears when it lets the child go. Any callback may remove its own node or change the
// tree: the node keeps itself alive while it walks its children, and walks a copy.

#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace mokt {

class Action;
class Renderer;
class Scene;

inline constexpr int kNoTag = -1;

class Node : public Creatable<Node, Object> {
public:
    Node();
    ~Node() override;

    bool setUpNode() { return true; }

    // Hierarchy. Equal z orders draw in the order the children were added (or last reordered).
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // With clean-up the child's actions and timers are stopped for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* childByTag(int tag) const;
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    // The scene this node stands in, or null.
    Scene* scene();

    int zOrder() const { return z_; }
    // Moves the node among its siblings when it has a parent.
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Geometry, in the parent's points.
    Point position() const { return position_; }
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    // Layers and scenes stand by their lower-left corner but scale and rotate about the anchor.
    bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoresAnchorForPosition(bool ignore);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // False when this node or any ancestor is hidden.
    bool isVisibleOnStage() const;

    // Colour and opacity. A node passes its own to its children only when it cascades.
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    // The opacity the node draws with: its own, times its ancestors' where they cascade.
    uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Point convertToNodeSpace(Point world) const { return worldToNodeTransform().apply(world); }
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle in the parent's points.
    Rect boundingBox() const;

    // Stage life. Overrides call the base first unless they mean not to.
    bool isRunning() const { return running_; }
    bool isShown() const { return shown_; }
    virtual void enterScene();
    virtual void afterSceneShown();
    virtual void beforeLeaveScene();
    virtual void leaveScene();
    // Stops this node's actions and timers for good, and those of its children.
    virtual void cleanup();

    // Actions run only while the node is on stage and not paused.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // Timers, on the same terms as actions. A timer id is never 0.
    using TimerId = uint64_t;
    static constexpr unsigned kRepeatForever = ~0u;
    TimerId schedule(Callback<float> callback, float interval, unsigned repeat = kRepeatForever,
                     float delay = 0);
    TimerId scheduleOnce(const Callback<>& callback, float delay);
    void unschedule(TimerId timer);
    void unscheduleAllTimers();
    // Calls frameUpdate every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void frameUpdate(float dt);

    // Pauses or resumes this node's actions and timers (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing: visit sorts and draws the children below zero, the node, then the others.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer& renderer, const Transform& nodeToWorld);

    // Puts the children into drawing order (z, then arrival); visit does it before drawing.
    void sortChildrenIfNeeded();

protected:
    // Called when the node's own size, anchor or transform changed; for nodes that cache.
    virtual void transformChanged() {}

private:
    void insertChild(Node* child, int z);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    bool childrenSorted_ = true;
    int z_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;

    bool running_ = false;
    bool shown_ = false;
};

}  // namespace mokt
