#include "episodes/common/SteadyLoop.h"

#include <algorithm>
#include <vector>

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// A loop never ends by itself: it plays until its channel is stopped, which empties the list.
bool plays(const std::vector<int>& channel, int id) {
    return id != -1 && std::find(channel.begin(), channel.end(), id) != channel.end();
}

}  // namespace

void SteadyLoop::playBgEffect(const char* name) {
    AudioManager* audio = AudioManager::sharedManager();
    if (!plays(audio->bgEffectIds(), id_)) {
        id_ = audio->playBgEffect(name, true);
    }
}

void SteadyLoop::playMusic(const char* name) {
    AudioManager* audio = AudioManager::sharedManager();
    if (!plays(audio->musicIds(), id_)) {
        id_ = audio->playMusic(name, true);
    }
}

}  // namespace mokt
