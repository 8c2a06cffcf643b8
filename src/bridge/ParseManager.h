#pragma once
// The facade over the host's push-message service: channels, episode read tags, the merchant
// messages, the last reading date and the version check. The service's callbacks land here on
// the game thread (PushCallbacks.cpp hands them over).

#include <string>
#include <vector>

#include "bridge/MessageData.h"
#include "platform/core/Callback.h"

namespace mokt {

class ParseManager {
public:
    static ParseManager* sharedManager();

    int unreadCount = 0;

    void parseAddChannel(const std::string& name);
    void parseAddReadTag(int index, bool flag);
    void initParse();
    void fetchMarchentMessage(Callback<const std::vector<Ref<MessageData>>&> onSuccess,
                              Callback<> onFailure);
    void saveLastReadDate();
    void checkVersion();
    void removeFile(const std::string& path);
    void resetMessagesCach();

    // The work of the service's callbacks, on the game thread.
    void onMessages(const std::vector<Ref<MessageData>>& messages);
    void onBubbleMessages(const std::vector<Ref<MessageData>>& messages,
                          const std::string& cacheName);
    void onLastReadDate(float date);
    void onShouldUpdate();
    void onResetCache();

    void reset();

private:
    Callback<const std::vector<Ref<MessageData>>&> bubbleSuccess_;
    Callback<> bubbleFailure_;
};

}  // namespace mokt
