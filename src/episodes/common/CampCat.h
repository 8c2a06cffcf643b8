#pragma once
// The cat of the later camps and the bird it stalks. Tapped at rest the cat stretches and
// crouches; tapped crouching it pounces and the bird flies off, unless the bird is already away
// on a flight of its own; after the pounce it cries once more and rests. The bird, tapped at
// rest, flies off and comes back by itself. The scene owns both nodes and hands their taps and
// section ends here.

#include <functional>
#include <string>

#include "platform/animation/AnimationNode.h"

namespace mokt {

// Each camp has its own recordings of the cat and the bird.
struct CampCatSounds {
    const char* stretch;     // the tap at rest
    const char* pounce;      // the tap while crouching
    const char* cry;         // after the pounce, until the cat rests again
    const char* birdFlight;  // the bird flying off, at a tap or from the cat
};

class CampCat {
public:
    using Listen = std::function<void(AnimationNode&)>;
    // `listenCat` and `listenBird` register the scene's tap handlers again.
    CampCat(CampCatSounds sounds, Listen listenCat, Listen listenBird)
        : sounds_(sounds), listenCat_(std::move(listenCat)), listenBird_(std::move(listenBird)) {}

    void onCatTouched(AnimationNode& cat, AnimationNode& bird);
    void onBirdTouched(AnimationNode& bird);
    void onCatSectionEnd(AnimationNode& cat, const std::string& section);
    void onBirdSectionEnd(AnimationNode& bird, const std::string& section);
    // Stops the cry, when the camp closes or the scene ends.
    void fallQuiet();
    // Lets the cry play out, no longer to be stopped (a chapter set-up of the first of these
    // camps starts afresh this way).
    void forgetCry() { cry_ = -1; }

private:
    CampCatSounds sounds_;
    Listen listenCat_;
    Listen listenBird_;
    // From a tap on the bird until the flight of that tap ends: the cat cannot chase it then.
    bool birdAway_ = false;
    int cry_ = -1;
};

}  // namespace mokt
