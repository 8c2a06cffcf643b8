/*
 * Sends the push service's requests to the host and does the work of its answers: message caches,
 * the unread count, the bubble listener and the force-update notice. Requests return nothing;
 * answers arrive later through the on... methods on the game thread, so the count and the stored
 * callbacks carry no lock. fetchMarchentMessage stores its listener, and onBubbleMessages calls
 * that one listener whichever bubble cache it has just filled.
 */
#include "bridge/ParseManager.h"

#include "bridge/HostClasses.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/scenes/TempScene.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt {
namespace {

// Higher than the parental gate, which PelkAPI adds to the running scene at 50.
constexpr int kForceUpdateZ = 60;

}  // namespace

ParseManager* ParseManager::sharedManager() {
    static ParseManager manager;
    return &manager;
}

// The cached messages stay; only the count and the listeners return to their first state.
void ParseManager::reset() {
    unreadCount = 0;
    bubbleSuccess_.reset();
    bubbleFailure_.reset();
}

void ParseManager::parseAddChannel(const std::string& name) {
    callHost({host::kParse, "addChannel", "(Ljava/lang/String;)V"}, {name});
}

void ParseManager::parseAddReadTag(int index, bool flag) {
    callHost({host::kParse, "addReadTag", "(IZ)V"}, {int32_t(index), flag});
}

void ParseManager::initParse() {
    switch (SceneManager::sharedManager()->getLanguage()) {
    case PelkLanguageArabic:
        parseAddChannel("Arabic");
        break;
    case PelkLanguageNotSet:
        parseAddChannel("English");
        break;
    default:
        break;  // English chosen: no channel
    }
}

void ParseManager::fetchMarchentMessage(Callback<const std::vector<Ref<MessageData>>&> onSuccess,
                                        Callback<> onFailure) {
    // With notifications off the host is not asked: the merchant cache is overwritten with an
    // empty list and neither callback runs.
    if (!SceneManager::sharedManager()->getNotifyMeState()) {
        SceneManager::sharedManager()->saveArray({}, "messageMarchentBubbleTempFile");
        return;
    }
    // Stored before the host is asked, so that an answer finds them in place. One pair is kept, so
    // a second fetch replaces the listeners of the first.
    bubbleSuccess_ = std::move(onSuccess);
    bubbleFailure_ = std::move(onFailure);
    callHost({host::kParse, "fetchMarchentMessage", "()V"});
}

void ParseManager::saveLastReadDate() {
    log("######## saveLastReadDate");
    callHost({host::kParse, "saveLastReadDate", "()V"});
}

void ParseManager::checkVersion() {
    log("######## checkVersion");
    callHost({host::kParse, "checkVersion", "()V"});
}

void ParseManager::removeFile(const std::string& path) {
    log("######## removeFile %s", path.c_str());
}

void ParseManager::resetMessagesCach() {
    for (const char* name :
         {"messageBubbleTempFile", "messageTempFile", "messageMarchentBubbleTempFile"}) {
        removeFile(SceneManager::messageCachePath(name));
    }
}

void ParseManager::onMessages(const std::vector<Ref<MessageData>>& messages) {
    // An empty delivery changes neither the count nor the cache.
    if (messages.empty()) {
        return;
    }
    // The old cache must be counted before saveArray replaces it, or the difference would be 0.
    // With 3 messages cached, a delivery of 5 gives 2 unread, and a delivery of 2 gives 0 instead
    // of -1.
    const int cached = int(SceneManager::sharedManager()->loadArray("messageTempFile").size());
    unreadCount = std::max(0, int(messages.size()) - cached);
    SceneManager::sharedManager()->saveArray(messages, "messageTempFile");
}

void ParseManager::onBubbleMessages(const std::vector<Ref<MessageData>>& messages,
                                    const std::string& cacheName) {
    // An empty list keeps the old cache, yet the listener below is still called with it.
    if (!messages.empty()) {
        removeFile(SceneManager::messageCachePath(cacheName));
        SceneManager::sharedManager()->saveArray(messages, cacheName);
    }
    // Called through a copy, since a listener that fetches again replaces bubbleSuccess_ while it
    // is still running.
    auto success = bubbleSuccess_;
    success(messages);
}

void ParseManager::onLastReadDate(float date) {
    UserDefault::shared().setFloatForKey("MessageLastReadDate", date);
}

void ParseManager::onShouldUpdate() {
    Director& director = Director::shared();
    // Before the first scene, while one scene fades into the next, or on the loading scene
    // between two, the notice would be lost with the scene that goes: it waits for the next
    // frame instead.
    if (!director.runningScene() || director.isInTransition() ||
        dynamic_cast<TempScene*>(director.runningScene())) {
        // The posted call runs the whole check again, and so posts itself anew until a lasting
        // scene is up.
        director.scheduler().performOnGameThread(
            [] { ParseManager::sharedManager()->onShouldUpdate(); });
        return;
    }
    auto& make = SceneDirectory::shared().forceUpdateLayer;
    if (!make) {
        log("error: no force-update notice can be shown");
        return;
    }
    if (Node* dialog = make()) {
        director.runningScene()->addChild(dialog, kForceUpdateZ);
    }
}

void ParseManager::onResetCache() {
    SceneManager::sharedManager()->resetMessageCache();
    EpisodeStateManager::sharedManager()->resetEpisodesCache();
    // The store is read anew on its next use; what it holds stays.
    UserDefault::purgeShared();
}

}  // namespace mokt
