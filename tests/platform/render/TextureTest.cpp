// Images, textures and sheets as files give them: good ones load with their geometry, damaged
// ones give nothing and one log line that names the file and the reason.

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SheetAssets.h"
#include "platform/render/Sprite.h"
#include "support/Stage.h"

namespace mokt {
namespace {

// The log sink is set in the constructor body, after assets is built, so lines records nothing
// from the set-up. It points at this object and is removed in the destructor body, while lines
// still exists.
class TextureTest : public test::Stage {
protected:
    TextureTest() {
        setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~TextureTest() override { setLogSink(nullptr); }

    // Reads the whole file in binary mode; an absent or empty file gives an empty string.
    std::string read(const std::string& file) const {
        std::ifstream in(assets.path(file), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // A copy of the sheet's PNG that claims another size, its checksum mended.
    std::string withSize(uint32_t width, uint32_t height) const {
        // In a PNG the width stands at byte 16 and the height at byte 20, both with the highest
        // byte first: 100000 becomes 00 01 86 A0.
        std::string png = read("sheet.png");
        for (int i = 0; i < 4; ++i) {
            png[16 + size_t(i)] = char(width >> (24 - 8 * i));
            png[20 + size_t(i)] = char(height >> (24 - 8 * i));
        }
        // The checksum covers the chunk's type and its 13 data bytes, 17 in all from byte 12, and
        // is stored at byte 29. Without a matching one a reader could reject the file for its
        // checksum before it looks at the size.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
        for (int i = 0; i < 4; ++i) {
            png[29 + size_t(i)] = char(crc >> (24 - 8 * i));
        }
        return png;
    }

    test::SheetAssets assets;
    std::vector<std::string> lines;
};

TEST_F(TextureTest, PngLoadsWithAlphaPremultiplied) {
    // Half-transparent white gives (255 * 128 + 127) / 255 = 128 in each colour, alpha 0 wipes the
    // colour out, and alpha 255 leaves 10, 20, 30 as they are.
    std::vector<uint8_t> rgba = {255, 255, 255, 128, 200, 100, 50, 0,
                                 10,  20,  30,  255, 255, 0,   0,  64};
    ASSERT_TRUE(test::writePng(assets.path("four.png"), 2, 2, rgba));
    const auto image = loadPng(assets.path("four.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->rgba, (std::vector<uint8_t>{128, 128, 128, 128, 0, 0, 0, 0, 10, 20, 30, 255,
                                                 64, 0, 0, 64}));

    // Every colour value under every alpha rounds as (c * a + 127) / 255; the width is no
    // multiple of the blocks the pass works in, so its tail is covered too.
    const int width = 259;
    // One row for each alpha. A width of 259 takes c through all 256 values and then three more.
    // The three channels hold different values, so a mix-up between them would show.
    std::vector<uint8_t> all;
    for (int a = 0; a < 256; ++a) {
        for (int x = 0; x < width; ++x) {
            const int c = x % 256;
            all.insert(all.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c ^ 0x5a), uint8_t(a)});
        }
    }
    ASSERT_TRUE(test::writePng(assets.path("all.png"), width, 256, all));
    const auto allImage = loadPng(assets.path("all.png"));
    ASSERT_TRUE(allImage);
    int wrong = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // Setting the two low bits gives the index of the alpha byte in the same pixel: i = 5
        // leads to 7. The alpha byte itself must come through unchanged.
        const unsigned a = all[i | 3];
        const unsigned expected = (i & 3) == 3 ? a : (all[i] * a + 127) / 255;
        // Mismatches are counted and checked once, since 259 * 256 * 4 = 265216 separate
        // expectations would flood the output on failure.
        wrong += allImage->rgba[i] != expected;
    }
    EXPECT_EQ(wrong, 0);

