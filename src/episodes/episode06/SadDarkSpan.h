#pragma once
// The sad, dark music that plays on from the market (scene group 1 of episode 6) to the street
// of the two groups of people (group 4): each of those scenes starts it, and each stops it as
// it leaves unless the story goes to another of them. It plays once through; the scenes of the
// span are short enough.

#include "episodes/common/MusicSpan.h"

namespace mokt {

inline constexpr MusicSpan kSadDark{.music = "E06S02_3_4_5_SadDark",
                                    .loop = Loop::No,
                                    .episode = 5,
                                    .firstGroup = 1,
                                    .lastGroup = 4};

}  // namespace mokt
