// Property lists: what the book's data files hold, and what a damaged one gives.

#include <gtest/gtest.h>

#include "platform/files/PropertyList.h"

namespace mokt {
namespace {

// Runs property list text through parsePropertyList and formatPropertyList in memory, with no
// files and no state shared between the tests. Most checks go in a circle: a value is written,
// read back and compared with the original, so the layout of the XML is free to differ. Parsing
// gives an empty result for damaged text and, if the caller passes a string, puts the reason
// there.
TEST(PropertyListTest, ReadsNestedValuesAndWritesThemBack) {
    const auto value = parsePropertyList(R"(<?xml version="1.0"?>
        <plist version="1.0"><dict>
          <key>Scenes</key><array><string>Intro</string><string>E01Scene01</string></array>
          <key>FontSize</key><dict><key>Bubble</key><integer>14</integer></dict>
          <key>Ratio</key><real>1.5</real>
          <key>On</key><true/>
        </dict></plist>)");
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["Scenes"][1].asString(), "E01Scene01");
    EXPECT_EQ((*value)["FontSize"]["Bubble"].asInt(), 14);
    EXPECT_DOUBLE_EQ((*value)["Ratio"].asDouble(), 1.5);
    EXPECT_TRUE((*value)["On"].asBool());
    EXPECT_TRUE((*value)["Missing"]["Deeper"][3].isNull());
    EXPECT_EQ(parsePropertyList(formatPropertyList(*value)), value);
}

TEST(PropertyListTest, WrittenTextReadsBackAsItWas) {
    // Texts that XML handling easily changes: blanks that a reader may drop, carriage returns that
    // XML line-end rules turn into line feeds unless written as references, markup characters, and
    // multi-byte UTF-8.
    const char* texts[] = {
        "",
        "   ",
        "\t",
        "a\rb",
        "a\r\nb",
        "line\nline",
        "<tag> & </tag> ]]>",
        "\"quoted\" 'single'",
        "\x7f \xef\xbf\xbd \xf0\x9f\xa6\x8a",
        "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9",
    };
    for (const char* text : texts) {
        // Each text stands in three places: as a key, as that key's value and as an array element.
        const Value value(ValueMap{{text, Value(text)}, {"list", Value(ValueArray{Value(text)})}});
        const std::string xml = formatPropertyList(value);
        std::string reason;
        EXPECT_EQ(parsePropertyList(xml, &reason), value) << xml << reason;
    }
    // The integer is -(2^53 + 1), which a double cannot hold: passing through one would give
    // -9007199254740992. 0.1 comes back equal only if enough digits are written.
    const Value numbers(ValueArray{Value(int64_t(-9007199254740993)), Value(0.1), Value(1e300),
                                   Value(-0.0), Value(true), Value(false)});
    EXPECT_EQ(parsePropertyList(formatPropertyList(numbers)), numbers);
}

// A reader of XML 1.0 refuses a file that holds U+0000, the other control characters, U+FFFE
// or U+FFFF, even as character references, and some cut the text there: the writer leaves them
// out, with the bytes that encode no character, wherever the text stands.
TEST(PropertyListTest, CharactersXmlCannotHoldAreLeftOut) {
    using namespace std::string_literals;
    // The text is a std::string with the s suffix because it can hold a zero byte, where a plain C
    // string would end. "after" is a literal of its own, or its first letters would be read as
    // part of the hex escape before it. Written and read differ only for the carriage return,
    // which goes out as a reference.
    const struct {
        std::string text;
        const char* written;
        const char* read;
    } cases[] = {
        {"before\0\x01\xef\xbf\xbe"s + "after", "beforeafter", "beforeafter"},
        {"\x08\x0b\x0c\x1f|\xef\xbf\xbf", "|", "|"},
        {"a\rb", "a&#13;b", "a\rb"},
        {"\xed\xa0\x80 surrogate", " surrogate", " surrogate"},
        {"\xc0\xaf overlong", " overlong", " overlong"},
        {"\x80 stray, cut \xe2\x82", " stray, cut ", " stray, cut "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string xml = formatPropertyList(Value(ValueMap{{c.text, Value(c.text)}}));
        // The shared middle of both elements: "|" gives ">|</", which becomes "<key>|</key>" and
        // "<string>|</string>". Searching the XML itself shows that the writer dropped the
        // characters, not the reader.
        const std::string element = std::string(">") + c.written + "</";
        EXPECT_NE(xml.find("<key" + element + "key>"), std::string::npos) << xml;
        EXPECT_NE(xml.find("<string" + element + "string>"), std::string::npos) << xml;
        const auto back = parsePropertyList(xml);
        ASSERT_TRUE(back);
        EXPECT_EQ((*back)[c.read].asString(), c.read);
    }
}

TEST(PropertyListTest, DamagedTextGivesNothingAndAReason) {
    const struct {
        const char* text;
        // A fragment to be found in the message, so the words around it may change.
        const char* reason;
    } cases[] = {
        {"<plist><dict><key>a</key><integer>1</integer>", "not XML"},
        {"<plist><dict><key>a</key></dict></plist>", "has no value"},
        {"<plist><dict><string>a</string></dict></plist>", "expected <key>"},
        {"<plist><integer>12x</integer></plist>", "bad integer"},
        {"<plist><widget/></plist>", "unknown element"},
        {"", "not XML"},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_FALSE(parsePropertyList(c.text, &reason)) << c.text;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << ": " << reason;
    }
    std::string deep;
    // The call must come back with a failure even at this depth, where unbounded recursion could
    // use up the stack.
    for (int i = 0; i < 10000; ++i) {
        deep += "<array>";
    }
    std::string reason;
    EXPECT_FALSE(parsePropertyList("<plist>" + deep + "</plist>", &reason));
}

}  // namespace
}  // namespace mokt
