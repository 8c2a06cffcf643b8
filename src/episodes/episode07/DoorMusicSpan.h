#pragma once
// The music of the talk at the door, which plays on into the next scene (the two men before
// the background picture): both scenes start it, and each stops it as it leaves unless the
// story goes to the other.

#include "episodes/common/MusicSpan.h"
#include "story/audio/AudioManager.h"

namespace mokt::door_music {

inline constexpr const char* kMusic = "E07S08C01_music";
inline constexpr int kEpisode = 6;
inline constexpr bool kLoops = true;

// Already playing from the scene before, it goes on under its id.
inline int start() { return AudioManager::sharedManager()->playTransitionalMusic(kMusic, kLoops); }

inline void stopOutside(int id) {
    stopTransitionalMusicOutside(kEpisode, {"E07Scene08", "E07Scene09"}, id);
}

}  // namespace mokt::door_music
