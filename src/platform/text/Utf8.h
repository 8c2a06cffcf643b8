#pragma once
// Reading UTF-8 one character at a time, for the places that turn text into something else
// (UTF-16 for the host, characters for layout, escaped XML) and must each decide what becomes
// of bytes that encode no character.

#include <cstddef>
#include <string_view>

namespace mokt {

struct Utf8Char {
    char32_t code = 0;  // the character; 0 when the bytes are not valid
    // The bytes taken: the whole sequence when valid; otherwise the lead byte and the
    // continuation bytes that follow it, up to the length the lead announces (a byte that is
    // no lead at all is taken alone).
    size_t length = 0;
    // False for a stray or missing continuation byte, an overlong form, a surrogate or a
    // value past U+10FFFF.
    bool valid = false;
};

// The character at the front of the text, which must not be empty.
Utf8Char readUtf8(std::string_view text);

}  // namespace mokt
