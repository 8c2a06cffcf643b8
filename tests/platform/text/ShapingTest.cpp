// Shaping: Arabic letters join, right-to-left text is ordered with its digits and Latin words,
// and glyphs a font lacks come from the fallback fonts.

#include <gtest/gtest.h>

#include <map>

#include "platform/text/FontFixture.h"
#include "platform/text/TextLayout.h"

namespace mokt {
namespace {

using ShapingTest = test::FontFixture;

// The left edge of the first glyph that shows each character, in display order.
std::map<uint32_t, float> xOfClusters(const ShapedText& shaped) {
    std::map<uint32_t, float> x;
    float pen = 0;
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        x.try_emplace(glyph.cluster, pen);
        pen += glyph.advance;
    }
    return x;
}

TEST_F(ShapingTest, ArabicLettersTakeJoinedFormsAndReadFromTheRight) {
    for (const char* file : {test::kKacstPen, test::kMashq}) {
        SCOPED_TRACE(file);
        const std::vector<FontFace*> chain{face(file)};
        ASSERT_TRUE(chain[0]);
        const std::u32string word = U"بيت";  // beh, yeh, teh: initial, medial, final forms
        auto joined = shapeText(word, chain);
        ASSERT_TRUE(joined);
        EXPECT_TRUE(joined->rightToLeft);
        ASSERT_EQ(joined->glyphs.size(), 3u);
        // Display order is left to right: the first letter is the rightmost glyph.
        EXPECT_EQ(joined->glyphs[0].cluster, 2u);
        EXPECT_EQ(joined->glyphs[2].cluster, 0u);
        for (const ShapedGlyph& glyph : joined->glyphs) {
            auto isolated = shapeText(word.substr(glyph.cluster, 1), chain);
            ASSERT_TRUE(isolated);
            ASSERT_EQ(isolated->glyphs.size(), 1u);
            EXPECT_NE(glyph.index, 0u);
            EXPECT_NE(glyph.index, isolated->glyphs[0].index) << "letter " << glyph.cluster;
        }
        // A letter that never joins forward (alef) leaves the next one in its isolated form.
        auto broken = shapeText(U"اب", chain);
        auto beh = shapeText(U"ب", chain);
        ASSERT_TRUE(broken && beh);
        EXPECT_EQ(broken->glyphs[0].index, beh->glyphs[0].index);
    }
}

TEST_F(ShapingTest, DigitsAndLatinWordsKeepTheirOrderInsideRightToLeftText) {
    const std::vector<FontFace*> chain{face(test::kKacstPen), face(test::kBiolinum)};
    // "عمري 12 سنة و abc": from the right, the Arabic words, 12, then abc at the far left.
    const std::u32string text = U"عمري 12 سنة و abc";
    auto shaped = shapeText(text, chain);
    ASSERT_TRUE(shaped);
    EXPECT_TRUE(shaped->rightToLeft);
    auto x = xOfClusters(*shaped);
    const size_t one = text.find(U'1'), two = text.find(U'2'), seen = text.find(U'س'),
                 wa = text.find(U'و'), a = text.find(U'a');
    EXPECT_LT(x[a], x[a + 1]);
    EXPECT_LT(x[a + 2], x[wa]);
    EXPECT_LT(x[wa], x[seen]);
    EXPECT_LT(x[seen], x[one]);
    EXPECT_LT(x[one], x[two]);
    EXPECT_LT(x[two], x[0]);

    // Left-to-right text with an Arabic word inside: the word still reads from the right.
    const std::u32string mixed = U"Say مرحبا now";
    auto ltr = shapeText(mixed, chain);
    ASSERT_TRUE(ltr);
    EXPECT_FALSE(ltr->rightToLeft);
    auto mx = xOfClusters(*ltr);
    const size_t meem = mixed.find(U'م'), alef = mixed.find(U'ا'), n = mixed.find(U'n');
    EXPECT_LT(mx[0], mx[alef]);
    EXPECT_LT(mx[alef], mx[meem]);
    EXPECT_LT(mx[meem], mx[n]);
}

TEST_F(ShapingTest, GlyphsTheFontLacksComeFromTheFallbackFonts) {
    FontFace* kacst = face(test::kKacstPen);
    FontFace* biolinum = face(test::kBiolinum);
    ASSERT_TRUE(kacst && biolinum);
    ASSERT_FALSE(kacst->hasGlyph('A'));
    ASSERT_FALSE(kacst->hasGlyph('1'));

    auto alone = shapeText(U"Book 3", {kacst});
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->glyphs[0].index, 0u) << "without a fallback the font shows missing glyphs";

    const std::u32string text = U"كتاب Book 3, قصة.";
    auto shaped = shapeText(text, {kacst, biolinum});
    ASSERT_TRUE(shaped);
    for (const ShapedGlyph& glyph : shaped->glyphs) {
        EXPECT_NE(glyph.index, 0u) << "character " << glyph.cluster;
        const char32_t c = text[glyph.cluster];
        const bool latin = (c >= 'A' && c <= 'z') || (c >= '0' && c <= '9');
        if (latin) {
            EXPECT_EQ(glyph.face, biolinum) << "character " << glyph.cluster;
        } else if (c >= 0x600 && c <= 0x6FF) {
            EXPECT_EQ(glyph.face, kacst) << "character " << glyph.cluster;
        }
    }
    // Spaces and punctuation go with their neighbours: the comma after "3" and the space
    // inside "Book 3" are Latin; the space after the first Arabic word and the full stop
    // after the last are Arabic, as KacstPen has both.
    const auto runs = fontRunsFor(text, {kacst, biolinum});
    EXPECT_EQ(runs[text.find(U',')], 1u);
    EXPECT_EQ(runs[text.find(U" 3")], 1u);
    EXPECT_EQ(runs[4], 0u);
    EXPECT_EQ(runs[text.size() - 1], kacst->hasGlyph('.') ? 0u : 1u);
}

TEST_F(ShapingTest, FallbackChainSkipsFontsThatCannotBeLoaded) {
    FontCache::shared().setFallbackFonts({"NoSuchFallback.ttf", test::kBiolinum});
    const auto chain = FontCache::shared().chain(test::kKacstPen, 20);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1]->file(), test::kBiolinum);
    FontCache::shared().chain(test::kKacstPen, 30);
    ASSERT_EQ(logLines.size(), 1u) << "a missing fallback is reported once";
    EXPECT_NE(logLines[0].find("NoSuchFallback.ttf: not found"), std::string::npos);
    EXPECT_TRUE(FontCache::shared().chain("NoSuchFont.ttf", 20).empty());
}

TEST_F(ShapingTest, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9"), U"aé");
    EXPECT_EQ(decodeUtf8("\xD8\xA8\xD9\x8A"), U"بي");
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD");          // cut short
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD");      // overlong
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");  // a surrogate
    EXPECT_EQ(decodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
}

}  // namespace
}  // namespace mokt
