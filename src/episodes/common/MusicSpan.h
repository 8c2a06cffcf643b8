#pragma once
// A transitional music that several scenes share: each scene of the span starts it (a music
// that already plays only fades in again), and each one, when it leaves, stops it unless the
// story has moved to another scene of the span.

#include <initializer_list>

namespace mokt {

// Stops the transitional music unless the position that the story now holds lies in episode
// `episode` (zero-based) with a group from `firstGroup` to `lastGroup`.
void stopTransitionalMusicOutside(int episode, int firstGroup, int lastGroup);
// The same for the music of that id only, which a scene of the span got when it started it.
void stopTransitionalMusicOutside(int id, int episode, int firstGroup, int lastGroup);

// The same for a span named by its scene keys ("E06Scene11"): the music goes on only when the
// scene that the story now holds in episode `episode` is one of them. The episode's list puts
// one scene in each group, in the order of the book, so this is the span of their groups.
// `musicId` is the id that the scene's start of the music returned.
void stopTransitionalMusicOutside(int episode, std::initializer_list<const char*> keys,
                                  int musicId);

}  // namespace mokt
