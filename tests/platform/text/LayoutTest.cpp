// Line layout: wrapping at word boundaries of the logical text, explicit newlines, and the
// place of each line in its box.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/FontFixture.h"
#include "platform/text/TextLayout.h"

namespace mokt {
namespace {

// Texts are laid out by layoutText and the resulting lines, glyphs and sizes are compared with
// widths measured separately by shapeText. Both go through the same font chain at the same pixel
// size, so a line's width and a measured word can be compared directly. The fallback font is set
// in the shared FontCache before each test, because KacstPen has no Latin letters. Line starts and
// ends are indices into the decoded text kept in the layout, not into the UTF-8 bytes.
class LayoutTest : public test::FontFixture {
protected:
    LayoutTest() { FontCache::shared().setFallbackFonts({test::kBiolinum}); }

    // A failed layout is recorded as a test failure and comes back empty, so callers check the
    // number of lines before they index them. A zero side of the box leaves that side free.
    TextLayout lay(std::string_view text, const char* font, Size box = {},
                   TextAlignment alignment = TextAlignment::Left,
                   VerticalTextAlignment vertical = VerticalTextAlignment::Top) {
        auto layout = layoutText(text, {font, kPixels, box, alignment, vertical});
        EXPECT_TRUE(layout);
        return layout ? *layout : TextLayout{};
    }
    // The piece is shaped by itself on one line with no wrapping, which makes it an independent
    // measure. It gives 0 when shaping fails.
    float widthOf(std::u32string_view text, const char* font) {
        auto shaped = shapeText(text, FontCache::shared().chain(font, kPixels));
        return shaped ? shaped->width : 0;
    }

    static constexpr float kPixels = 20;
};

// Each line starts and ends at word boundaries, fits, and the next line's first word would
// not have fitted on it.
void expectGreedyWordWrap(const TextLayout& layout, float width,
                          const std::function<float(std::u32string_view)>& widthOf) {
    const std::u32string& text = layout.text;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LayoutLine& line = layout.lines[i];
        SCOPED_TRACE(testing::Message() << "width " << width << ", line " << i);
        // The space at a wrap belongs to neither line: "one two" cut in two gives 0 to 3 and 4 to
        // 7, with the space at index 3. This holds for texts with single spaces and no newlines,
        // such as the ones passed in.
        EXPECT_TRUE(line.start == 0 || text[line.start - 1] == ' ');
        EXPECT_TRUE(line.end == text.size() || text[line.end] == ' ');
        EXPECT_LE(line.width, width + 0.5f);
        if (i + 1 < layout.lines.size()) {
            const LayoutLine& next = layout.lines[i + 1];
            // The next line's first word runs to the following space, or to the end of the text
            // when it is the last word.
            size_t wordEnd = text.find(U' ', next.start);
            if (wordEnd == std::u32string::npos) {
                wordEnd = text.size();
            }
            // Fitting alone would let a layout with one word on each line pass. Here the line, the
            // space and the next word together must exceed the width: with 100 pixels and "one
            // two" before "three", "one two three" has to measure more than 99.5.
            EXPECT_GT(widthOf(std::u32string_view(text).substr(line.start, wordEnd - line.start)),
                      width - 0.5f);
        }
    }
}

TEST_F(LayoutTest, WrapsAtWordBoundariesAndNeverSplitsAWordThatFits) {
    const struct {
        const char* font;
        const char* text;
    } cases[] = {
        {test::kBiolinum, "Once upon a time a shepherd boy watched his flock under the stars"},
        {test::kKacstPen, "كان يا ما كان في قديم الزمان راع صغير يرعى غنمه تحت النجوم"},
        {test::kKacstPen, "The scene font has no Latin letters, yet 12 sheep graze here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u32string text = decodeUtf8(c.text);
        float widest = 0;
        // This finds the widest single word. After the last word, start becomes one more than the
        // text size, which ends the loop.
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find(U' ', start);
            end = end == std::u32string::npos ? text.size() : end;
            widest = std::max(
                widest, widthOf(std::u32string_view(text).substr(start, end - start), c.font));
            start = end + 1;
        }
        const float whole = widthOf(text, c.font);
        // Starting at the widest word, rounded up, means no word has to be cut. Steps of 17 with a
        // limit of 20 past the whole text make the last width at least 3 pixels wider than it, so
        // the one-line case is reached too.
        for (float width = std::ceil(widest); width < whole + 20; width += 17) {
            const TextLayout layout = lay(c.text, c.font, {width, 0});
            ASSERT_FALSE(layout.lines.empty());
            expectGreedyWordWrap(layout, width,
                                 [&](std::u32string_view s) { return widthOf(s, c.font); });
            // The box width is reported as asked, even when every line is shorter.
            EXPECT_EQ(layout.size.width, width);
            // One line is expected exactly when the whole text fits, so wrapping too early fails
            // as well as wrapping too late.
            EXPECT_EQ(layout.lines.size() == 1, width >= whole);
        }
    }
}

TEST_F(LayoutTest, AWordWiderThanTheLineIsCutAndKeepsEveryCharacter) {
    const TextLayout layout = lay("Antidisestablishmentarianism is long", test::kBiolinum, {60, 0});
    ASSERT_GT(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines.front().start, 0u);
    EXPECT_EQ(layout.lines.back().end, layout.text.size());
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LayoutLine& line = layout.lines[i];
        EXPECT_LE(line.width, 60.5f);
        // Each line has to take at least one character, even where a word is cut, or the layout
        // would make no progress.
        EXPECT_GT(line.end, line.start);
        if (i + 1 < layout.lines.size()) {
            // Nothing is lost between lines but the spaces at a wrap.
            for (size_t k = line.end; k < layout.lines[i + 1].start; ++k) {
                EXPECT_EQ(layout.text[k], U' ');
            }
        }
    }
    // The last word is not cut along with the long one: it stands whole on its own line.
    EXPECT_EQ(layout.text.substr(layout.lines.back().start), U"long");
}

