// The system message box logs and hands title and text to the host's hook.

#include <gtest/gtest.h>

#include "../files/LogRecorder.h"
#include "platform/widgets/MessageBox.h"

namespace mokt {
namespace {

// Shows a box before, during and after a hook is set: the log gets all three, the hook only the
// middle one.
TEST(MessageBoxTest, LogsAndCallsTheHookWithTitleAndText) {
    test::LogRecorder log;
    showMessageBox("DownloadConnectioError", "no hook yet");
    std::vector<std::pair<std::string, std::string>> shown;
    setMessageBoxHook([&](const std::string& title, const std::string& text) {
        shown.emplace_back(title, text);
    });
    showMessageBox("Connection error", "Please try again.");
    // The hook holds a reference to a local and is kept outside the test, so it must be cleared
    // before that local goes.
    setMessageBoxHook(nullptr);
    showMessageBox("after", "the hook is gone");

    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"Connection error", "Please try again."}}));
    // The order matters too: lines are compared in the sequence of the calls.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"message box DownloadConnectioError: no hook yet",
                                        "message box Connection error: Please try again.",
                                        "message box after: the hook is gone"}));
}

}  // namespace
}  // namespace mokt
