/*
 * Drives the host's web view: converts a rectangle from design points to frame pixels, has the
 * view displayed there and then sends the address. The calls share one helper that asks first
 * whether the host has the method, so a missing one only leaves a log line.
 */
#include "bridge/KVWebView.h"

#include <algorithm>

#include "bridge/HostClasses.h"
#include "platform/core/Log.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

constexpr const char* kAccessor = "getKVWebView";

// All view methods are reached through the same accessor, so they act on the one view object.
HostMethod webViewMethod(std::string_view name, std::string_view signature) {
    return {host::kWebView, name, signature, kAccessor};
}

// Calls the host view's method, or logs that the host lacks it. A host without a view object
// skips the call quietly.
void callView(const HostMethod& method, std::initializer_list<HostValue> args,
              const char* undefined) {
    if (!hostCalls().has(method)) {
        log("%s", undefined);
        return;
    }
    callHost(method, args);
}

}  // namespace

KVWebView::~KVWebView() { removeWebView(); }

void KVWebView::showWebView(const std::string& address, float x, float y, float width,
                            float height) {
    const Director& director = Director::shared();
    const Size design = director.winSize();
    const Size frame = director.frameSize();
    const float scale = director.viewScale();
    // The frame measured in design points; half of what it has beyond the design size is the
    // margin on each side.
    const Size visible{frame.width / scale, frame.height / scale};
    const Point offset{(visible.width - design.width) * 0.5f,
                       (visible.height - design.height) * 0.5f};
    // Design points per frame pixel, so dividing by it yields pixels. With a 615 by 384 design, a
    // 1230 by 768 frame and a view scale of 2, k is 0.5 and the offset 0: x = 100 becomes 200.
    const float k = std::min(design.height / frame.height, design.width / frame.width);
    _privateShowWebView(address, x / k + offset.x / k, y / k + offset.y / k, width / k, height / k);
}

void KVWebView::_privateShowWebView(const std::string& address, float x, float y, float width,
                                    float height) {
    log("jni:showWebView 1.");
    log("jni:showWebView 2.");
    // Whole pixels, cut toward zero.
    callView(webViewMethod("displayWebView", "(IIII)V"),
             {int32_t(x), int32_t(y), int32_t(width), int32_t(height)},
             "jni:displayWebView is undefined.");
    // Sent separately because displayWebView takes only the four numbers; it is tried even if that
    // method is missing.
    updateURL(address);
}

void KVWebView::updateURL(const std::string& address) {
    callView(webViewMethod("updateURL", "(Ljava/lang/String;)V"), {address},
             "jni:updateURL is undefined.");
}

void KVWebView::removeWebView() {
    callView(webViewMethod("removeWebView", "()V"), {}, "jni:removeWebView is undefined.");
}

void KVWebView::setVisible(bool visible) {
    // The host method takes an int, so the flag travels as 1 or 0.
    callView(webViewMethod("setVisible", "(I)V"), {int32_t(visible ? 1 : 0)},
             "jni:setVisible is undefined.");
}

}  // namespace mokt
