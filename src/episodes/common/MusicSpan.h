#pragma once
// A transitional music that several scenes share: each scene of the span starts it (a music
// that already plays only fades in again), and each one, when it leaves, stops it unless the
// story has moved to another scene of the span.

#include <initializer_list>

namespace mokt {

// Stops the transitional music unless the position that the story now holds lies in episode
// `episode` (zero-based) with a group from `firstGroup` to `lastGroup`.
void stopTransitionalMusicOutside(int episode, int firstGroup, int lastGroup);

// The same for a span named by its scenes' keys ("E07Scene08"): the music `id` stops unless the
// story now stands in episode `episode` on one of them. One scene a group, so this is the test
// by groups wherever the episode's list puts the span.
void stopTransitionalMusicOutsideScenes(int episode, int id,
                                        std::initializer_list<const char*> keys);

}  // namespace mokt
