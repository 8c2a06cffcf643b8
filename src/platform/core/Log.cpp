#include "platform/core/Log.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace mokt {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& sink() {
    static LogSink installed;
    return installed;
}

// The "C" locale for this thread while a line is formatted: the virtual machine sets the
// process locale from the environment, which would put commas into numbers.
class CLocaleScope {
public:
    CLocaleScope() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(c_)) {}
    ~CLocaleScope() {
        uselocale(previous_);
        freelocale(c_);
    }

private:
    locale_t c_;
    locale_t previous_;
};

}  // namespace

void log(const char* format, ...) {
    std::string line;
    {
        CLocaleScope locale;
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        if (length > 0) {
            line.resize(size_t(length));
            std::vsnprintf(line.data(), line.size() + 1, format, args);
        }
        va_end(args);
    }
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(LogSink newSink) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(newSink);
}

}  // namespace mokt
