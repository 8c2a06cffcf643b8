#pragma once
// The children's camp of the frame story, which opens and closes each episode: its props made
// from the opening scene's files (the bird, the water jar, the tent) and the two palm fronds in
// front of it, which the camera passes (large and dark) on its way in and out.

#include <functional>

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Action;
class LevelLoader;
class Sprite;

inline constexpr const char* kCampPropSheet = "E01S01C01_03_sh03.plist";

constexpr NodeRow campBirdRow(int id) {
    return {.id = id,
            .file = "Episode01/Scene01/E01S01C01_bird.sam",
            .sheet = kCampPropSheet,
            .section = "Idle0",
            .z = 10};
}

// The jar stands a little off the origin and plays its wobble once per tap.
constexpr NodeRow campJarRow(int id) {
    return {.id = id,
            .file = "Episode01/Scene01/E01S01C01_jara.sam",
            .sheet = kCampPropSheet,
            .loop = Loop::No,
            .offset = {3, 7}};
}

constexpr NodeRow campTentRow(int id) {
    return {.id = id,
            .file = "Episode01/Scene01/E01S01C01_tent.sam",
            .sheet = kCampPropSheet,
            .section = "idle1"};
}

// The end of the jar's wobble: it stands still on its first frame until tapped again (the
// caller listens again).
void stillJar(AnimationNode& jar);

// "E01S01C01_front01" (right) and "E01S01C01_front02" (left) of the camp level.
class CampFronts {
public:
    // Runs an action on a front; a scene passes its chapter runner.
    using Runner = std::function<void(Node*, Action*)>;

    // Looks both up and keeps their level places; false when one is missing.
    bool find(const LevelLoader& loader);
    // Out of the picture at once: moved aside and down, twice their size, black.
    void setOut();
    // Back by the way they went out, to full size and colour, over `seconds`.
    void moveBack(float seconds, const Runner& run);
    // At their level places, full size and colour.
    void reset();
    // Back at the places that setOut gives them, at whatever size and colour they have.
    void placeOut();

    Sprite* front01() const { return front01_; }
    Sprite* front02() const { return front02_; }

private:
    Sprite* front01_ = nullptr;
    Sprite* front02_ = nullptr;
    Point front01Position_;
    Point front02Position_;
};

}  // namespace mokt
