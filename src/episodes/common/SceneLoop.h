#pragma once
// A background loop that a chapter's set-up starts. It starts once for the scene's life, so
// that going back to that chapter does not lay a second copy over the one that still plays;
// the scene's audio stops when the scene leaves.

#include <string>

namespace mokt {

class SceneLoop {
public:
    explicit SceneLoop(const char* name) : name_(name) {}

    // Starts the loop on the background-effects channel unless it already plays.
    void start();
    bool started() const { return id_ >= 0; }

private:
    std::string name_;
    int id_ = -1;
};

// The desert wind under several scenes of the fourth episode.
inline constexpr const char* kDesertLoop = "E03S06C01_bgEffect01_DesertBG";

}  // namespace mokt
