// The encodings of a TMX layer's tiles: comma-separated numbers, or base64 of little-endian
// 32-bit GIDs, raw or compressed with zlib or gzip. Every decoder stops at the count the
// layer declares, so a file cannot make it allocate more than the layer needs.

#include <zlib.h>

#include <climits>
#include <string>

#include "platform/tilemap/TMXMapInfo.h"

namespace mokt {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Maps one character to its 6-bit value, 0 to 63: 'A' gives 0, 'a' gives 26, '0' gives 52.
// Anything else gives -1; blanks and '=' never get here because the caller takes them out first.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Blanks between the digits are allowed; padding only at the end.
bool decodeBase64(std::string_view text, std::string& bytes, std::string& reason) {
    bytes.clear();
    // An upper bound on the output, so appending never reallocates: 7 digits reserve 7 / 4 * 3 + 3
    // = 6 bytes and yield 5.
    bytes.reserve(text.size() / 4 * 3 + 3);
    uint32_t group = 0;
    int digits = 0;
    int padding = 0;
    for (const char c : text) {
        if (isBlank(c)) {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        const int digit = base64Digit(c);
        // Once a '=' has been seen only blanks and more '=' may follow, so a digit after padding
        // is refused just like a foreign character.
        if (digit < 0 || padding > 0) {
            reason = "bad base64";
            return false;
        }
        group = group << 6 | uint32_t(digit);
        // Four digits make 24 bits, sent out as three bytes from the top; each cast to char keeps
        // just the low 8 bits of the shifted value.
        if (++digits == 4) {
            bytes += char(group >> 16);
            bytes += char(group >> 8);
            bytes += char(group);
            group = 0;
            digits = 0;
        }
    }
    // What is left of the last group: 2 digits give 1 byte, 3 give 2.
    if (digits == 1 || padding > 2 || (padding > 0 && digits + padding != 4)) {
        reason = "bad base64";
        return false;
    }
    // Two digits hold 12 bits, of which the low 4 are filler: "TQ" is 19 and 16, so group is 1232
    // and 1232 >> 4 is 77, 'M'. Three digits hold 18 bits with 2 of filler. The filler bits are
    // dropped unchecked.
    if (digits == 2) {
        bytes += char(group >> 4);
    } else if (digits == 3) {
        bytes += char(group >> 10);
        bytes += char(group >> 2);
    }
    return true;
}

// Inflates into exactly `size` bytes; more or less output than that is an error.
bool inflateExactly(const std::string& input, bool gzip, size_t size, std::string& output,
                    std::string& reason) {
    // Zeroed fields make zlib use its default allocators and start with no input.
    z_stream stream{};
    // 15 is the largest window, so streams written with any smaller one also inflate. Adding 16
    // makes zlib expect a gzip header and trailer in place of the zlib ones.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        reason = "cannot start zlib";
        return false;
    }
    // One byte more than wanted, to tell a stream that holds too much.
    output.assign(size + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    // Input and output are both complete buffers, so one call with Z_FINISH does it all; anything
    // but Z_STREAM_END means failure here.
    const int result = inflate(&stream, Z_FINISH);
    // The count and the message are taken before inflateEnd releases the stream's state, which
    // happens on success and failure alike.
    const size_t produced = stream.total_out;
    const std::string message = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    const char* kind = gzip ? "gzip" : "zlib";
    if (result == Z_STREAM_END) {
        // The stream ended properly but may still be too short, or longer by the one spare byte.
        if (produced != size) {
            reason = "layer data holds " + std::to_string(produced / 4) + " tiles, not " +
                     std::to_string(size / 4);
            return false;
        }
        output.resize(size);
        return true;
    }
    // Tested before Z_BUF_ERROR, because a stream that is too long also stops with that code once
    // the output is full. Only when the spare byte was not reached does the code mean that input
    // ran out.
    if (produced > size) {
        reason = "layer data holds more than " + std::to_string(size / 4) + " tiles";
    } else if (result == Z_BUF_ERROR) {
        reason = std::string("truncated ") + kind + " data";
    } else {
        reason = std::string("bad ") + kind + " data" + (message.empty() ? "" : ": " + message);
    }
    return false;
}

}  // namespace

// Alternates between a number and a comma, with blanks allowed around both. A comma after the last
// number is accepted, an empty field such as "1,,2" is not. Empty text passes only for a count of
// 0.
bool decodeTMXCsv(std::string_view text, size_t count, std::vector<uint32_t>& tiles,
                  std::string& reason) {
    tiles.clear();
    tiles.reserve(count);
    size_t i = 0;
    while (true) {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        uint64_t value = 0;
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + uint64_t(text[i] - '0');
            // Checked after each digit, so value is at most UINT32_MAX before the next
            // multiplication and the 64-bit sum cannot wrap, however long the number. The full
            // 32-bit range is needed because flip bits sit at the top: 2147483649 is tile 1
            // flipped horizontally.
            if (value > UINT32_MAX) {
                reason = "bad CSV: number out of range";
                return false;
            }
            ++i;
        }
        // No digit was read, as with a sign, a letter or a second comma.
        if (i == start) {
            reason = std::string("bad CSV: unexpected '") + text[i] + "'";
            return false;
        }
        // Refuses the surplus number before storing it, so the vector never outgrows its
        // reservation.
        if (tiles.size() == count) {
            reason = "layer data holds more than " + std::to_string(count) + " tiles";
            return false;
        }
        tiles.push_back(uint32_t(value));
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        if (i < text.size()) {
            if (text[i] != ',') {
                reason = std::string("bad CSV: unexpected '") + text[i] + "'";
                return false;
            }
            ++i;
        }
    }
    if (tiles.size() != count) {
        reason = "layer data holds " + std::to_string(tiles.size()) + " tiles, not " +
                 std::to_string(count);
        return false;
    }
    return true;
}

// An empty compression means raw bytes. Whichever way is taken, bytes holds exactly count * 4
// bytes when the final loop starts, and that loop relies on it for its reads.
bool decodeTMXBase64(std::string_view text, std::string_view compression, size_t count,
                     std::vector<uint32_t>& tiles, std::string& reason) {
    tiles.clear();
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        reason = "unsupported compression \"" + std::string(compression) + "\"";
        return false;
    }
    // The text alone bounds what base64 can give, so a short text cannot claim a large layer.
    std::string bytes;
    if (!decodeBase64(text, bytes, reason)) {
        return false;
    }
    const size_t size = count * 4;
    if (!compression.empty()) {
        std::string inflated;
        if (!inflateExactly(bytes, compression == "gzip", size, inflated, reason)) {
            return false;
        }
        bytes = std::move(inflated);
    } else if (bytes.size() != size) {
        reason = "layer data holds " + std::to_string(bytes.size() / 4) + " tiles, not " +
                 std::to_string(count);
        // The division above rounds down, so a length that is no whole number of tiles is spelled
        // out: 10 bytes for 3 tiles read "2 tiles, not 3 (10 bytes)".
        if (bytes.size() % 4 != 0) {
            reason += " (" + std::to_string(bytes.size()) + " bytes)";
        }
        return false;
    }
    tiles.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Read as unsigned char, since a plain char may be signed and would spread its sign over
        // the higher bits. Assembling by shifts gives the same GID on any byte order: 01 00 00 80
        // becomes 0x80000001.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
        tiles[i] =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return true;
}

}  // namespace mokt
