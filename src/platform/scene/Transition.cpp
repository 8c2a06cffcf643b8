/*
 * Runs a fade as a scene of its own: setUpScene stores the incoming scene and a transparent veil,
 * begin schedules frame, and frame advances the clock, swaps the scenes once half the duration is
 * reached and hands the incoming scene to the director at the end. The swapped_ flag decides which
 * scene visit draws under the veil and whether abandon must shut down the incoming scene, while
 * finished_ stops further frames.
 */
#include "platform/scene/Transition.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"

namespace mokt {

bool TransitionFade::setUpScene(float duration, Scene* incoming, Color3B color) {
    if (!incoming || !Scene::setUpScene()) {
        return false;
    }
    duration_ = std::max(duration, 0.0f);
    incoming_ = incoming;
    veil_ = ColorLayer::create(Color4B{color.r, color.g, color.b, 0});
    return veil_ != nullptr;
}

void TransitionFade::begin(Scene* outgoing) {
    enterScene();
    Director::shared().touchDispatcher().setEnabled(false);
    outgoing_ = outgoing;
    if (outgoing_) {
        outgoing_->beforeLeaveScene();
    }
    veil_->enterScene();
    schedule(Callback<float>::function([this](float dt) { frame(dt); }), 0);
    // With nothing to fade from, the incoming scene enters at once; setting swapped_ keeps frame
    // from entering it a second time.
    if (!outgoing_) {
        swapped_ = true;
        incoming_->enterScene();
    }
}

void TransitionFade::abandon() {
    if (outgoing_ && outgoing_->isRunning()) {
        outgoing_->leaveScene();
        outgoing_->cleanup();
    }
    if (swapped_ && incoming_->isRunning()) {
        incoming_->beforeLeaveScene();
        incoming_->leaveScene();
        incoming_->cleanup();
    }
    outgoing_ = nullptr;
    finished_ = true;
    leaveScene();
    cleanup();
    Director::shared().touchDispatcher().setEnabled(true);
}

void TransitionFade::frame(float dt) {
    if (finished_) {
        return;
    }
    elapsed_ += dt;
    const float half = duration_ / 2;
    if (!swapped_ && elapsed_ >= half) {
        swapped_ = true;
        if (outgoing_) {
            outgoing_->leaveScene();
            outgoing_->cleanup();
        }
        incoming_->enterScene();
    }
    // A zero duration counts as complete, which avoids a division by zero. With a duration of 2,
    // an elapsed time of 0.5 gives t 0.25, veil 0.5 and opacity 127.
    const float t = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    // Darkens over the first half, clears over the second.
    const float veil = t < 0.5f ? t * 2 : (1 - t) * 2;
    veil_->setOpacity(uint8_t(std::clamp(veil, 0.0f, 1.0f) * 255));
    if (elapsed_ >= duration_) {
        finished_ = true;
        outgoing_ = nullptr;
        Director::shared().replaceScene(incoming_);
    }
}

void TransitionFade::leaveScene() {
    veil_->leaveScene();
    Scene::leaveScene();
}

void TransitionFade::visit(Renderer& renderer, const Transform& parentToWorld) {
    Scene* shown = swapped_ ? incoming_.get() : outgoing_.get();
    if (shown) {
        shown->visit(renderer, parentToWorld);
    }
    veil_->visit(renderer, parentToWorld);
}

}  // namespace mokt
