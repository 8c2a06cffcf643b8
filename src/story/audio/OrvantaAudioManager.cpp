#include "story/audio/OrvantaAudioManager.h"

#include <jni.h>

#include "bridge/HostClasses.h"
#include "platform/files/FileUtils.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

HostMethod method(const char* name, const char* signature) {
    return {host::kAudio, name, signature};
}

}  // namespace

OrvantaAudioManager* OrvantaAudioManager::sharedEngine() {
    static OrvantaAudioManager engine;
    return &engine;
}

int OrvantaAudioManager::playAudio(const std::string& file, EndCallback onEnd, bool loop, float) {
    std::string path = FileUtils::shared().fullPathFor(file);
    if (path.empty()) {
        path = file;  // the host reports the file it cannot play as ended
    }
    // The host opens package files by their path inside the package.
    if (path.rfind("assets/", 0) == 0) {
        path.erase(0, 7);
    }
    const auto id = callHost(method("playAudio", "(Ljava/lang/String;Z)I"), {path, loop});
    if (!id || !std::holds_alternative<int32_t>(*id)) {
        return -1;
    }
    const int soundId = std::get<int32_t>(*id);
    // An id the host gives again belongs to the new sound.
    callbacks_[soundId] = std::move(onEnd);
    return soundId;
}

void OrvantaAudioManager::stopAudio(int id) {
    // A stopped sound reports no end: its callback goes now.
    callbacks_.erase(id);
    callHost(method("stopAudio", "(I)V"), {int32_t(id)});
}

void OrvantaAudioManager::pauseAudio(int id) {
    callHost(method("pauseAudio", "(I)V"), {int32_t(id)});
}

void OrvantaAudioManager::resumeAudio(int id) {
    callHost(method("resumeAudio", "(I)V"), {int32_t(id)});
}

void OrvantaAudioManager::setVolume(int id, float volume) {
    callHost(method("setVolume", "(IF)V"), {int32_t(id), volume});
}

float OrvantaAudioManager::getVolume(int id) {
    return callHostFloat(method("getVolume", "(I)F"), {int32_t(id)}, 1);
}

void OrvantaAudioManager::fadeOutAudio(int id, float, float volume, const EndCallback& onDone) {
    setVolume(id, volume);
    onDone(std::to_string(id));
}

void OrvantaAudioManager::fadeInAudio(int id, float, float volume, const EndCallback& onDone) {
    setVolume(id, volume);
    onDone(std::to_string(id));
}

void OrvantaAudioManager::soundEnded(int id) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) {
        return;
    }
    // Dropped before the call: the callback may start the next sound, which may get this id.
    EndCallback callback = std::move(it->second);
    callbacks_.erase(it);
    callback(std::to_string(id));
}

}  // namespace mokt

// The host reports, on a thread of its own, that a sound has ended.
extern "C" JNIEXPORT void JNICALL Java_org_qorm_utilities_AudioHelper_delegateVoiceEnd(JNIEnv*,
                                                                                       jclass,
                                                                                       jint id) {
    const int soundId = id;
    mokt::Director::shared().scheduler().performOnGameThread(
        [soundId] { mokt::OrvantaAudioManager::sharedEngine()->soundEnded(soundId); });
}
