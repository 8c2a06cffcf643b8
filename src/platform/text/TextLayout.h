#pragma once
// Shaping and line layout. Text is shaped with HarfBuzz through raqm, so Arabic letters take
// their joined forms, and ordered with FriBidi, so right-to-left text reads from the right with
// digits and Latin words embedded in their own order. Each run of characters is shaped with the
// first font of the chain that has its glyphs. Lines wrap at word boundaries of the logical
// text; each line is then ordered for display on its own.
//
// Everything here is in pixels; the label turns points into pixels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/text/FontCache.h"

namespace mokt {

// Natural is the leading edge of each paragraph: left for left-to-right text, right for
// right-to-left text.
enum class TextAlignment { Left, Center, Right, Natural };
enum class VerticalTextAlignment { Top, Center, Bottom };
// Auto takes each paragraph's direction from its first strong character.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

struct ShapedGlyph {
    FontFace* face = nullptr;
    uint32_t index = 0;  // the glyph in its face; 0 is the face's missing-glyph mark
    float advance = 0;
    float xOffset = 0;
    float yOffset = 0;     // upward
    uint32_t cluster = 0;  // index of the first character it shows
};

// Glyphs in display order, left to right.
struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    bool rightToLeft = false;
};

// Decodes UTF-8; each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// The direction of a paragraph by its first strong character; left to right when it has none.
bool isRightToLeft(std::u32string_view paragraph);

// The index in `chain` of the font that shows each character: the first that has it, except
// that spaces, marks and punctuation stay with the font before them when it has them too.
std::vector<size_t> fontRunsFor(std::u32string_view text, const std::vector<FontFace*>& chain);

// Shapes one line (no newlines). Empty when `chain` is empty or shaping fails.
std::optional<ShapedText> shapeText(std::u32string_view text, const std::vector<FontFace*>& chain,
                                    TextDirection direction = TextDirection::Auto);

struct LayoutGlyph {
    FontFace* face = nullptr;
    uint32_t index = 0;
    float x = 0;  // pen position of the glyph's origin, from the box's left edge
    float y = 0;  // its baseline, from the box's top edge (downward)
};

struct LayoutLine {
    size_t start = 0;  // the characters of the line in the logical text, spaces at the break
    size_t end = 0;    // excluded
    float x = 0;       // left edge of the line's ink box in the text box
    float baseline = 0;
    float width = 0;
    bool rightToLeft = false;
};

struct TextLayout {
    std::u32string text;
    std::vector<LayoutLine> lines;
    std::vector<LayoutGlyph> glyphs;
    Size size;  // the box: the given dimensions, or the text's own extent where they are 0
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
    // The faces of the glyphs, held so that the layout can be drawn whatever the cache drops.
    std::vector<std::shared_ptr<FontFace>> faces;
};

struct LayoutRequest {
    std::string fontFile;
    float pixelSize = 0;
    // 0 width: no wrapping; 0 height: as tall as the lines. Lines beyond a fixed height are cut.
    Size box;
    TextAlignment alignment = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
};

// Lays out UTF-8 text. Nothing when the font cannot be loaded (the cache logs why). A size of
// 0 or less gives an empty layout of the requested box.
std::optional<TextLayout> layoutText(std::string_view utf8, const LayoutRequest& request);

}  // namespace mokt