    // Through the cache: once per file, sized in points by the content scale.
    Director::shared().setContentScaleFactor(2);
    Texture* texture = TextureCache::shared().addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    // Pointer equality shows that the second request is served from the cache, which is keyed by
    // the name asked for and not by the full path.
    EXPECT_EQ(TextureCache::shared().addImage("sheet.png"), texture);
    EXPECT_EQ(TextureCache::shared().textureForKey("sheet.png"), texture);
    EXPECT_EQ(texture->pixelsWide(), 96);
    // 96 x 64 pixels at scale 2 are 48 x 32 points; the pixel width above stays as it was.
    EXPECT_EQ(texture->contentSize(), (Size{48, 32}));
    // Without a context the pixels wait for the first frame that has one.
    EXPECT_EQ(texture->glName(), 0u);
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_EQ(texture->image()->rgba[0], 255);
    EXPECT_TRUE(lines.empty());
}

TEST_F(TextureTest, DamagedPngGivesNullAndOneLogLine) {
    const std::string good = read("sheet.png");
    // header-only.png keeps 33 bytes, the signature and the complete first chunk, so the pixel
    // data is missing altogether; truncated.png loses its last third. huge.png claims ten thousand
    // million pixels in a tiny file and has to be refused by the claimed size. wide.png is one
    // pixel high, so it is the limit on a single side that stops it and not the total.
    const struct {
        const char* file;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty.png", "", ""},
        {"text.png", "not an image at all, just words", ""},
        {"truncated.png", good.substr(0, good.size() * 2 / 3), ""},
        {"header-only.png", good.substr(0, 33), ""},
        {"huge.png", withSize(100000, 100000), "too large"},
        {"wide.png", withSize(kMaxImageSide + 1, 1), "too large"},
        {"zero.png", withSize(0, 5), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        assets.write(c.file, c.bytes);
        // Cleared just before the load, so that the count below belongs to this case alone.
        lines.clear();
        EXPECT_EQ(TextureCache::shared().addImage(c.file), nullptr);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        // A failed load must leave no entry behind under its name.
        EXPECT_EQ(TextureCache::shared().textureForKey(c.file), nullptr);
    }
    lines.clear();
    EXPECT_EQ(TextureCache::shared().addImage("missing.png"), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("missing.png: not found"), std::string::npos) << lines[0];
}

TEST_F(TextureTest, SheetFramesCarryTheirRectsOffsetsAndSizes) {
    ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* trimmed = SpriteFrameCache::shared().spriteFrameByName("trimmedGreen");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->rectInPixels(), (Rect{32, 0, 32, 32}));
    EXPECT_EQ(trimmed->offsetInPixels(), (Point{10, -6}));
    EXPECT_EQ(trimmed->originalSizeInPixels(), (Size{64, 64}));
    SpriteFrame* red = SpriteFrameCache::shared().spriteFrameByName("red");
    ASSERT_NE(red, nullptr);
    // The sheet gives red neither offset nor size; they default to zero and to the size of its
    // rect.
    EXPECT_EQ(red->offsetInPixels(), (Point{0, 0}));
    EXPECT_EQ(red->originalSizeInPixels(), (Size{32, 32}));
    // Both frames share one texture, and it is the one the texture cache holds under the name
    // written in the sheet.
    EXPECT_EQ(red->texture(), trimmed->texture());
    EXPECT_EQ(red->texture(), TextureCache::shared().textureForKey("sheet.png"));

    // Sizes in points follow the content scale.
    Director::shared().setContentScaleFactor(2);
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmedGreen");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{32, 32}));
    EXPECT_EQ(sprite->anchorPoint(), (Point{0.5f, 0.5f}));
    EXPECT_EQ(trimmed->offset(), (Point{5, -3}));
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(Sprite::createWithSpriteFrameName("nobody"), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nobody"), std::string::npos);
}

TEST_F(TextureTest, LoadingASheetAgainRestoresRemovedFramesAndKeepsTheOthers) {
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    const size_t all = cache.count();
    // Holding a reference keeps this frame alive, so its address cannot be reused. The pointer
    // comparison after the reload then proves that the entry was kept and not replaced by an equal
    // one.
    Ref<SpriteFrame> green = cache.spriteFrameByName("green");
    cache.removeSpriteFrameByName("red");
    EXPECT_EQ(cache.spriteFrameByName("red"), nullptr);
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_NE(cache.spriteFrameByName("red"), nullptr);
    EXPECT_EQ(cache.spriteFrameByName("green"), green.get());
    EXPECT_EQ(cache.count(), all);

    // Removing by file empties the cache, and the next load must fill it again: the sheet may not
    // count as already loaded.
    cache.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache.count(), 0u);
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache.count(), all);
}

