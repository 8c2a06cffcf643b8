/*
 * Decides, as a scene leaves, whether a shared music goes on, by reading the story's position from
 * EpisodeManager. That position must already be the next scene's when a stop is asked for; before
 * that it would still lie in the span and the music would play on.
 */
#include "episodes/common/MusicSpan.h"

#include <string>

#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {

int MusicSpan::start() const {
    return AudioManager::sharedManager()->playTransitionalMusic(music, loop == Loop::Yes);
}

bool MusicSpan::holdsStory() const {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    // Both ends belong to the span: with groups 1 to 4, group 4 keeps the music and group 5 stops
    // it.
    return position->episodeIndex == episode && position->episodeSceneIndex >= firstGroup &&
           position->episodeSceneIndex <= lastGroup;
}

void MusicSpan::stopOutside(int id) const {
    if (!holdsStory()) {
        AudioManager::sharedManager()->stopTransitionalMusic(id);
    }
}

void MusicSpan::stopOutside() const {
    if (!holdsStory()) {
        AudioManager::sharedManager()->stopTransitionalMusic();
    }
}

void stopTransitionalMusicOutside(int episode, std::initializer_list<const char*> keys,
                                  int musicId) {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    bool within = false;
    // Negative indices are ruled out before the casts to size_t, which would turn -1 into a huge
    // index. With no valid position `within` stays false and the music stops.
    if (const PelkEpisode* current = position->currentEpisode();
        current && position->episodeIndex == episode && position->episodeSceneIndex >= 0 &&
        position->sceneIndex >= 0) {
        const std::string key =
            current->scenes[size_t(position->episodeSceneIndex)][size_t(position->sceneIndex)]
                .asString();
        for (const char* k : keys) {
            within = within || key == k;
        }
    }
    if (!within) {
        AudioManager::sharedManager()->stopTransitionalMusic(musicId);
    }
}

}  // namespace mokt
