#pragma once
// Starts the host's microphone blow detection and hands each blow to a target's member
// function. The scene that listens makes the detector and keeps it; the newest detector is the
// shared one, which alone hears the host's blows, until it goes.

#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/Node.h"

namespace mokt {

class MicBlowDetector : public Creatable<MicBlowDetector, Node> {
public:
    // The callback receives the blow's strength as text; the host reports none, so it is
    // always "0.000000".
    using OnBlow = Callback<const std::string&>;

    template <class T, class Base>
    static MicBlowDetector* create(T* target, void (Base::*member)(const std::string&)) {
        return create(OnBlow(target, member));
    }
    static MicBlowDetector* create(OnBlow onBlow);
    // The shared detector; without one, an empty one (no target) is made and shared.
    static MicBlowDetector* sharedManager();

    bool setUpNode(OnBlow onBlow);
    bool setUpNode();

    Object* target() const { return onBlow_.target(); }
    // A blow was heard (game thread).
    void blow();

private:
    OnBlow onBlow_;
};

}  // namespace mokt