TEST_F(TextureTest, UnusedFramesAndThenTexturesArePurged) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    TextureCache& textures = TextureCache::shared();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    ASSERT_NE(textures.addImage("other.png"), nullptr);
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("blue");
    step();  // the pool lets go of what it was handed

    // Frames have to be purged before textures, because each frame keeps its texture in use. The
    // sprite holds blue and blue holds sheet.png, so those two stay, while nothing holds
    // other.png.
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_EQ(frames.count(), 1u);
    EXPECT_NE(frames.spriteFrameByName("blue"), nullptr);
    EXPECT_NE(textures.textureForKey("sheet.png"), nullptr);  // the frame still holds it
    EXPECT_EQ(textures.textureForKey("other.png"), nullptr);

    // Letting go of the sprite frees the chain link by link: blue becomes unused, and once it is
    // purged the sheet's texture is unused as well. With the two purges swapped, the texture would
    // survive this round.
    sprite.reset();
    frames.removeUnusedSpriteFrames();
    textures.removeUnusedTextures();
    EXPECT_EQ(frames.count(), 0u);
    EXPECT_EQ(textures.count(), 0u);
}

TEST_F(TextureTest, DamagedSheetAddsNothingAndLogsOneLine) {
    auto sheet = [](const std::string& inside) {
        return "<plist version=\"1.0\"><dict>" + inside + "</dict></plist>";
    };
    const std::string texture = "<key>texture</key><string>sheet.png</string>";
    // An intact frame that goes into several of the damaged sheets. The count of 0 after each case
    // shows that loading is all or nothing: one bad frame keeps the good one out too.
    const std::string good =
        "<key>good</key><dict><key>rect</key><array><integer>0</integer><integer>0</integer>"
        "<integer>8</integer><integer>8</integer></array></dict>";
    auto frame = [](const std::string& body) { return "<key>bad</key><dict>" + body + "</dict>"; };
    auto rect = [](const char* numbers) {
        return std::string("<key>rect</key><array>") + numbers + "</array>";
    };
    // A rect that fits the texture, so the offset and size cases can fail only for the fault they
    // name.
    const char* inRect =
        "<integer>0</integer><integer>0</integer><integer>8</integer>"
        "<integer>8</integer>";
    // Each sheet has one fault. short.plist gives three numbers where a rect needs four;
    // outside.plist reaches x 90 + 8 = 98 in a texture 96 wide; offset.plist has a string in place
    // of two numbers; size.plist has a negative width. For lost.plist the one line is about the
    // missing image, so the sheet loader must not add a second line of its own.
    const struct {
        const char* file;
        std::string text;
        const char* reason;
    } cases[] = {
        {"broken.plist", "<plist><dict><key>texture</key>", "property list"},
        {"notexture.plist", sheet("<key>frames</key><dict>" + good + "</dict>"), "no texture"},
        {"lost.plist",
         sheet("<key>texture</key><string>gone.png</string><key>frames</key><dict></dict>"),
         "gone.png: not found"},
        {"noframes.plist", sheet(texture), "no frames"},
        {"short.plist",
         sheet(texture + "<key>frames</key><dict>" + good +
               frame(rect("<integer>0</integer><integer>0</integer><integer>8</integer>")) +
               "</dict>"),
         "frame bad has no rect"},
        {"outside.plist",
         sheet(texture + "<key>frames</key><dict>" + good +
               frame(rect("<integer>90</integer><integer>0</integer><integer>8</integer>"
                          "<integer>8</integer>")) +
               "</dict>"),
         "frame bad lies outside the texture"},
        {"offset.plist",
         sheet(texture + "<key>frames</key><dict>" + good +
               frame(rect(inRect) + "<key>offset</key><string>left</string>") + "</dict>"),
         "frame bad has a bad offset"},
        {"size.plist",
         sheet(texture + "<key>frames</key><dict>" + good +
               frame(rect(inRect) +
                     "<key>size</key><array><integer>-4</integer><integer>8</integer></array>") +
               "</dict>"),
         "frame bad has a bad size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        assets.write(c.file, c.text);
        lines.clear();
        EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile(c.file));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_EQ(SpriteFrameCache::shared().count(), 0u);
    }
    lines.clear();
    // A sheet that does not exist fails in the same way, with one line that names it.
    EXPECT_FALSE(SpriteFrameCache::shared().addSpriteFramesWithFile("absent.plist"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("absent.plist"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace mokt
