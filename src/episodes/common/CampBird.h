#pragma once
// The bird of the camp scenes. A tap makes it fly off or startle, at random; a startled bird
// grows warier (the third tap always sends it off), and a bird that has flown lands again 15
// to 29 s later and sits until it is tapped.

#include <functional>
#include <string>

#include "platform/animation/AnimationNode.h"

namespace mokt {

class CampBird {
public:
    // `listen` registers the bird's tap handler again. `startled` is how the bird's rest after
    // a startle plays: once in some camps, looping in others.
    explicit CampBird(std::function<void(AnimationNode&)> listen, Loop startled = Loop::No)
        : listen_(std::move(listen)), startled_(startled) {}

    // The tap: a coin seeded with the current second decides; the bird stops listening.
    void onTouched(AnimationNode& bird);
    // Its section ends. `host` runs the landing wait, which outlives the chapter.
    void onSectionEnd(AnimationNode& bird, const std::string& section, Node& host);

private:
    std::function<void(AnimationNode&)> listen_;
    Loop startled_;
};

}  // namespace mokt
