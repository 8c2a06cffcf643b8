/*
 * Drives the host's web view through JNI calls. Each operation names a host method and its
 * signature, reaches the object through one accessor, and logs a line if the call does not go
 * through. showWebView must come first, as it places the view before it loads the address; the
 * destructor removes the view.
 */
#include "menus/about/AboutWebView.h"

#include <algorithm>

#include "bridge/HostClasses.h"
#include "platform/core/Log.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

constexpr std::string_view kAccessor = "getKVWebView";

HostMethod method(std::string_view name, std::string_view signature) {
    return {host::kWebView, name, signature, kAccessor};
}

// A failed call is logged and otherwise ignored, so callers get no sign of it.
void callOrLog(const HostMethod& m, std::initializer_list<HostValue> args, const char* missing) {
    if (!callHost(m, args)) {
        log("%s", missing);
    }
}

}  // namespace

// This also runs after an explicit removeWebView, so the host can be asked to remove the view
// twice.
AboutWebView::~AboutWebView() { removeWebView(); }

void AboutWebView::showWebView(const std::string& address, float x, float y, float width,
                               float height) {
    // Design points to frame pixels, as the host places its views.
    const Director& director = Director::shared();
    const Size design = director.winSize();
    const Size frame = director.frameSize();
    // k is design points per frame pixel, so dividing by it gives pixels. For a 480x320 design on
    // a 960x720 frame the ratios are 0.5 and 0.444, and k is 0.444. With a visible width of 426.7
    // offsetX is -26.7, and x = 240 becomes 213.3 / 0.444 = 480, the middle of the frame.
    const float k = std::min(design.height / frame.height, design.width / frame.width);
    const Size visible = director.visibleSize();
    const float offsetX = (visible.width - design.width) * 0.5f;
    const float offsetY = (visible.height - design.height) * 0.5f;
    log("jni:showWebView 1.");
    // The signature takes four ints, so the pixel values are cut to whole numbers here.
    callOrLog(method("displayWebView", "(IIII)V"),
              {int32_t(x / k + offsetX / k), int32_t(y / k + offsetY / k), int32_t(width / k),
               int32_t(height / k)},
              "jni:displayWebView is undefined.");
    updateURL(address);
}

void AboutWebView::updateURL(const std::string& address) {
    callOrLog(method("updateURL", "(Ljava/lang/String;)V"), {address},
              "jni:updateURL is undefined.");
}

void AboutWebView::setVisible(bool visible) {
    callOrLog(method("setVisible", "(I)V"), {int32_t(visible ? 1 : 0)},
              "jni:setVisible is undefined.");
}

void AboutWebView::removeWebView() {
    callOrLog(method("removeWebView", "()V"), {}, "jni:removeWebView is undefined.");
}

}  // namespace mokt
