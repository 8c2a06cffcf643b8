#pragma once
// The sad, distant ney of episode 1's night, from the sky over Orsel's camp (scene group 1) to
// Orsel's night (group 3): each of those scenes starts it at every chapter, looping, and each
// stops it as it leaves unless the story goes to another of them.

#include "episodes/common/MusicSpan.h"

namespace mokt::episode01 {

inline constexpr MusicSpan kNightMusic{.music = "E01S02C01_music_SadDistantNey",
                                       .loop = Loop::Yes,
                                       .episode = 0,
                                       .firstGroup = 1,
                                       .lastGroup = 3};

}  // namespace mokt::episode01
