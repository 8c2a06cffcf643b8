#pragma once
// The engine's own small sound player, for a game's one-off effect that does not go through the
// story's audio channels: it plays a file once through the host's audio player and forgets it.
// No switch, volume or end report applies.

#include <string>

namespace mokt {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine& sharedEngine();

    // Plays the file (found through the search paths) once; the host's id, or -1 when the host
    // cannot play it.
    int playEffect(const std::string& file);

private:
    SimpleAudioEngine() = default;
};

}  // namespace mokt
