#pragma once
// The body of every fuzz target: one reader of tests/support/FileReaders.h, fed each input, with
// the library's log kept quiet so that the fuzzer's own output stays readable.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"
#include "support/FileReaders.h"

#define MOKT_FUZZ_READER(NAME)                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {      \
        static const mokt::test::FileReader* reader = [] {                         \
            mokt::setLogSink([](std::string_view) {});                             \
            mokt::test::prepareFileReaders();                                      \
            return mokt::test::fileReader(NAME);                                   \
        }();                                                                       \
        reader->feed(std::string_view(reinterpret_cast<const char*>(data), size)); \
        return 0;                                                                  \
    }
