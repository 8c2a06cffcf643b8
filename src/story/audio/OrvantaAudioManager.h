#pragma once
// The native side of the host's audio player: resolves a sound's file, asks the host to play,
// stop, pause, resume and set the volume of a sound by its id, and keeps each playing sound's
// end callback until the sound ends or is stopped.

#include <string>
#include <unordered_map>

#include "platform/core/Callback.h"

namespace mokt {

class OrvantaAudioManager {
public:
    using EndCallback = Callback<const std::string&>;

    static OrvantaAudioManager* sharedEngine();

    // The host's id, or -1 when the host cannot play.
    int playAudio(const std::string& file, EndCallback onEnd, bool loop, float volume);
    void stopAudio(int id);
    void pauseAudio(int id);
    void resumeAudio(int id);
    void setVolume(int id, float volume);
    float getVolume(int id);
    // Volume changes are immediate; the completion, when given, is called at once.
    void fadeOutAudio(int id, float duration, float volume, const EndCallback& onDone);
    void fadeInAudio(int id, float duration, float volume, const EndCallback& onDone);

    // On the game thread, when the host reports that a sound has ended.
    void soundEnded(int id);
    size_t pendingCallbacks() const { return callbacks_.size(); }
    void reset() { callbacks_.clear(); }

private:
    std::unordered_map<int, EndCallback> callbacks_;
};

}  // namespace mokt
