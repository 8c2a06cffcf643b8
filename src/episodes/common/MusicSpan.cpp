#include "episodes/common/MusicSpan.h"

#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"

namespace mokt {

int MusicSpan::start() const {
    return AudioManager::sharedManager()->playTransitionalMusic(music, loop == Loop::Yes);
}

bool MusicSpan::holdsStory() const {
    const EpisodeManager* position = EpisodeManager::sharedManager();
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

void stopTransitionalMusicOutside(int episode, int firstGroup, int lastGroup) {
    MusicSpan{.episode = episode, .firstGroup = firstGroup, .lastGroup = lastGroup}.stopOutside();
}

void stopTransitionalMusicOutside(int id, int episode, int firstGroup, int lastGroup) {
    MusicSpan{.episode = episode, .firstGroup = firstGroup, .lastGroup = lastGroup}.stopOutside(id);
}

}  // namespace mokt
