#pragma once
// The sad, dark music under episode 5's scenes 3 to 5 (groups 2 to 4): each of the three
// starts it (or gets the id of the one that plays on from the scene before) and, when it
// leaves, stops it unless the story goes to another of the three.

#include "episodes/common/MusicSpan.h"
#include "story/audio/AudioManager.h"

namespace mokt::episode05 {

inline int startDarkMusic() {
    return AudioManager::sharedManager()->playTransitionalMusic("E05S3C01_MoktSad_Dark", false);
}

inline void stopDarkMusicOutsideItsScenes(int id) {
    constexpr int kEpisode = 4, kFirstGroup = 2, kLastGroup = 4;
    stopTransitionalMusicOutside(id, kEpisode, kFirstGroup, kLastGroup);
}

}  // namespace mokt::episode05
