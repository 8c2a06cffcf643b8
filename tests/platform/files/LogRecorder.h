#pragma once
// Catches the engine's log lines for the length of a test.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace mokt::test {

class LogRecorder {
public:
    LogRecorder() {
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogRecorder() { setLogSink(nullptr); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The number of lines that hold the word.
    size_t count(std::string_view word) const {
        size_t n = 0;
        for (const std::string& line : lines) {
            n += line.find(word) != std::string::npos;
        }
        return n;
    }

    std::vector<std::string> lines;
};

}  // namespace mokt::test
