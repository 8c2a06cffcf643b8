#pragma once
// The screen shake: for its duration the node is put, every frame, off its place by a random
// offset of up to the strength (points) either way on each axis, and is back in place at the
// end, or as soon as it is stopped. The offset is added to wherever the node stands, so a move
// running at the same time goes on under the shake.
//
// A shake may also make the device vibrate once, at its first frame. The engine does not know
// the device: the vibration is a hook that the host bridge installs (`Shake::setVibrator`);
// while none is installed, or when the host cannot vibrate, nothing happens.

#include <functional>

#include "platform/actions/Action.h"
#include "platform/core/Geometry.h"

namespace mokt {

enum class Vibrate { No, Yes };

class Shake : public Creatable<Shake, ActionInterval> {
public:
    // Installs (or, with an empty function, removes) the device's vibration.
    static void setVibrator(std::function<void()> vibrate);

    bool setUpNode(float duration, float strength, Vibrate vibrate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void moveOffsetTo(Point offset);

    float strength_ = 0;
    Vibrate vibrate_ = Vibrate::No;
    bool vibrated_ = false;
    Point offset_;
};

}  // namespace mokt
