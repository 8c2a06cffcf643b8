/*
 * Renders a layout's glyphs through FreeType at their pen positions, merges the bitmaps into one
 * 8-bit coverage buffer, and in a separate step expands that buffer to RGBA. The two steps share
 * nothing but the CoverageImage, so one rasterized text can be coloured again without loading its
 * glyphs again. A glyph that FreeType cannot load or render is skipped and the rest of the text is
 * still drawn.
 */
#include "platform/text/TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace mokt {
namespace {

// Draws the glyph's bitmap into the image; overlapping glyphs (joined Arabic letters) keep
// the stronger coverage rather than adding up into dark seams.
void blend(CoverageImage& image, const FT_Bitmap& bitmap, int left, int top) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + int(row);
        if (y < 0 || y >= image.height) {
            continue;
        }
        const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        uint8_t* target = image.pixels.data() + size_t(y) * size_t(image.width);
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + int(column);
            if (x < 0 || x >= image.width) {
                continue;
            }
            uint8_t value = 0;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Mono rows pack eight pixels into a byte, the leftmost in the highest bit: column
                // 10 is byte 1, mask 0x20.
                value = (source[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
            } else {
                value = source[column];
            }
            target[x] = std::max(target[x], value);
        }
    }
}

}  // namespace

CoverageImage rasterizeText(const TextLayout& layout) {
    CoverageImage image;
    // No text of ours is larger than a texture may be; a box beyond that is cut.
    const auto side = [](float length) {
        // The small slack keeps float noise from adding a pixel: 64.0005 gives 64, while 64.01
        // gives 65.
        return int(std::clamp(std::ceil(length - 0.001f), 0.0f, float(kMaxTextImageSide)));
    };
    image.width = side(layout.size.width);
    image.height = side(layout.size.height);
    image.pixels.assign(size_t(image.width) * size_t(image.height), 0);
    if (image.pixels.empty()) {
        return image;
    }
    for (const LayoutGlyph& glyph : layout.glyphs) {
        FT_Face face = glyph.face->ftFace();
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
            continue;
        }
        FT_GlyphSlot slot = face->glyph;
        // Floor, unlike truncation, keeps the fraction from 0 up to 1 for glyphs left of the box
        // or above it too.
        const float baseX = std::floor(glyph.x);
        const float baseY = std::floor(glyph.y);
        // FreeType's outline units are 64ths of a pixel: x 10.25 is drawn from pixel 10 with a
        // shift of 16.
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The fraction of a pixel goes into the outline; y is upward there.
            FT_Outline_Translate(&slot->outline, FT_Pos(std::lround((glyph.x - baseX) * 64)),
                                 -FT_Pos(std::lround((glyph.y - baseY) * 64)));
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
            continue;
        }
        // bitmap_top counts upward from the baseline and image rows count downward, hence the
        // subtraction.
        blend(image, slot->bitmap, int(baseX) + slot->bitmap_left, int(baseY) - slot->bitmap_top);
    }
    return image;
}

Image imageFromCoverage(const CoverageImage& coverage, Color3B color) {
    Image image;
    image.width = coverage.width;
    image.height = coverage.height;
    image.rgba.resize(coverage.pixels.size() * 4);
    for (size_t i = 0; i < coverage.pixels.size(); ++i) {
        const unsigned a = coverage.pixels[i];
        // Adding 127 rounds to the nearest value: channel 100 at coverage 130 gives 51, where
        // plain division gives 50.
        image.rgba[i * 4 + 0] = uint8_t((color.r * a + 127) / 255);
        image.rgba[i * 4 + 1] = uint8_t((color.g * a + 127) / 255);
        image.rgba[i * 4 + 2] = uint8_t((color.b * a + 127) / 255);
        image.rgba[i * 4 + 3] = uint8_t(a);
    }
    return image;
}

}  // namespace mokt
