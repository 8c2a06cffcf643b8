// Labels: sizes in points at the content scale, the wrapping the bubbles ask for, what the
// image holds, and what a missing or damaged font gives.

#include <gtest/gtest.h>
#include <spng.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/text/FontFixture.h"
#include "platform/text/Label.h"
#include "platform/text/TextRaster.h"

namespace mokt {
namespace {

// Labels are created from a font file, a point size and an optional box, then judged by their
// content size, line count, layout and the alpha of the RGBA image. Every test starts with
// Biolinum as the fallback in the shared FontCache, so fonts without Latin letters can still show
// them. The content scale and the search paths are shared state too, so a test that needs a scale
// sets it before it creates the label. Points are compared with points, and ink bounds, which are
// in pixels, with image sizes. Refused labels are checked through the recorded log lines.
class LabelTest : public test::FontFixture {
protected:
    LabelTest() { FontCache::shared().setFallbackFonts({test::kBiolinum}); }
};

// Columns and rows of the image that hold ink.
Rect inkBounds(const Image& image) {
    // The minimums start past the image and the maximums at -1, so the first inked pixel replaces
    // all four, and a maxX still at -1 afterwards means there was no ink.
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Offset 3 of each four-byte pixel is alpha: in an image 10 wide, pixel (2, 1) has it
            // at (10 + 2) * 4 + 3 = 51. The threshold of 64 leaves out the faint edge of
            // antialiased glyphs.
            if (image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3] > 64) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    }
    // A blank image gives a default Rect, and the empty-string check below relies on its width
    // being 0.
    if (maxX < 0) {
        return {};
    }
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide. maxX() is then one
    // past the last column and may equal the image width.
    return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

TEST_F(LabelTest, SizesAreInPointsAndPixelsFollowTheContentScale) {
    Label* one = Label::create("Shepherd", test::kBiolinum, 16);
    ASSERT_TRUE(one);
    // The scale changes between the two labels, so the first keeps what it measured before. The
    // same 16 points may differ by up to a point, as glyphs are measured at another pixel size.
    Director::shared().setContentScaleFactor(2);
    Label* two = Label::create("Shepherd", test::kBiolinum, 16);
    ASSERT_TRUE(two);
    EXPECT_NEAR(two->contentSize().width, one->contentSize().width, 1);
    EXPECT_NEAR(two->contentSize().height, one->contentSize().height, 1);
    // The image has to match the point size exactly: 60.5 points wide means 121 pixels.
    EXPECT_EQ(two->image().width, int(two->contentSize().width * 2));
    EXPECT_EQ(two->image().height, int(two->contentSize().height * 2));
    EXPECT_EQ(two->anchorPoint(), (Point{0.5f, 0.5f}));
    const Rect ink = inkBounds(two->image());
    // Text drawn at the old scale into the doubled image would fill only about half of it, which
    // this bound catches.
    EXPECT_GT(ink.size.width, two->image().width * 0.8f);
    EXPECT_LE(ink.maxX(), two->image().width);
}

TEST_F(LabelTest, ALongTextGivenAWidthWrapsAtExactlyThatWidth) {
    // The story bubble: a label wider than 300 points gets dimensions (300, 0).
    Director::shared().setContentScaleFactor(2);
    const char* text =
        "كان الراعي الصغير يرعى غنمه في المرعى الأخضر حين رأى نجمة تلمع فوق الجبل البعيد";
    Label* label = Label::create(text, test::kKacstPen, 14);
    ASSERT_TRUE(label);
    const Size natural = label->contentSize();
    // If the text fitted in 300 points or already had several lines, the wrapping checks below
    // would prove nothing.
    ASSERT_GT(natural.width, 300);
    ASSERT_EQ(label->lineCount(), 1u);
    // A height of 0 leaves the height free, so it grows with the lines. The natural size was
    // copied before this call to have something to compare with.
    label->setDimensions({300, 0});
    EXPECT_EQ(label->contentSize().width, 300);
    EXPECT_GT(label->lineCount(), 1u);
    EXPECT_GT(label->contentSize().height, natural.height * 1.5f);
    EXPECT_EQ(label->image().width, 600);
    // Layout widths are in pixels: 300 points at scale 2 are 600, with half a pixel allowed for
    // rounding.
    for (const LayoutLine& line : label->layout().lines) {
        EXPECT_LE(line.width, 600.5f);
    }
    // Text that fits still takes the whole width asked for, and the label does not shrink to the
    // word.
    Label* shortOne = Label::create("قصة", test::kKacstPen, 14, Size{300, 0});
    ASSERT_TRUE(shortOne);
    EXPECT_EQ(shortOne->contentSize().width, 300);
    EXPECT_EQ(shortOne->lineCount(), 1u);
}

TEST_F(LabelTest, StringFontAndBoxChangesLayTheTextOutAgain) {
    Label* label = Label::create("AAAAAAA", test::kMashq, 20, Size{200, 50});
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), (Size{200, 50}));
    const Rect centred = inkBounds(label->image());
    // The middle of a 200 x 50 box is (100, 25). The ink is in pixels, so these numbers hold at a
    // content scale of 1. The vertical tolerance is wider because the middle of the capitals is
    // not the middle of the line.
    EXPECT_NEAR(centred.midX(), 100, 3);
    EXPECT_NEAR(centred.midY(), 25, 8);

    // An empty string has no lines and no ink, yet the fixed box keeps its size.
    label->setString("");
    EXPECT_EQ(label->lineCount(), 0u);
    EXPECT_EQ(inkBounds(label->image()).size.width, 0);
    EXPECT_EQ(label->contentSize(), (Size{200, 50}));

    label->setString("Episode");
    label->setVerticalAlignment(VerticalTextAlignment::Top);
    // Rows count from the top, so a smaller midY means the text moved up.
    EXPECT_LT(inkBounds(label->image()).midY(), centred.midY());
    const float width = inkBounds(label->image()).size.width;
    label->setFontSize(13);
    EXPECT_LT(inkBounds(label->image()).size.width, width);

    // A free width with a fixed height: the text's own width, centred in the height.
    label->setDimensions({0, 60});
    // The Top alignment set above outlives the changes of string, size and box, so it has to be
    // put back before the text can be expected around row 30.
    label->setVerticalAlignment(VerticalTextAlignment::Center);
    EXPECT_EQ(label->contentSize().height, 60);
    EXPECT_LT(label->contentSize().width, 120);
    EXPECT_NEAR(inkBounds(label->image()).midY(), 30, 8);

    // A font that cannot be loaded is refused by the return value, and the label goes on with the
    // one it had.
    EXPECT_FALSE(label->setFontFile("NoSuchFont.ttf"));
    EXPECT_EQ(label->fontFile(), test::kMashq);
    EXPECT_TRUE(label->setFontFile(test::kBiolinum));

    // The layout keeps its faces: dropping the cache (a memory purge) leaves it drawable.
    const std::vector<uint8_t> drawn = label->image().rgba;
    FontCache::shared().removeAll();
    EXPECT_EQ(label->image().rgba, drawn);

    // Colour and opacity tint the white image when it is drawn; they make no new image.
    const std::vector<uint8_t> pixels = label->image().rgba;
    label->setColor({104, 48, 50});
    label->setOpacity(128);
    EXPECT_EQ(label->image().rgba, pixels);
    EXPECT_EQ(label->color(), (Color3B{104, 48, 50}));
}

