#pragma once
// Turns a text layout into pixels: an 8-bit coverage image, and from it the premultiplied RGBA
// image a texture takes. Glyphs are drawn at their fractional positions; ink outside the
// layout's box is cut.

#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Texture.h"
#include "platform/text/TextLayout.h"

namespace mokt {

struct CoverageImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows from the top

    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

inline constexpr int kMaxTextImageSide = 4096;

// The layout's box, rounded up to whole pixels (at most kMaxTextImageSide a side).
CoverageImage rasterizeText(const TextLayout& layout);

// Premultiplied RGBA of one colour; white lets the node's colour tint it when drawn.
Image imageFromCoverage(const CoverageImage& coverage, Color3B color = colors::kWhite);

}  // namespace mokt
