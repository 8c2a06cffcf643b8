#include "episodes/common/MusicSpan.h"

#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"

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

}  // namespace mokt
