#pragma once
// The sad, dark music that plays on from the market (scene group 1 of episode 6) to the street
// of the two groups of people (group 4): each of those scenes starts it, and each stops it as
// it leaves unless the story goes to another of them.

#include "episodes/common/MusicSpan.h"
#include "story/audio/AudioManager.h"

namespace mokt::sad_dark {

inline constexpr const char* kMusic = "E06S02_3_4_5_SadDark";
inline constexpr int kEpisode = 5;
inline constexpr int kFirstGroup = 1;
inline constexpr int kLastGroup = 4;
// It plays once through; the scenes of the span are short enough.
inline constexpr bool kLoops = false;

// Already playing from the scene before, it goes on without a restart.
inline int start() { return AudioManager::sharedManager()->playTransitionalMusic(kMusic, kLoops); }

inline void stopOutside() { stopTransitionalMusicOutside(kEpisode, kFirstGroup, kLastGroup); }

}  // namespace mokt::sad_dark
