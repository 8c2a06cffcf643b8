#pragma once
// The system message box: a title and a text that the platform shows outside the scene (the
// host's own alert). The engine writes "message box TITLE: TEXT" to its log and hands both to
// the hook that the host side installs; with no hook the log line is all there is.

#include <functional>
#include <string>

namespace mokt {

using MessageBoxHook = std::function<void(const std::string& title, const std::string& text)>;

void showMessageBox(const std::string& title, const std::string& text);
// Replaces the hook; null removes it. Called on the game thread, as showMessageBox is.
void setMessageBoxHook(MessageBoxHook hook);

}  // namespace mokt
