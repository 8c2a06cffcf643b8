/*
 * Turns a file name into a path the Java host understands and asks the host to play it.
 */
#include "platform/audio/SimpleAudioEngine.h"

#include "platform/files/FileUtils.h"
#include "platform/jni/HostCalls.h"

namespace mokt {

SimpleAudioEngine& SimpleAudioEngine::sharedEngine() {
    static SimpleAudioEngine engine;
    return engine;
}

int SimpleAudioEngine::playEffect(const std::string& file) {
    std::string path = FileUtils::shared().fullPathFor(file);
    // A name that the search paths do not resolve goes to the host as it was given.
    if (path.empty()) {
        path = file;
    }
    // The host opens package files by their path inside the package.
    if (path.rfind("assets/", 0) == 0) {
        // Seven is the length of "assets/": "assets/sfx/a.ogg" becomes "sfx/a.ogg".
        path.erase(0, 7);
    }
    constexpr HostMethod kPlayAudio{"org/qorm/utilities/AudioHelper", "playAudio",
                                    "(Ljava/lang/String;Z)I"};
    constexpr bool kOnce = false;
    return callHostInt(kPlayAudio, {path, kOnce}, -1);
}

}  // namespace mokt
