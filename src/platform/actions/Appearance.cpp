/*
 * Fades and tints a node by blending between two stored values. Set-up keeps the end and the
 * duration, while the start is read from the node on each start, so a second run begins from the
 * node's look at that moment. TintBy works out its end colour then and leaves the blending to
 * TintTo.
 */
#include "platform/actions/Appearance.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace mokt {
namespace {

uint8_t between(int from, int to, float t) {
    // Rounds to nearest: 0 to 255 at t 0.5 is 127.5, so 128.
    return uint8_t(std::clamp(std::lround(float(from) + float(to - from) * t), 0L, 255L));
}

uint8_t channel(int value) { return uint8_t(std::clamp(value, 0, 255)); }

}  // namespace

// -1 stands for no forced start, since 0 is a real opacity.
bool FadeTo::setUpNode(float duration, uint8_t opacity) { return setUpFade(duration, -1, opacity); }

bool FadeTo::setUpFade(float duration, int from, uint8_t to) {
    forcedFrom_ = from;
    to_ = to;
    return setUpInterval(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (forcedFrom_ >= 0) {
        // Set at once, so that the frame drawn before our first step already shows it.
        target->setOpacity(uint8_t(forcedFrom_));
    }
    from_ = target->opacity();
}

void FadeTo::update(float t) { target_->setOpacity(between(from_, to_, t)); }

bool TintTo::setUpNode(float duration, Color3B color) {
    to_ = color;
    return setUpInterval(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(float t) {
    target_->setColor(
        {between(from_.r, to_.r, t), between(from_.g, to_.g, t), between(from_.b, to_.b, t)});
}

bool TintBy::setUpNode(float duration, int red, int green, int blue) {
    red_ = red;
    green_ = green;
    blue_ = blue;
    return setUpInterval(duration);
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Must follow TintTo's start, which fills from_. Red 200 plus 100 ends at 255, where a bare
    // cast would wrap to 44.
    to_ = {channel(from_.r + red_), channel(from_.g + green_), channel(from_.b + blue_)};
}

}  // namespace mokt
