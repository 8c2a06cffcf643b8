// One character from the front of a UTF-8 text: what it is, how many bytes it took, and
// whether they were a character at all. The callers rely on the length of a broken sequence
// to skip it as one.

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace mokt {
namespace {

TEST(Utf8, ReadsOneCharacterAndSaysWhatItTook) {
    struct Case {
        std::string_view bytes;
        char32_t code;
        size_t length;
        bool valid;
    };
    const Case cases[] = {
        {"a\xC3\xA9", 'a', 1, true},
        {"\xC3\xA9z", 0xE9, 2, true},
        {"\xD8\xA8", 0x628, 2, true},
        {"\xE2\x82\xAC", 0x20AC, 3, true},
        {"\xEF\xBF\xBF", 0xFFFF, 3, true},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"\xFF"
         "b",
         0, 1, false},               // no lead byte at all
        {"\x80\x80", 0, 1, false},   // a stray continuation
        {"\xE2\x82", 0, 2, false},   // cut short by the end
        {"\xE2\x82x", 0, 2, false},  // cut short by a character
        {"\xF0"
         "abc",
         0, 1, false},                      // no continuation at all
        {"\xC0\xAF", 0, 2, false},          // overlong
        {"\xE0\x80\xAF", 0, 3, false},      // overlong
        {"\xED\xA0\x80x", 0, 3, false},     // an encoded surrogate
        {"\xF4\x90\x80\x80", 0, 4, false},  // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 0, 4, false},  // a lead that only makes values beyond it
    };
    for (const Case& c : cases) {
        const Utf8Char one = readUtf8(c.bytes);
        EXPECT_EQ(one.code, c.code) << c.bytes;
        EXPECT_EQ(one.length, c.length) << c.bytes;
        EXPECT_EQ(one.valid, c.valid) << c.bytes;
    }
}

}  // namespace
}  // namespace mokt