TEST_F(LabelTest, SizesAndBoxesOutOfReasonStayBounded) {
    Label* huge = Label::create("big", test::kBiolinum, 12, Size{100000, 100000});
    ASSERT_TRUE(huge);
    // Each side is limited on its own, to the same largest image side.
    EXPECT_EQ(huge->image().width, kMaxTextImageSide);
    EXPECT_EQ(huge->image().height, kMaxTextImageSide);
    // A width that is not a number and a negative height act as no box at all: the word stays on
    // one line at its own width.
    Label* odd = Label::create("odd", test::kBiolinum, 12, Size{std::nanf(""), -5});
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->lineCount(), 1u);
    EXPECT_GT(odd->image().width, 0);
    // A size the menu words did not give (0) is an empty label, not a failure.
    Label* unsized = Label::create("none", test::kBiolinum, 0);
    ASSERT_TRUE(unsized);
    EXPECT_EQ(unsized->contentSize(), (Size{0, 0}));
    // Clearing the log first makes the count below cover this one refusal. The ASSERT on the count
    // also guards the index that follows it.
    logLines.clear();
    EXPECT_EQ(Label::create("vast", test::kBiolinum, 1e9f), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("unusable size"), std::string::npos);
}

TEST_F(LabelTest, AMissingOrDamagedFontGivesNoLabelAndOneLineWhy) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("mokt-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto write = [&](const char* name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before any label reads it.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    std::string real;
    {
        std::ifstream in("/usr/share/fonts/truetype/kacst/KacstPen.ttf", std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cuts below need a real font longer than 4096 bytes; an absent font file would leave the
    // string empty and stop the test here.
    ASSERT_GT(real.size(), 4096u);
    write("Empty.ttf", "");
    write("Text.ttf", "this is not a font\n");
    // Twelve bytes hold the font's leading header and none of the table records that follow it.
    write("Header.ttf", real.substr(0, 12));
    write("Truncated.ttf", real.substr(0, 4096));
    std::string scrambled = real;
    for (size_t i = 12; i < 400 && i < scrambled.size(); ++i) {
        scrambled[i] = char(0xFF);  // the table directory
    }
    write("Scrambled.ttf", scrambled);
    FileUtils::shared().addSearchPath(dir.string());

    // The reasons keep apart a name that leads to no file, a file that is not recognised as a
    // font, and a font whose header reads well but whose contents are cut off.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"NoSuchFont.ttf", "not found"},
        {"Arial", "not found"},
        {"", "not found"},
        {"Empty.ttf", "not a font file"},
        {"Text.ttf", "not a font file"},
        {"Header.ttf", "not a font file"},
        {"Truncated.ttf", "damaged"},
        {"Scrambled.ttf", "not a font file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        logLines.clear();
        EXPECT_EQ(Label::create("قصة Story", c.file, 14), nullptr);
        ASSERT_EQ(logLines.size(), 1u);
        // The file name is part of the message even when it is empty, where the wanted text is
        // "font : not found".
        EXPECT_NE(logLines[0].find(std::string("font ") + c.file + ": " + c.reason),
                  std::string::npos)
            << logLines[0];
    }
    std::filesystem::remove_all(dir);
}

bool writePng(const std::string& path, const Image& image) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    // This has to be set before encoding, as it makes the encoder collect the output in memory of
    // its own for spng_get_png_buffer to hand over.
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(image.width);
    ihdr.height = uint32_t(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    spng_set_ihdr(ctx, &ihdr);
    int error = spng_encode_image(ctx, image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    size_t size = 0;
    void* png = error ? nullptr : spng_get_png_buffer(ctx, &size, &error);
    // The buffer belongs to the caller once fetched, so the context can go first; the buffer
    // itself is freed after it is written.
    spng_ctx_free(ctx);
    if (!png) {
        return false;
    }
    std::ofstream(path, std::ios::binary)
        .write(static_cast<const char*>(png), std::streamsize(size));
    std::free(png);  // NOLINT(cppcoreguidelines-no-malloc): the encoder's buffer is malloc'd
    return true;
}

// Sample lines in the scene font with its fallback, composed on paper; written as a picture
// when MOKT_TEXT_SAMPLES names a folder, so a person can look at them.
TEST_F(LabelTest, SampleLinesInTheSceneFontShowArabicAndLatin) {
    Director::shared().setContentScaleFactor(2);
    const struct {
        const char* text;
        TextAlignment alignment;
    } samples[] = {
        {"Once upon a time, 7 sheep grazed near Orsel's camp.", TextAlignment::Left},
        {"كان يا ما كان، في قديم الزمان", TextAlignment::Natural},
        {"عمري 12 سنة و أحب كتاب Story", TextAlignment::Natural},
        {"بسم الله\nالرحمن الرحيم", TextAlignment::Center},
    };
    std::vector<Image> images;
    int width = 0, height = 0;
    for (const auto& s : samples) {
        Label* label = Label::create(s.text, test::kKacstPen, 16, Size{300, 0}, s.alignment);
        ASSERT_TRUE(label);
        const Rect ink = inkBounds(label->image());
        EXPECT_GT(ink.size.width, 0) << s.text;
        if (s.alignment == TextAlignment::Natural && label->layout().lines[0].rightToLeft) {
            // At scale 2 the image is 600 pixels wide, so the ink has to reach beyond column 592.
            EXPECT_GT(ink.maxX(), label->image().width - 8) << "right-to-left text stands right";
        }
        images.push_back(label->image());
        width = std::max(width, images.back().width);
        height += images.back().height + 8;
    }
    // The checks above run either way; without the variable only the picture is left out.
    const char* folder = std::getenv("MOKT_TEXT_SAMPLES");
    if (!folder) {
        return;
    }
    // The height sum already has 8 pixels after each image, and 8 more go above the first: two
    // images 40 high give 2 * 48 + 8 = 104, with tops at 8 and 56.
    Image page{width + 16, height + 8, {}};
    page.rgba.assign(size_t(page.width) * size_t(page.height) * 4, 255);
    int top = 8;
    for (const Image& image : images) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Only the alpha is taken from the label, as coverage. At 0 the paper stays 255,
                // at 255 red becomes 107, and at 128 it is 255 - 148 * 128 / 255 = 181.
                const uint8_t a = image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + 3];
                uint8_t* p = &page.rgba[(size_t(top + y) * size_t(page.width) + size_t(x + 8)) * 4];
                // The bubble's text colour (107, 49, 49) over paper.
                p[0] = uint8_t(255 - (255 - 107) * a / 255);
                p[1] = uint8_t(255 - (255 - 49) * a / 255);
                p[2] = uint8_t(255 - (255 - 49) * a / 255);
            }
        }
        top += image.height + 8;
    }
    EXPECT_TRUE(writePng(std::string(folder) + "/labels.png", page));
}

}  // namespace
}  // namespace mokt
