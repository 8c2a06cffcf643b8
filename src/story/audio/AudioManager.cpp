/*
 * Starts sounds through the shared player and files each id under its channel, so that whole
 * channels can be stopped, paused or silenced together. The settings are read at the moment of the
 * call: music, background effects and narration start even when switched off, at volume 0, while
 * one-shot effects do not start. Narration is a single id, and transitional music has both a list
 * and a current id, with -1 for none. Sounds already running do not follow a changed setting until
 * a later call such as mute, unmute or resume.
 */
#include "story/audio/AudioManager.h"

#include <algorithm>
#include <charconv>

#include "platform/files/FileUtils.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

OrvantaAudioManager& player() { return *OrvantaAudioManager::sharedEngine(); }

bool musicOn() { return SceneManager::sharedManager()->getMusicState(); }
bool effectsOn() { return SceneManager::sharedManager()->getSoundEffectsState(); }
bool narrationOn() { return SceneManager::sharedManager()->getNarrationState(); }

}  // namespace

AudioManager* AudioManager::sharedManager() {
    static AudioManager manager;
    return &manager;
}

// Forgets the ids without stopping the sounds behind them.
void AudioManager::reset() {
    musicIds_.clear();
    bgEffectIds_.clear();
    effectIds_.clear();
    transitionalIds_.clear();
    narrationId_ = -1;
    transitionalId_ = -1;
}

std::string AudioManager::pathForSound(const std::string& name) const {
    std::string packaged = "Audio/" + name + ".mp3";
    // Episodes after the first bring their sounds with the downloaded pack.
    if (EpisodeManager::sharedManager()->episodeIndex > 0) {
        // The plain folder is tried before the one of the language; when neither holds the file,
        // the path inside the package is returned without a check.
        FileUtils& files = FileUtils::shared();
        const std::string& writable = files.writablePath();
        const std::string candidates[] = {
            writable + "Audio/" + name + ".mp3",
            writable + "Audio/" + SceneManager::sharedManager()->getLanguageCode() + "/" + name +
                ".mp3",
        };
        for (const std::string& candidate : candidates) {
            if (files.exists(candidate)) {
                return candidate;
            }
        }
    }
    return packaged;
}

int AudioManager::play(const std::string& name, bool loop, std::vector<int>& channel,
                       bool audible) {
    const int id = player().playAudio(pathForSound(name), nullptr, loop, 0);
    channel.push_back(id);
    // playAudio makes no use of the volume it is passed, so this call is what asks for a silent
    // start; fadeInAudio then sets 1 at once.
    player().setVolume(id, 0);
    if (audible) {
        player().fadeInAudio(id, 1, 1, nullptr);
    }
    return id;
}

int AudioManager::playMusic(const std::string& name, bool loop) {
    return play(name, loop, musicIds_, musicOn());
}

int AudioManager::playTransitionalMusic(const std::string& name, bool loop) {
    // While a transitional sound is current, name and loop are ignored and its id is returned. A
    // start that failed left -1, so the next call tries again.
    if (transitionalId_ != -1) {
        if (musicOn()) {
            player().setVolume(transitionalId_, 1);
        }
        resumeList(transitionalIds_, musicOn());
        return transitionalId_;
    }
    transitionalIds_.clear();
    transitionalId_ = play(name, loop, transitionalIds_, musicOn());
    return transitionalId_;
}

int AudioManager::playBgEffect(const std::string& name, bool loop) {
    return play(name, loop, bgEffectIds_, effectsOn());
}

int AudioManager::playEffect(const std::string& name) {
    if (!effectsOn()) {
        return -1;
    }
    // The manager is a static that lives until the program ends, so the callback may hold this.
    const int id = player().playAudio(pathForSound(name),
                                      Callback<const std::string&>::function(
                                          [this](const std::string& id) { onEffectEnded(id); }),
                                      false, 1);
    effectIds_.push_back(id);
    return id;
}

void AudioManager::onEffectEnded(const std::string& idText) {
    // The host's text of the id: one that is no int reads as 0, as atoi would have it, without
    // atoi's undefined overflow.
    int id = 0;
    std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // Searched from the back, so of equal ids the newest goes: 4, 7, 7 becomes 4, 7. A reverse
    // iterator's base is one past its element, hence the step before base.
    auto it = std::find(effectIds_.rbegin(), effectIds_.rend(), id);
    if (it != effectIds_.rend()) {
        effectIds_.erase(std::next(it).base());
    }
}

// An earlier narration is not stopped here, only its id is replaced. Switched off, the sound still
// runs at volume 0, so that onEnd is still called.
int AudioManager::playNarration(const std::string& name, Callback<const std::string&> onEnd) {
    narrationId_ = player().playAudio(pathForSound(name), std::move(onEnd), false, 1);
    if (!narrationOn()) {
        player().setVolume(narrationId_, 0);
    }
    return narrationId_;
}

