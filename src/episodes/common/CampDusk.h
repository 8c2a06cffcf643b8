#pragma once
// The dusk of the closing camp: a warm tint multiplied over the picture, a black veil over the
// whole layer, and the ending that pulls the camera back while the fronds return to their
// places and the veil falls. The scene keeps this object; the tint and the veil are its nodes.

#include "episodes/common/Camp.h"
#include "platform/core/Callback.h"

namespace mokt {

class ColorLayer;

class CampDusk {
public:
    // The tint goes onto the level's main layer, the veil onto the scene's layer, transparent.
    void setUp(Node& mainLayer, Node& layer);
    // The veil transparent again (every chapter set-up).
    void clearVeil();
    // The ending: in 5 s the layer scales to 0.668 and rises by 40 points and the fronds come
    // back; the veil waits 2 s and fades in over 3 s, then `done`. Every action goes through
    // `run`, so a scene passes its chapter runner and the chapter's end stops them all.
    void pullBack(Node& layer, CampFronts& fronts, const CampFronts::Runner& run, Callback<> done);
    // Both off the stage (when the layer leaves).
    void remove();

private:
    Ref<ColorLayer> tint_;
    Ref<ColorLayer> veil_;
};

}  // namespace mokt
