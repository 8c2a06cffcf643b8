#include "story/texts/FillWord.h"

#include <gtest/gtest.h>

namespace mokt {
namespace {

TEST(FillWordTest, OnlyPlainTextPlacesAreFilled) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"Episode %s: %s", {"3", "The Flood"}, "Episode 3: The Flood"},
        // Other conversions stay as written and are never given a value.
        {"Story %s: %s %d %n", {"1", "The camp"}, "Story 1: The camp %d %n"},
        // A value is not read as a pattern in its turn.
        {"%d%% %s %s", {"a%s", "b"}, "%d%% a%s b"},
        // Places past the values take nothing.
        {"%s %s %s", {"a"}, "a  "},
        {"100%", {}, "100%"},
        {"%", {"a"}, "%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillWord(c.pattern, c.values), c.filled) << c.pattern;
    }
}

}  // namespace
}  // namespace mokt
