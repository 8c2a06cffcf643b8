#pragma once
// One pushed message: what the drawer's news and the message bubbles show, and its action.
// Made from a host record on the host's thread (PushRecords.h) or from a cache file on the game
// thread; a list of them goes to the game thread whole, and lives there from then on.

#include <optional>
#include <string>

#include "platform/core/Object.h"

namespace mokt {

class MessageData : public Creatable<MessageData, Object> {
public:
    bool setUpNode() { return true; }

    // A record made off the game thread: it bypasses the autorelease pool, which belongs to
    // the game thread. The caller holds the only reference.
    static Ref<MessageData> make() {
        Ref<MessageData> made(new MessageData);
        made->release();  // the reference of the construction; `made` keeps its own
        return made;
    }

    std::optional<std::string> text;
    std::optional<std::string> title;
    int type = -1;
    float updatedAt = 0;
    int indexToShare = -1;
    std::optional<std::string> packageID;
};

}  // namespace mokt
