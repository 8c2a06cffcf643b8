#pragma once
// A transitional music that several consecutive scenes share. Each scene of the span starts it
// (a music that already plays from the scene before only fades in again, under the same id),
// and each one, as it leaves, stops it unless the story has moved to another scene of the span.
// A span is a constant that its scenes include:
//
//     inline constexpr MusicSpan kSadDark{.music = "E06S02_3_4_5_SadDark", .loop = Loop::No,
//                                         .episode = 5, .firstGroup = 1, .lastGroup = 4};
//     music_ = kSadDark.start();             // in the set-up or at a chapter's start
//     kSadDark.stopOutside(music_);          // as the scene leaves

#include "platform/animation/AnimationNode.h"

#include <initializer_list>

namespace mokt {

struct MusicSpan {
    const char* music = nullptr;
    Loop loop = Loop::No;
    // The episode (zero-based) and the scene groups the music plays on through.
    int episode;
    int firstGroup;
    int lastGroup;

    // Starts the music, or lets the one that plays on from the scene before go on; its id.
    int start() const;
    // True when the position that the story now holds (on leaving: the scene being entered)
    // lies within the span.
    bool holdsStory() const;
    // Stops the music of that id, which the scene got from start(), unless the story stays
    // within the span.
    void stopOutside(int id) const;
    // The same for whatever transitional music plays, for the scenes that keep no id.
    void stopOutside() const;
};

// The same for a span named by its scene keys ("E06Scene11"): the music goes on only when the
// scene that the story now holds in episode `episode` is one of them. The episode's list puts
// one scene in each group, in the order of the book, so this is the span of their groups.
// `musicId` is the id that the scene's start of the music returned.
void stopTransitionalMusicOutside(int episode, std::initializer_list<const char*> keys,
                                  int musicId);

}  // namespace mokt
