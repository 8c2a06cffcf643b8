#pragma once
// A node that plays one section at a time of a ".sam" animation (docs/formats.md) on its own
// clock, tells its listener when a section ends, and claims touches that land on the parts its
// current frame shows.
//
// Geometry: the anchor is the centre and the content size is the file's canvas in points; the
// parts are drawn magnified by the content scale factor c from the lower-left corner, so that a
// node scaled by 1 / c shows its canvas point for point. A full-window canvas placed at
// (W / 2c, H / 2c) with scale 1 / c therefore covers the window in every asset set.
//
// The node holds its file; the listener and the touch target are held weakly (each must be an
// Object, as layers are).

#include <string>

#include "platform/animation/AnimationFile.h"
#include "platform/core/Callback.h"
#include "platform/input/Touch.h"
#include "platform/scene/Node.h"

namespace mokt {

class AnimationNode;

// Told by the animation nodes it was given to. Both calls come from the nodes' per-frame update
// on the engine's thread; either may play, pause or remove the node that calls.
class AnimationNodeListener {
public:
    virtual ~AnimationNodeListener() = default;
    // The end of every pass of a section; for a looping section after it has restarted, so the
    // node's current section is still the one that ended.
    virtual void OnAnimSectionEnd(int id, const std::string& section) {
        (void)id;
        (void)section;
    }
    // Time events; no animation of the book carries any.
    virtual void OnTimeEvent(int id, const std::string& label, int eventId) {
        (void)id;
        (void)label;
        (void)eventId;
    }
};

enum class Loop { No, Yes };

class AnimationNode : public Creatable<AnimationNode, Node>, public TouchHandler {
public:
    using TouchCallback = Callback<AnimationNode&>;

    AnimationNode();
    ~AnimationNode() override;

    // Loads the file (once; later nodes share it) and, when given, the sheet into the frame
    // cache. Fails, with one log line, when either cannot be loaded. The node plays nothing
    // until a section is played: it draws nothing and claims no touch.
    bool setUpNode(const std::string& file, int id, AnimationNodeListener* listener,
                   const std::string& sheet = "");

    // Starts the section at its first frame and un-pauses the node. A name the file lacks, or an
    // empty one, leaves the node as it was and gives false.
    bool play(const std::string& name, Loop loop);
    bool play(const std::string& section, bool loop) {
        return play(section, loop ? Loop::Yes : Loop::No);
    }
    // Freeze and continue at the current frame.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // The section last started, also after it has ended; "" before any.
    const std::string& currentSection() const;
    bool isLooping() const { return loop_; }
    // The frame of the current section that the node shows, from 0.
    int currentFrame() const { return frame_; }
    bool hasSection(const std::string& name) const { return file_->section(name) != nullptr; }

    int nodeId() const { return id_; }
    const std::string& fileName() const { return fileName_; }
    const AnimationFile* animationFile() const { return file_; }
    void setListener(AnimationNodeListener* listener) { listener_ = listener; }

    // Mirrors the drawing (and what a touch hits) about the canvas's vertical centre line.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    // The first call enters the node into the director's touch dispatch with this priority and
    // swallow flag, which stay for the node's life; every call sets the target and handler.
    template <class T, class Base>
    void registerTouch(T* target, void (Base::*handler)(AnimationNode&), int priority,
                       bool swallow) {
        registerTouch(TouchCallback(target, handler), priority, swallow);
    }
    void registerTouch(TouchCallback handler, int priority, bool swallow);
    // Forgets the handler; the node still claims touches on its parts, and calls nobody.
    void unregisterTouch() { touchHandler_.reset(); }
    bool hasTouchHandler() const { return bool(touchHandler_); }
    bool isInTouchDispatch() const { return inTouchDispatch_; }
    int touchPriority() const { return touchPriority_; }
    bool swallowsTouches() const { return swallowsTouches_; }
    // Takes the node out of touch dispatch (a later registerTouch enters it again with the
    // priority and swallow flag of the first).
    void removeFromTouchDispatch();

    // Whether a point in world coordinates lands on a part of the current frame.
    bool hitsWorldPoint(Point world) const;
    // The same for a point on the canvas, in canvas points (y up from the lower-left corner).
    bool hitsCanvasPoint(Point canvas) const;

    // Drops a loaded file from the animation cache. Harmless when repeated, or while nodes play
    // the file: they keep it.
    static void unloadAnimationFile(const std::string& file);
    // How many section ends (a once-played section's end, or a loop's pass) all nodes have
    // reported so far: a frame in which it moves is one in which something ended.
    static uint64_t sectionEndCount();

    void enterScene() override;
    void leaveScene() override;
    void frameUpdate(float dt) override;
    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

    bool touchBegan(Touch* touch) override;

private:
    int lastFrame() const;
    void showFrameAt(double elapsed);

    Ref<AnimationFile> file_;
    std::string fileName_;
    int id_ = 0;
    WeakRef<AnimationNodeListener> listener_;

    const AnimationSection* section_ = nullptr;
    bool loop_ = false;
    bool paused_ = false;
    bool endReported_ = false;  // a once-played section has ended and said so
    double elapsed_ = 0;        // seconds into the current pass
    int frame_ = 0;
    uint64_t plays_ = 0;  // counts plays, so that a listener's play ends the reporting
    bool flippedX_ = false;

    TouchCallback touchHandler_;
    bool everRegistered_ = false;
    bool inTouchDispatch_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = false;
};

}  // namespace mokt
