#pragma once
// The body of every fuzz target: one reader of tests/support/FileReaders.h, fed each input, with
// the library's log kept quiet so that the fuzzer's own output stays readable.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "support/FileReaders.h"

namespace mokt::test {

// Feeds `bytes` to the reader called `name`, set up on the first call.
inline void feedFuzzInput(const char* name, std::string_view bytes) {
    static const FileReader* reader = [name] {
        setLogSink([](std::string_view) {});
        prepareFileReaders();
        return fileReader(name);
    }();
    reader->feed(bytes);
}

}  // namespace mokt::test

#define MOKT_FUZZ_READER(NAME)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                   \
        mokt::test::feedFuzzInput(NAME,                                                         \
                                  std::string_view(reinterpret_cast<const char*>(data), size)); \
        return 0;                                                                               \
    }
