#pragma once
// The music of the room where the man and the woman talk (scene group 4 of episode 7), which
// plays on over the following scene (group 5): each of the two starts it, and each stops it as
// it leaves unless the story goes to the other. It plays once through; the two scenes are short
// enough.

#include "episodes/common/MusicSpan.h"

namespace mokt {

inline constexpr MusicSpan kRoomMusic{
    .music = "E07S05C01_music", .loop = Loop::No, .episode = 6, .firstGroup = 4, .lastGroup = 5};

}  // namespace mokt
