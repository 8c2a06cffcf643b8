#include "episodes/common/MusicSpan.h"

#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {

void stopTransitionalMusicOutside(int episode, int firstGroup, int lastGroup) {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    const bool within = position->episodeIndex == episode &&
                        position->episodeSceneIndex >= firstGroup &&
                        position->episodeSceneIndex <= lastGroup;
    if (!within) {
        AudioManager::sharedManager()->stopTransitionalMusic();
    }
}

void stopTransitionalMusicOutsideScenes(int episode, int id,
                                        std::initializer_list<const char*> keys) {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    const PelkEpisode* current = position->currentEpisode();
    if (position->episodeIndex == episode && current) {
        const std::string key = current->keyAt(position->episodeSceneIndex, position->sceneIndex);
        for (const char* k : keys) {
            if (key == k) {
                return;
            }
        }
    }
    AudioManager::sharedManager()->stopTransitionalMusic(id);
}

}  // namespace mokt