TEST_F(LayoutTest, ExplicitNewlinesStartLines) {
    // A carriage return with a newline is one break, and so is a lone carriage return. A newline
    // at the end opens an empty last line, while an empty text has no lines at all.
    const struct {
        const char* text;
        size_t lines;
    } cases[] = {
        {"", 0},         {"one", 1},        {"one\ntwo", 2}, {"one\r\ntwo", 2},
        {"one\rtwo", 2}, {"one\n\ntwo", 3}, {"one\n", 2},    {"سطر\nline", 2},
    };
    for (const auto& c : cases) {
        const TextLayout layout = lay(c.text, test::kKacstPen);
        EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
        if (c.lines > 1) {
            // Baselines stand on whole pixels: with the first at 17 and a line height of 23.4, the
            // second is at round(40.4) = 40, so the step is 23 and not 23.4.
            EXPECT_FLOAT_EQ(layout.lines[1].baseline - layout.lines[0].baseline,
                            std::round(layout.lines[0].baseline + layout.lineHeight) -
                                layout.lines[0].baseline);
            // Only the steps between lines use the line height; the outer edges are the ascender
            // and descender. Three lines at 23.4 with 17 above and 6 below give 46.8 + 23 = 69.8,
            // give or take the rounding.
            EXPECT_NEAR(layout.size.height,
                        float(c.lines - 1) * layout.lineHeight + layout.ascender + layout.descender,
                        1);
        }
    }
    EXPECT_EQ(lay("", test::kKacstPen).size, (Size{0, 0}));
    EXPECT_EQ(lay("", test::kKacstPen, {100, 40}).size, (Size{100, 40}));
}

TEST_F(LayoutTest, LinesStandInTheBoxByTheirAlignment) {
    const Size box{300, 120};
    const struct {
        const char* text;
        TextAlignment alignment;
        float expectedX;  // as a share of the room left on the line
    } horizontal[] = {
        {"short line", TextAlignment::Left, 0},  {"short line", TextAlignment::Center, 0.5f},
        {"short line", TextAlignment::Right, 1}, {"short line", TextAlignment::Natural, 0},
        {"سطر قصير", TextAlignment::Natural, 1}, {"سطر قصير", TextAlignment::Left, 0},
    };
    for (const auto& c : horizontal) {
        const TextLayout layout = lay(c.text, test::kKacstPen, box, c.alignment);
        ASSERT_EQ(layout.lines.size(), 1u);
        const LayoutLine& line = layout.lines[0];
        EXPECT_NEAR(line.x, (box.width - line.width) * c.expectedX, 1) << c.text;
    }
    const struct {
        VerticalTextAlignment alignment;
        float expectedTop;
    } vertical[] = {
        {VerticalTextAlignment::Top, 0},
        {VerticalTextAlignment::Center, 0.5f},
        {VerticalTextAlignment::Bottom, 1},
    };
    for (const auto& c : vertical) {
        const TextLayout layout =
            lay("two\nlines", test::kBiolinum, box, TextAlignment::Left, c.alignment);
        const float textHeight = layout.lineHeight + layout.ascender + layout.descender;
        // The baseline less the ascender is the top of the text. A text 50 high in the box of 120
        // leaves 70, so its top is at 0, 35 or 70.
        EXPECT_NEAR(layout.lines[0].baseline - layout.ascender,
                    (box.height - textHeight) * c.expectedTop, 1);
    }
}

TEST_F(LayoutTest, ArabicWrapsOnTheLogicalTextAndEachLineReadsFromTheRight) {
    const std::u32string first = U"الراعي";
    const char* text = "الراعي الصغير يرعى غنمه";
    // Two words and 2 spare pixels fit, so the third word has to open the second line.
    const float width = widthOf(U"الراعي الصغير", test::kKacstPen) + 2;
    const TextLayout layout = lay(text, test::kKacstPen, {width, 0}, TextAlignment::Natural);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].start, 0u);
    EXPECT_EQ(layout.text.substr(layout.lines[1].start, 4), U"يرعى");
    for (const LayoutLine& line : layout.lines) {
        EXPECT_TRUE(line.rightToLeft);
        // The right edge of each line meets the right edge of the box, whatever room is left on
        // the left.
        EXPECT_NEAR(line.x + line.width, width, 1);
    }
    // The first word, logically first, ends at the right edge of the first line: the glyph
    // nearest the right edge belongs to it.
    float rightmost = -1;
    for (const LayoutGlyph& glyph : layout.glyphs) {
        // Glyphs are picked by their height on the first baseline, which leaves out the second
        // line.
        if (std::abs(glyph.y - layout.lines[0].baseline) < 0.5f) {
            rightmost = std::max(rightmost, glyph.x);
        }
    }
    const float firstWidth = widthOf(first, test::kKacstPen);
    // If the line ends at 200 and the first word is 45 wide, some glyph has to start to the right
    // of 154.5, within the room of that word.
    EXPECT_GT(rightmost, layout.lines[0].x + layout.lines[0].width - firstWidth - 0.5f);
}

TEST_F(LayoutTest, SizeZeroGivesAnEmptyLayoutAndAMissingFontNone) {
    // Size 0 is a valid request with nothing to show, so there is a layout without lines; a font
    // that cannot be found gives no layout at all.
    auto empty = layoutText("text", {test::kBiolinum, 0});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->lines.empty());
    EXPECT_FALSE(layoutText("text", {"NoSuchFont.ttf", 20}));
}

}  // namespace
}  // namespace mokt
