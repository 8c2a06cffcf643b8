/*
 * Decodes one sequence by taking the length and the smallest permitted code from the lead byte,
 * then gathering six bits from each continuation byte.
 */
#include "platform/text/Utf8.h"

namespace mokt {

Utf8Char readUtf8(std::string_view text) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return {0, 1, false};
    }
    size_t taken = 1;
    for (; taken < length && taken < text.size() && (byte(taken) & 0xC0) == 0x80; ++taken) {
        code = (code << 6) | (byte(taken) & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and is refused with both
    // bytes taken. A sequence cut short reports the bytes read so far.
    if (taken < length || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        return {0, taken, false};
    }
    return {code, length, true};
}

}  // namespace mokt
