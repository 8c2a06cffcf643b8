// Text crosses to the host as UTF-16: characters beyond the basic plane become surrogate pairs
// and come back whole; broken input becomes U+FFFD instead of garbage.

#include <gtest/gtest.h>

#include "platform/jni/Jni.h"

namespace mokt::jni {
namespace {

TEST(JniText, RoundTripsEveryPlane) {
    const std::string samples[] = {"",
                                   "Paper_tear01",
                                   "\u0645\u0631\u062d\u0628\u0627",
                                   "caf\u00e9 \u20ac",
                                   "\U0001F600 smile \U0001F98A",
                                   "\U0010FFFF"};
    for (const std::string& text : samples) {
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    }
    EXPECT_EQ(utf8ToUtf16("\U0001F600"), (std::u16string{0xD83D, 0xDE00}));
}

TEST(JniText, ReplacesBrokenInput) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},                    // not a lead byte
        {"\xe2\x82", u"\uFFFD"},          // cut short
        {"\xc0\xaf", u"\uFFFD"},          // overlong
        {"\xed\xa0\x80x", u"\uFFFDx"},    // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDE00}), "\uFFFD");
}

}  // namespace
}  // namespace mokt::jni
