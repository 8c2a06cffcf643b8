#include "episodes/common/MusicSpan.h"

#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"

namespace mokt {

namespace {

bool storyWithin(int episode, int firstGroup, int lastGroup) {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    return position->episodeIndex == episode && position->episodeSceneIndex >= firstGroup &&
           position->episodeSceneIndex <= lastGroup;
}

}  // namespace

void stopTransitionalMusicOutside(int episode, int firstGroup, int lastGroup) {
    if (!storyWithin(episode, firstGroup, lastGroup)) {
        AudioManager::sharedManager()->stopTransitionalMusic();
    }
}

void stopTransitionalMusicOutside(int id, int episode, int firstGroup, int lastGroup) {
    if (!storyWithin(episode, firstGroup, lastGroup)) {
        AudioManager::sharedManager()->stopTransitionalMusic(id);
    }
}

}  // namespace mokt
