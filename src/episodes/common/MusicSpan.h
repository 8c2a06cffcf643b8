#pragma once
// A transitional music that several scenes share: each scene of the span starts it (a music
// that already plays only fades in again), and each one, when it leaves, stops it unless the
// story has moved to another scene of the span.

namespace mokt {

// Stops the transitional music unless the position that the story now holds lies in episode
// `episode` (zero-based) with a group from `firstGroup` to `lastGroup`.
void stopTransitionalMusicOutside(int episode, int firstGroup, int lastGroup);
// The same for the music of that id only, which a scene of the span got when it started it.
void stopTransitionalMusicOutside(int id, int episode, int firstGroup, int lastGroup);

}  // namespace mokt
