#pragma once
// Frame animation: a list of sprite frames shown one after another, each for the same delay,
// and the action that plays one on a sprite. The animation holds its frames; the action holds
// its animation, so one animation can play on many sprites.

#include <string>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/render/SpriteFrame.h"

namespace mokt {

class Sprite;

class Animation : public Creatable<Animation, Object> {
public:
    // False for an empty list or a negative delay.
    bool setUpNode(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);
    // Frames from the frame cache; false (and a log line naming it) when one is unknown.
    bool setUpNode(const std::vector<std::string>& frameNames, float delayPerFrame);

    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    float duration() const { return delay_ * float(frames_.size()); }
    // When set, a sprite shows the frame it had before once the action ends or is stopped.
    bool restoresOriginalFrame() const { return restoreOriginal_; }
    void setRestoresOriginalFrame(bool restore) { restoreOriginal_ = restore; }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    bool restoreOriginal_ = false;
};

// Plays an animation once on a sprite target (on any other node it does nothing); frame i
// shows from i x delay until the next one. Repeat it to loop.
class Animate : public Creatable<Animate, ActionInterval> {
public:
    bool setUpNode(Animation* animation);
    Animation* animation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ref<Animation> animation_;
    Ref<SpriteFrame> originalFrame_;
    int shown_ = -1;
};

}  // namespace mokt
