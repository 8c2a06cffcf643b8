#include "platform/widgets/MessageBox.h"

#include "platform/core/Log.h"

namespace mokt {
namespace {

MessageBoxHook& installedHook() {
    static MessageBoxHook hook;
    return hook;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
    log("message box %s: %s", title.c_str(), text.c_str());
    // A copy, so that the hook may replace itself.
    if (MessageBoxHook hook = installedHook()) {
        hook(title, text);
    }
}

void setMessageBoxHook(MessageBoxHook hook) { installedHook() = std::move(hook); }

}  // namespace mokt
