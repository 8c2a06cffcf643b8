/*
 * Turns an action's progress from 0 to 1 into the frame a sprite shows. Animation checks its
 * frames and delay at set-up; Animate takes its length from them, remembers the sprite's frame at
 * the start, swaps frames in update and may put the old one back in stop.
 */
#include "platform/render/Animate.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace mokt {

bool Animation::setUpNode(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    // The negated comparison makes a NaN delay fail too; refusing an empty list keeps the clamp in
    // Animate::update valid.
    if (frames.empty() || !(delayPerFrame >= 0) ||
        std::any_of(frames.begin(), frames.end(), [](const auto& f) { return !f; })) {
        return false;
    }
    frames_ = std::move(frames);
    delay_ = delayPerFrame;
    return true;
}

bool Animation::setUpNode(const std::vector<std::string>& frameNames, float delayPerFrame) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const auto& name : frameNames) {
        SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        if (!frame) {
            log("error: sprite frame %s: not found", name.c_str());
            return false;
        }
        frames.emplace_back(frame);
    }
    return setUpNode(std::move(frames), delayPerFrame);
}

bool Animate::setUpNode(Animation* animation) {
    if (!animation) {
        return false;
    }
    animation_ = animation;
    return setUpInterval(animation->duration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 matches no index, so the first update of each run sets a frame.
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    originalFrame_ = sprite ? sprite->displayFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) {
        return;
    }
    const auto& frames = animation_->frames();
    const int count = int(frames.size());
    // With 4 frames, t = 0.5 gives frame 2; t = 1 gives 4, which the clamp brings back to 3.
    const int index = std::clamp(int(std::floor(t * float(count))), 0, count - 1);
    if (index != shown_) {
        shown_ = index;
        sprite->setDisplayFrame(frames[size_t(index)]);
    }
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_);
        sprite && animation_->restoresOriginalFrame()) {
        sprite->setDisplayFrame(originalFrame_);
    }
    originalFrame_.reset();
    ActionInterval::stop();
}

}  // namespace mokt
