#pragma once
// One pushed message: what the drawer's news and the message bubbles show, and its action.

#include <optional>
#include <string>

#include "platform/core/Object.h"

namespace mokt {

class MessageData : public Creatable<MessageData, Object> {
public:
    bool setUpNode() { return true; }

    std::optional<std::string> text;
    std::optional<std::string> title;
    int type = -1;
    float updatedAt = 0;
    int indexToShare = -1;
    std::optional<std::string> packageID;
};

}  // namespace mokt
