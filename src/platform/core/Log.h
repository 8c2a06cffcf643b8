#pragma once
// The engine's log. Every line goes to the installed sink (the host's trace and log in the
// product, a recorder in tests) and, when none is installed, to standard error.

#include <functional>
#include <string_view>

namespace mokt {

using LogSink = std::function<void(std::string_view line)>;

// printf-style; numbers are written without the process locale.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setLogSink(LogSink sink);

}  // namespace mokt
