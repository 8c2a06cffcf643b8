/*
 * Drives the program one frame at a time: timers and actions run first, then a pending scene
 * switch, then drawing, and the autorelease pool is drained last. Requests for a scene only fill
 * next_; setNextScene makes the switch between updating and drawing, so no scene is swapped out
 * under a running timer or action. The geometry functions share frameSize_, designSize_ and
 * viewScale_, which the two size setters keep in step through updateViewport.
 */
#include "platform/scene/Director.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/input/Accelerometer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"

namespace mokt {

// Never destroyed: at the end of the process the host's threads may still call in, and the
// scene tree must not be torn down under them.
Director& Director::shared() {
    static Director* director = new Director;
    return *director;
}

Director::Director() : accelerometer_(std::make_unique<Accelerometer>()) {}

// Defined here, where Accelerometer and Renderer are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
Director::~Director() = default;

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    updateViewport();
}

void Director::setDesignResolution(Size points) {
    designSize_ = points;
    updateViewport();
}

void Director::updateViewport() {
    // Keeps the divisors below positive; the previous scale stays in force.
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        return;
    }
    // No border: the larger of the two scales, so that the window is covered.
    viewScale_ =
        std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

// With a design of 600x400 and a window of 1200x1000 the scales are 2 and 2.5, so 2.5 is used and
// 480x400 points are visible. The min keeps rounding from giving more than the design size, which
// would make the origin negative.
Size Director::visibleSize() const {
    return {std::min(designSize_.width, frameSize_.width / viewScale_),
            std::min(designSize_.height, frameSize_.height / viewScale_)};
}

Point Director::visibleOrigin() const {
    const Size visible = visibleSize();
    return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
}

// In the example above the origin is (60, 0), so the window's top-left pixel (0, 0) becomes the
// point (60, 400).
Point Director::windowToWorld(Point pixels) const {
    const Point origin = visibleOrigin();
    return {pixels.x / viewScale_ + origin.x,
            (frameSize_.height - pixels.y) / viewScale_ + origin.y};
}

Point Director::worldToWindow(Point points) const {
    const Point origin = visibleOrigin();
    return {(points.x - origin.x) * viewScale_,
            frameSize_.height - (points.y - origin.y) * viewScale_};
}

Accelerometer& Director::accelerometer() { return *accelerometer_; }

void Director::runWithScene(Scene* scene) {
    if (!running_) {
        next_ = scene;
    }
}

void Director::replaceScene(Scene* scene) {
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // A later request in the same frame overrides an earlier one, and null drops a pending switch.
    next_ = scene;
}

Scene* Director::incomingScene() const {
    if (auto* fade = dynamic_cast<TransitionFade*>(running_.get())) {
        return fade->incoming();
    }
    return running_.get();
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionFade*>(running_.get()) != nullptr;
}

void Director::setNextScene() {
    // next_ is read before any callback runs, so a scene requested from within one waits for the
    // next frame.
    Ref<Scene> incoming = std::move(next_);
    // This reference keeps the old scene alive through its leave callbacks after running_ has
    // moved on.
    Ref<Scene> previous = running_;
    auto* incomingFade = dynamic_cast<TransitionFade*>(incoming.get());
    auto* runningFade = dynamic_cast<TransitionFade*>(previous.get());

    // A fade that has ended hands over a scene that has already entered.
    if (runningFade && runningFade->incoming() == incoming.get()) {
        running_ = incoming;
        runningFade->leaveScene();
        runningFade->cleanup();
        touches_.setEnabled(true);
        incoming->afterSceneShown();
        return;
    }
    // A scene that replaces a fade midway ends both of the fade's scenes.
    if (runningFade) {
        runningFade->abandon();
    } else if (previous && !incomingFade) {
        previous->beforeLeaveScene();
        previous->leaveScene();
        previous->cleanup();
    }
    running_ = incoming;
    if (incomingFade) {
        // The fade takes the leaving scene over and lets it go in its own time.
        incomingFade->begin(runningFade ? nullptr : previous.get());
    } else if (incoming) {
        incoming->enterScene();
        incoming->afterSceneShown();
    }
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::mainLoop(float dt, bool draw) {
    time_ += dt;
    ++frames_;
    if (!paused_) {
        scheduler_.update(dt);
        actions_.update(dt);
    }
    // Comes after the updates, so a scene requested by a timer is entered and drawn in the same
    // frame. It also happens while paused.
    if (next_) {
        setNextScene();
    }
    if (draw && renderer_ && running_) {
        renderer_->beginFrame(frameSize_, viewScale_, visibleOrigin());
        running_->visit(*renderer_, Transform::identity());
        renderer_->endFrame();
    }
    AutoreleasePool::shared().drain();
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

void Director::reset() {
    if (running_) {
        Ref<Scene> leaving = std::move(running_);
        if (leaving->isRunning()) {
            leaving->beforeLeaveScene();
            leaving->leaveScene();
        }
        leaving->cleanup();
    }
    next_.reset();
    // Nodes freed here still remove their own actions and timers, so the managers are reset
    // afterwards.
    AutoreleasePool::shared().drain();
    scheduler_.reset();
    actions_.reset();
    touches_.removeAll();
    touches_.setEnabled(true);
    paused_ = false;
    time_ = 0;
    frames_ = 0;
}

}  // namespace mokt
