#include "bridge/AppCallbacks.h"

#include <atomic>

#include "bridge/HostCallbacks.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

// Written on the host's thread, read by the launch on the game thread.
std::atomic<bool> showSplash{true};

}  // namespace

bool showSplashFlag() { return showSplash.load(); }

}  // namespace mokt

extern "C" {

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(
    JNIEnv*, jclass, jboolean shouldShow) {
    mokt::log("######## delegateShowSplash");
    const bool show = shouldShow != JNI_FALSE;
    mokt::showSplash.store(show);
    if (show) {
        mokt::log("####### should show splash");
    }
}

// The caches belong to the game thread: the release waits for the next frame there.
JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_testapp_delegateOnLowMemory(JNIEnv*, jclass) {
    mokt::Director::shared().scheduler().performOnGameThread([] {
        mokt::SpriteFrameCache::shared().removeUnusedSpriteFrames();
        mokt::TextureCache::shared().removeUnusedTextures();
    });
}

}  // extern "C"
