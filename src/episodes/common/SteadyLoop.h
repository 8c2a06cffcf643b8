#pragma once
// A looping sound that a chapter starts: when the story comes back to that chapter while the
// sound still plays (the previous button, a chapter replayed), it goes on instead of a second
// copy starting over it. The scene's audio stops when the scene leaves, and then the next
// start plays it anew. A scene keeps one for each such sound.

namespace mokt {

class SteadyLoop {
public:
    // Starts the loop on the background-effects channel unless it plays there already.
    void playBgEffect(const char* name);
    // The same on the music channel.
    void playMusic(const char* name);
    int id() const { return id_; }

private:
    int id_ = -1;
};

// The desert wind under several scenes of the fourth episode.
inline constexpr const char* kDesertLoop = "E03S06C01_bgEffect01_DesertBG";

}  // namespace mokt
