#pragma once
// The book's five sound channels over the host's player: music, transitional music (which runs
// on across scenes), background effects, one-shot effects and the narration. The three sound
// switches of the settings keep their channels silent without stopping them.

#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace mokt {

class AudioManager {
public:
    static AudioManager* sharedManager();

    int playMusic(const std::string& name, bool loop);
    int playTransitionalMusic(const std::string& name, bool loop);
    int playBgEffect(const std::string& name, bool loop);
    // -1 without playing while the effects switch is off.
    int playEffect(const std::string& name);
    // The callback receives the id as text when the sound ends, also when it plays silently.
    int playNarration(const std::string& name, Callback<const std::string&> onEnd);

    void stopNarration();
    void pauseNarration();
    void resumeNarration();
    // Music, background effects, effects and narration stop; the transitional music goes on.
    void stopAudio();
    void pauseAudio();
    void resumeAudio();
    void muteMusic();
    void muteEffects();
    void muteNarration();
    void unmuteMusic();
    void unmuteEffects();
    void unmuteNarration();
    void stopTransitionalMusic();
    void stopTransitionalMusic(int id);
    void stopMusic();
    void stopBgEffect();
    void stopBgEffect(int id);
    void stopEffect(int id);

    // The file of a sound: downloaded copies first from the second episode on, then the package.
    std::string pathForSound(const std::string& name) const;

    int narrationId() const { return narrationId_; }
    int transitionalId() const { return transitionalId_; }
    const std::vector<int>& musicIds() const { return musicIds_; }
    const std::vector<int>& bgEffectIds() const { return bgEffectIds_; }
    const std::vector<int>& effectIds() const { return effectIds_; }
    void reset();

private:
    void onEffectEnded(const std::string& idText);
    int play(const std::string& name, bool loop, std::vector<int>& channel, bool audible);
    void stopList(std::vector<int>& ids);
    void stopOne(const std::vector<int>& ids, int id);
    void pauseList(const std::vector<int>& ids);
    void resumeList(const std::vector<int>& ids, bool audible);
    void muteList(const std::vector<int>& ids);
    void unmuteList(const std::vector<int>& ids);

    std::vector<int> musicIds_;
    std::vector<int> bgEffectIds_;
    std::vector<int> effectIds_;
    int narrationId_ = -1;
    std::vector<int> transitionalIds_;
    int transitionalId_ = -1;
};

}  // namespace mokt
