#pragma once
// Runs the frames: takes the host's clock, runs timers and actions, switches scenes (with a
// fade when asked), draws the running scene and drains the autorelease pool. It also owns the
// screen's geometry: the window's size in pixels, the design resolution fitted with the
// no-border policy (the window is covered and the excess of one axis cut off) and the content
// scale factor that turns points into texture pixels.

#include <functional>
#include <memory>

#include "platform/actions/ActionManager.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Scheduler.h"
#include "platform/input/TouchDispatcher.h"

namespace mokt {

class Renderer;
class Scene;
class Accelerometer;

class Director {
public:
    static Director& shared();

    // Geometry. Window sizes are in pixels; win sizes are in design points.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(Size points);
    Size winSize() const { return designSize_; }
    // The part of the design area that the window shows, in points.
    Size visibleSize() const;
    Point visibleOrigin() const;
    // Pixels of the window for one design point (the no-border fit).
    float viewScale() const { return viewScale_; }
    float contentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }
    // From window pixels (y down, as the host reports them) to design points (y up).
    Point windowToWorld(Point pixels) const;
    Point worldToWindow(Point points) const;

    // Scenes.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_.get(); }
    // While a transition runs: the scene coming in; otherwise the running scene.
    Scene* incomingScene() const;
    bool isInTransition() const;

    // A paused director runs no timers or actions; it still draws.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // One frame of dt seconds. Draws only when asked and a renderer is installed.
    void mainLoop(float dt, bool draw = true);
    // Seconds of frame time since start.
    double time() const { return time_; }
    uint64_t frameCount() const { return frames_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    Accelerometer& accelerometer();

    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }

    // Removes every scene and forgets all state (tests, and the end of the process).
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    void updateViewport();

    Size frameSize_{615, 384};
    Size designSize_{615, 384};
    float viewScale_ = 1;
    float contentScale_ = 1;

    Ref<Scene> running_;
    Ref<Scene> next_;
    bool paused_ = false;
    double time_ = 0;
    uint64_t frames_ = 0;

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    std::unique_ptr<Accelerometer> accelerometer_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace mokt
