#pragma once
// The sad, dark music under episode 5's scenes 3 to 5 (groups 2 to 4): each of the three
// starts it (or gets the id of the one that plays on from the scene before) and, when it
// leaves, stops that id unless the story goes to another of the three.

#include "episodes/common/MusicSpan.h"

namespace mokt::episode05 {

inline constexpr MusicSpan kDarkMusic{.music = "E05S3C01_MoktSad_Dark",
                                      .loop = Loop::No,
                                      .episode = 4,
                                      .firstGroup = 2,
                                      .lastGroup = 4};

}  // namespace mokt::episode05
