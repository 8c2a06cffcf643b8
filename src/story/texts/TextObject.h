#pragma once
// One chapter text, as the bubbles and the drawer's transcript read it. Made on demand by the
// text manager from the loaded episode texts; the values are copies, so a record outlives the
// texts it came from.

#include <string>

#include "platform/core/Object.h"
#include "platform/files/Value.h"

namespace mokt {

class TextObject : public Creatable<TextObject, Object> {
public:
    bool setUpNode(std::string text, Value subTexts, int episodeSceneIndex, int sceneIndex,
                   int chapterIndex, std::string avatar, bool isHidden, bool isFake,
                   bool isQuickMsg, std::string audioFileName, bool hasAudio);

    std::string text;
    // The "subText" array, or null.
    Value subTexts;
    int episodeSceneIndex = 0;
    int sceneIndex = 0;
    int chapterIndex = 0;
    std::string avatar;
    bool isHidden = false;
    bool isFake = false;
    bool isQuickMsg = false;
    std::string audioFileName;
    bool hasAudio = false;
    // Set by the drawer for the transcript's alternating sides.
    bool isSideFlag = false;

    size_t subTextCount() const { return subTexts.size(); }
};

}  // namespace mokt
