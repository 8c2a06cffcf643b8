// The png reader under the fuzzer. Each chunk's CRC is made right before the bytes are fed: a
// mutation would otherwise almost always end at the first checksum, and never reach the decoder.
// A case this target finds is kept with its CRCs made (tests/fuzz/fix_png_crcs.py), as the reader
// saw it.

#include <zlib.h>

#include <string>

#include "fuzz/FuzzMain.h"

namespace {

uint32_t bigEndian(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// Walks the chunks after the 8-byte signature (length, type, data, CRC) and writes each CRC
// over the type and data; a chunk that runs past the end is left as it is.
void makeChunkCrcs(std::string& bytes) {
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const size_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) {
            return;
        }
        const auto* covered = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        const uint32_t crc = uint32_t(crc32(0, covered, uInt(length + 4)));
        char* out = bytes.data() + at + 8 + length;
        for (int i = 0; i < 4; ++i) {
            out[i] = char(crc >> (24 - 8 * i));
        }
        at += length + 12;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    makeChunkCrcs(bytes);
    mokt::test::feedFuzzInput("png", bytes);
    return 0;
}