// The player drops the callback of a stopped sound, so onEnd is not called.
void AudioManager::stopNarration() {
    if (narrationId_ != -1) {
        player().stopAudio(narrationId_);
        narrationId_ = -1;
    }
}

void AudioManager::pauseNarration() {
    if (narrationId_ != -1) {
        player().pauseAudio(narrationId_);
    }
}

void AudioManager::resumeNarration() {
    if (narrationId_ != -1) {
        player().resumeAudio(narrationId_);
    }
}

void AudioManager::stopAudio() {
    stopList(musicIds_);
    stopList(bgEffectIds_);
    stopList(effectIds_);
    stopNarration();
}

void AudioManager::pauseAudio() {
    pauseList(musicIds_);
    pauseList(effectIds_);
    pauseList(bgEffectIds_);
    pauseList(transitionalIds_);
    pauseNarration();
}

// A sound whose switch went off during the pause stays at the 0 that pauseList gave it.
// pauseNarration leaves the volume alone, so the narration needs none restored.
void AudioManager::resumeAudio() {
    resumeList(musicIds_, musicOn());
    resumeList(effectIds_, effectsOn());
    resumeList(bgEffectIds_, effectsOn());
    resumeList(transitionalIds_, musicOn() && transitionalId_ != -1);
    resumeNarration();
}

void AudioManager::muteMusic() {
    muteList(musicIds_);
    muteList(transitionalIds_);
}

void AudioManager::muteEffects() {
    muteList(bgEffectIds_);
    muteList(effectIds_);
}

void AudioManager::muteNarration() {
    if (narrationId_ != -1) {
        player().setVolume(narrationId_, 0);
    }
}

// The setting has to be on before this is called, otherwise nothing changes; muteMusic has no such
// condition.
void AudioManager::unmuteMusic() {
    if (musicOn()) {
        unmuteList(musicIds_);
        unmuteList(transitionalIds_);
    }
}

void AudioManager::unmuteEffects() {
    if (effectsOn()) {
        unmuteList(bgEffectIds_);
        unmuteList(effectIds_);
    }
}

void AudioManager::unmuteNarration() {
    if (narrationOn() && narrationId_ != -1) {
        player().setVolume(narrationId_, 1);
    }
}

void AudioManager::stopTransitionalMusic() {
    if (transitionalId_ != -1) {
        transitionalId_ = -1;
        stopList(transitionalIds_);
    }
}

// stopOne leaves the list as it is. With the current id cleared, the next playTransitionalMusic
// empties the list and starts a new sound.
void AudioManager::stopTransitionalMusic(int id) {
    if (transitionalId_ != -1) {
        transitionalId_ = -1;
        stopOne(transitionalIds_, id);
    }
}

void AudioManager::stopMusic() { stopList(musicIds_); }

void AudioManager::stopBgEffect() { stopList(bgEffectIds_); }

void AudioManager::stopBgEffect(int id) { stopOne(bgEffectIds_, id); }

void AudioManager::stopEffect(int id) { stopOne(effectIds_, id); }

void AudioManager::stopList(std::vector<int>& ids) {
    // A copy: stopping may report ends that edit the list.
    const std::vector<int> stopping = std::exchange(ids, {});
    for (int id : stopping) {
        // fadeOutAudio sets the volume at once whatever the duration, so the stop right after it
        // cuts no fade short.
        if (player().getVolume(id) > 0) {
            player().fadeOutAudio(id, 1, 0, nullptr);
        }
        player().stopAudio(id);
    }
}

void AudioManager::stopOne(const std::vector<int>& ids, int id) {
    // An id that is not in this channel's list is ignored, as is the -1 of a sound that did not
    // start.
    if (id == -1 || std::find(ids.begin(), ids.end(), id) == ids.end()) {
        return;
    }
    if (player().getVolume(id) > 0) {
        player().fadeOutAudio(id, 1, 0, nullptr);
    }
    player().stopAudio(id);
}

void AudioManager::pauseList(const std::vector<int>& ids) {
    for (int id : ids) {
        if (player().getVolume(id) > 0) {
            player().setVolume(id, 0);
        }
        player().pauseAudio(id);
    }
}

void AudioManager::resumeList(const std::vector<int>& ids, bool audible) {
    for (int id : ids) {
        player().resumeAudio(id);
        if (audible) {
            player().setVolume(id, 1);
        }
    }
}

void AudioManager::muteList(const std::vector<int>& ids) {
    for (int id : ids) {
        if (player().getVolume(id) > 0) {
            player().setVolume(id, 0);
        }
    }
}

void AudioManager::unmuteList(const std::vector<int>& ids) {
    for (int id : ids) {
        if (player().getVolume(id) == 0) {
            player().setVolume(id, 1);
        }
    }
}

}  // namespace mokt
