// SceneManager's cache files of server messages, so that the drawer and the message bubbles
// have something to show before the push service answers and without a connection.

#include <charconv>
#include <cstdio>

#include "bridge/PelkAPI.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

std::string itemKey(size_t position) {
    char key[32];
    std::snprintf(key, sizeof key, "%s_%.2zu", "item", position);
    return key;
}

// As "%f" writes it, six digits after the point, but without the process locale (the virtual
// machine may have set one with a decimal comma).
std::string formatFloat(float value) {
    char text[64];
    auto result =
        std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

constexpr const char* kPackageMessage = "FILE_NAME_MESSAGE_DATA_BUBBLE";

}  // namespace

std::string SceneManager::messageCachePath(const std::string& name) {
    return FileUtils::shared().writablePath() + name + ".zenta";
}

void SceneManager::saveArray(const std::vector<Ref<MessageData>>& messages,
                             const std::string& name) {
    ValueMap root;
    for (size_t i = 0; i < messages.size(); ++i) {
        const MessageData& m = *messages[i];
        root[itemKey(i)] = ValueMap{
            {"text", m.text.value_or("")},
            {"titile", m.title.value_or("")},
            {"type", std::to_string(m.type)},
            {"date", formatFloat(m.updatedAt)},
            {"indexToShare", std::to_string(m.indexToShare)},
            {"packageID", m.packageID.value_or("")},
        };
    }
    writePropertyList(messageCachePath(name), Value(std::move(root)));
}

std::vector<Ref<MessageData>> SceneManager::loadArray(const std::string& name) {
    std::vector<Ref<MessageData>> messages;
    const std::string path = messageCachePath(name);
    if (!FileUtils::shared().exists(path)) {
        return messages;
    }
    const Value root = readPropertyList(path);
    // A list that is no dictionary is damage from outside (the reader has said so when it is
    // no property list at all): it reads as no messages, and says so.
    if (!root.isNull() && !root.isMap()) {
        log("error: message cache %s holds no dictionary", path.c_str());
        return messages;
    }
    for (size_t i = 0; i < root.size(); ++i) {
        const Value& item = root[itemKey(i)];
        if (!item.isMap()) {
            break;
        }
        MessageData* m = MessageData::create();
        m->text = item["text"].asString();
        m->title = item["titile"].asString();
        m->type = item["type"].asInt<int>();
        m->updatedAt = item["date"].asFloat();
        m->indexToShare = item["indexToShare"].asInt<int>();
        m->packageID = item["packageID"].asString();
        messages.push_back(m);
    }
    return messages;
}

void SceneManager::setPackageMessageData(MessageData* message) {
    std::vector<Ref<MessageData>> list;
    if (message) {
        list.push_back(message);
    }
    saveArray(list, kPackageMessage);
}

Ref<MessageData> SceneManager::getPackageMessageData() {
    auto list = loadArray(kPackageMessage);
    return list.empty() ? nullptr : list.front();
}

void SceneManager::resetMessageCache() {
    for (const char* name : {"messageTempFile", "messageBubbleTempFile",
                             "messageMarchentBubbleTempFile", kPackageMessage}) {
        PelkAPI::sharedAPI()->removeFileFromPath(messageCachePath(name));
    }
}

}  // namespace mokt
