// The push service's callbacks. Records are read on the host's thread, which is only reading
// host objects; the messages then go to the game thread whole, and everything else (caches,
// settings, the unread count, the running scene, the listener) happens there.

#include <memory>

#include "bridge/HostCallbacks.h"
#include "bridge/ParseManager.h"
#include "bridge/PushRecords.h"
#include "platform/jni/Jni.h"
#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace {

using mokt::MessageList;
using mokt::ParseManager;

void onGameThread(std::function<void()> work) {
    mokt::Director::shared().scheduler().performOnGameThread(std::move(work));
}

// The list travels in a shared block that the posted work alone holds once it is posted: the
// messages' reference counts are touched on the game thread only.
using SharedMessages = std::shared_ptr<const MessageList>;

SharedMessages read(JNIEnv* env, jclass type, jint count, jobject list,
                    const char* bubbleKey = nullptr) {
    return std::make_shared<const MessageList>(
        mokt::readMessages(env, type, count, list, bubbleKey));
}

void postBubbleMessages(SharedMessages messages, const char* cacheName) {
    onGameThread([messages = std::move(messages), cacheName] {
        ParseManager::sharedManager()->onBubbleMessages(*messages, cacheName);
    });
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_getAppLanguage(JNIEnv* env,
                                                                                   jclass) {
    const bool arabic = mokt::SceneManager::languageOnAnyThread() == mokt::PelkLanguageArabic;
    return mokt::jni::newString(env, arabic ? "Arabic" : "English");
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateMessges(JNIEnv* env,
                                                                                 jclass type,
                                                                                 jint count,
                                                                                 jobject list) {
    onGameThread([messages = read(env, type, count, list)] {
        ParseManager::sharedManager()->onMessages(*messages);
    });
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateQuenMsg(JNIEnv* env,
                                                                                 jclass type,
                                                                                 jint count,
                                                                                 jobject list) {
    postBubbleMessages(read(env, type, count, list, "isQuenMessage"), "messageBubbleTempFile");
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateMarchentMsg(JNIEnv* env,
                                                                                     jclass type,
                                                                                     jint count,
                                                                                     jobject list) {
    postBubbleMessages(read(env, type, count, list, "isMarchentMessage"),
                       "messageMarchentBubbleTempFile");
}

// Message packages are accepted and left alone: nothing in the book uses them.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegatePackages(JNIEnv*, jclass,
                                                                                  jint, jobject) {}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateShouldUpdate(JNIEnv*,
                                                                                      jclass) {
    onGameThread([] { ParseManager::sharedManager()->onShouldUpdate(); });
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateResetCache(JNIEnv*,
                                                                                    jclass) {
    onGameThread([] { ParseManager::sharedManager()->onResetCache(); });
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateLastReadDate(JNIEnv*,
                                                                                      jclass,
                                                                                      jfloat date) {
    const float copied = date;
    onGameThread([copied] { ParseManager::sharedManager()->onLastReadDate(copied); });
}

// Nobody listens for a failed fetch.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateFetchMsgFail(JNIEnv*,
                                                                                      jclass) {}

}  // extern "C"
