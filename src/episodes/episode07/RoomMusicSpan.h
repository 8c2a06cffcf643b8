#pragma once
// The music of the room where the man and the woman talk (scene group 4 of episode 7), which
// plays on over the following scene (group 5): each of the two starts it, and each stops it as
// it leaves unless the story goes to the other.

#include "episodes/common/MusicSpan.h"
#include "story/audio/AudioManager.h"

namespace mokt::room_music {

inline constexpr const char* kMusic = "E07S05C01_music";
inline constexpr int kEpisode = 6;
inline constexpr int kFirstGroup = 4;
inline constexpr int kLastGroup = 5;
// It plays once through; the two scenes are short enough.
inline constexpr bool kLoops = false;

// Already playing from the scene before, it goes on without a restart.
inline int start() { return AudioManager::sharedManager()->playTransitionalMusic(kMusic, kLoops); }

inline void stopOutside() { stopTransitionalMusicOutside(kEpisode, kFirstGroup, kLastGroup); }

}  // namespace mokt::room_music
