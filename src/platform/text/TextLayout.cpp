/*
 * Turns UTF-8 text into positioned glyphs. layoutText gets the font chain, decodes the text,
 * splits it at newlines and, where the box has a width, shapes a paragraph whole so that
 * wrapParagraph can measure it; the resulting lines are then shaped again one by one, because
 * joining and reordering depend on where a line ends. Only when all lines are known are the shared
 * metrics, the box and the glyph positions fixed. shapeText picks a font for each character
 * through fontRunsFor and leaves shaping and bidi order to Raqm. Positions are in pixels, with y
 * growing downwards from the top of the box.
 */
#include "platform/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fribidi.h>
#include <raqm.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/text/Utf8.h"

namespace mokt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isNewline(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

// Where a line may wrap: after these, before the next word.
bool isBreakingSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0x200B || c == 0x1680; }

FriBidiCharType bidiType(char32_t c) { return fribidi_get_bidi_type(FriBidiChar(c)); }

// Characters that take no font of their own: they are shown by the font of their neighbours
// where it has them, so that a comma in Latin text does not come from the Arabic font.
bool followsNeighbours(char32_t c) {
    const FriBidiCharType type = bidiType(c);
    return !FRIBIDI_IS_LETTER(type) && !FRIBIDI_IS_NUMBER(type);
}

// Format controls (joiners, bidi marks): HarfBuzz handles them whatever the font holds.
bool isInvisibleControl(char32_t c) {
    const FriBidiCharType type = bidiType(c);
    return FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type);
}

size_t firstCovering(char32_t c, const std::vector<FontFace*>& chain) {
    for (size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]->hasGlyph(c)) {
            return i;
        }
    }
    return 0;  // nobody has it: the label's own font shows its missing-glyph mark
}

struct RaqmDeleter {
    void operator()(raqm_t* rq) const { raqm_destroy(rq); }
};

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // The loop relies on a length of at least 1, for an invalid sequence too; otherwise it
        // would not end.
        const Utf8Char one = readUtf8(text);
        out.push_back(one.valid ? one.code : kReplacement);
        text.remove_prefix(one.length);
    }
    return out;
}

// The first letter decides, so digits, spaces and punctuation before it are passed over. A text
// without letters counts as left to right.
bool isRightToLeft(std::u32string_view paragraph) {
    for (char32_t c : paragraph) {
        const FriBidiCharType type = bidiType(c);
        if (FRIBIDI_IS_LETTER(type)) {
            return FRIBIDI_IS_RTL(type);
        }
    }
    return false;
}

// Gives one index into the chain per character, in two passes: letters and digits choose first, so
// that the second pass can look both ways. For a comma between letters of font 1 and letters of
// font 0, font 1 is taken if it has the comma, else font 0 if it has it, else the first font in
// the chain that does.
std::vector<size_t> fontRunsFor(std::u32string_view text, const std::vector<FontFace*>& chain) {
    constexpr size_t kUnset = ~size_t(0);
    std::vector<size_t> fonts(text.size(), kUnset);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!followsNeighbours(text[i])) {
            fonts[i] = firstCovering(text[i], chain);
        }
    }
    // The followers take the font before them, else the one after them, when it has them.
    for (size_t i = 0; i < text.size(); ++i) {
        if (fonts[i] != kUnset) {
            continue;
        }
        size_t next = i + 1;
        while (next < text.size() && fonts[next] == kUnset) {
            ++next;
        }
        // The kUnset test must come first, as that value would index far outside the chain.
        const auto fits = [&](size_t font) {
            return font != kUnset &&
                   (isInvisibleControl(text[i]) || chain[font]->hasGlyph(text[i]));
        };
        // The pass runs left to right, so the character before has its font by now, and a row of
        // followers can carry one font along.
        const size_t before = i > 0 ? fonts[i - 1] : kUnset;
        const size_t after = next < text.size() ? fonts[next] : kUnset;
        if (fits(before)) {
            fonts[i] = before;
        } else if (fits(after)) {
            fonts[i] = after;
        } else {
            fonts[i] = firstCovering(text[i], chain);
        }
    }
    return fonts;
}

std::optional<ShapedText> shapeText(std::u32string_view text, const std::vector<FontFace*>& chain,
                                    TextDirection direction) {
    // fontRunsFor names an index even when no font has the character, so the chain needs at least
    // one face.
    if (chain.empty()) {
        return std::nullopt;
    }
    ShapedText shaped;
    shaped.rightToLeft = direction == TextDirection::Auto ? isRightToLeft(text)
                                                          : direction == TextDirection::RightToLeft;
    if (text.empty()) {
        return shaped;
    }
    std::unique_ptr<raqm_t, RaqmDeleter> rq(raqm_create());
    if (!rq) {
        return std::nullopt;
    }
    static_assert(sizeof(char32_t) == sizeof(uint32_t));
    // After a failed call the later ones are skipped, and the single test before raqm_layout
    // reports it.
    bool ok = raqm_set_text(rq.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size());
    ok = ok && raqm_set_par_direction(rq.get(),
                                      shaped.rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Unhinted advances: layout at any size scales evenly, and the glyph images are placed at
    // their exact fractional positions.
    ok = ok && raqm_set_freetype_load_flags(rq.get(), FT_LOAD_NO_HINTING);
    const std::vector<size_t> fonts = fontRunsFor(text, chain);
    // Raqm takes faces by start and length, so equal neighbours are joined: fonts 0 0 1 1 1 0
    // become the ranges (0, 2), (2, 3) and (5, 1).
    for (size_t start = 0; ok && start < text.size();) {
        size_t end = start + 1;
        while (end < text.size() && fonts[end] == fonts[start]) {
            ++end;
        }
        ok = raqm_set_freetype_face_range(rq.get(), chain[fonts[start]]->ftFace(), start,
                                          end - start);
        start = end;
    }
    if (!ok || !raqm_layout(rq.get())) {
        return std::nullopt;
    }
    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
    shaped.glyphs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& g = glyphs[i];
        ShapedGlyph glyph;
        for (FontFace* face : chain) {
            if (face->ftFace() == g.ftface) {
                glyph.face = face;
                break;
            }
        }
        // A glyph whose face is not in the chain is left out and adds nothing to the width.
        if (!glyph.face) {
            continue;
        }
        glyph.index = g.index;
        // Raqm gives positions in 1/64 pixel: an advance of 800 is 12.5 pixels.
        glyph.advance = float(g.x_advance) / 64;
        glyph.xOffset = float(g.x_offset) / 64;
        glyph.yOffset = float(g.y_offset) / 64;
        // The index in text of the character where the glyph's cluster starts; wrapParagraph
        // relies on it to find its way from glyphs back to characters.
        glyph.cluster = g.cluster;
        shaped.width += glyph.advance;
        shaped.glyphs.push_back(glyph);
    }
    return shaped;
}

namespace {

struct LineRange {
    size_t start;
    size_t end;    // end of the ink: spaces at a wrap are left out
    size_t after;  // where the next line starts
};

// Greedy wrapping of one paragraph at `width`: a line takes words while they fit; a word wider
// than a whole line is cut where a glyph cluster starts.
std::vector<LineRange> wrapParagraph(std::u32string_view text, const ShapedText& shaped,
                                     float width) {
    // Glyphs come in visual order, but wrapping follows the order of the text, so an advance is
    // booked to the character that starts its cluster. A ligature of the characters 4 to 6 puts
    // its whole advance at 4 and leaves 5 and 6 at zero, with no place to cut there.
    std::vector<float> advance(text.size(), 0);
    std::vector<bool> clusterStart(text.size() + 1, false);
    clusterStart[text.size()] = true;
    for (const ShapedGlyph& glyph : shaped.glyphs) {
        if (glyph.cluster < text.size()) {
            advance[glyph.cluster] += glyph.advance;
            clusterStart[glyph.cluster] = true;
        }
    }
    const auto measure = [&](size_t from, size_t to) {
        float sum = 0;
        for (size_t i = from; i < to; ++i) {
            sum += advance[i];
        }
        return sum;
    };
    // Rounding in the advances must not push out a word that fits exactly.
    const float limit = width + 0.01f;

    std::vector<LineRange> lines;
    size_t lineStart = 0;
    // Each round moves lineStart on by at least one character, since next ends up behind a word or
    // behind a cut. With letters 20 and spaces 10 wide, "aa bb cc" at width 100 first gives the
    // range {0, 5, 6}: "aa bb" measures 90, the third word would make it 140, and the space at 5
    // is in neither line.
    while (lineStart < text.size()) {
        size_t inkEnd = lineStart;
        size_t next = lineStart;
        size_t cursor = lineStart;
        while (cursor < text.size()) {
            // Spaces at the cursor count as part of the word after them, which keeps the indent at
            // the start of a paragraph.
            size_t wordEnd = cursor;
            while (wordEnd < text.size() && isBreakingSpace(text[wordEnd])) {
                ++wordEnd;
            }
            while (wordEnd < text.size() && !isBreakingSpace(text[wordEnd])) {
                ++wordEnd;
            }
            const bool fits = measure(lineStart, wordEnd) <= limit;
            if (!fits && inkEnd > lineStart) {
                break;  // the word goes to the next line
            }
            if (!fits) {
                // Alone and still too wide: cut it, at least one cluster on this line.
                size_t cut = lineStart + 1;
                while (cut < wordEnd && !clusterStart[cut]) {
                    ++cut;
                }
                // Moves the cut right while the piece fits, stopping only at cluster starts and
                // not before a character that is neither letter nor digit, so that a comma or a
                // combining mark stays with what precedes it. At width 50, "abcdef" with letters
                // 20 wide is cut after "ab", since three letters need 60.
                for (size_t k = cut + 1; k < wordEnd; ++k) {
                    if (measure(lineStart, k) > limit) {
                        break;
                    }
                    if (clusterStart[k] && !followsNeighbours(text[k])) {
                        cut = k;
                    }
                }
                inkEnd = cut;
                next = cut;
                break;
            }
            inkEnd = wordEnd;
            next = wordEnd;
            // Spaces behind the word are passed over but not counted in the ink, which also drops
            // them at the end of the paragraph.
            while (next < text.size() && isBreakingSpace(text[next])) {
                ++next;
            }
            cursor = next;
        }
        lines.push_back({lineStart, inkEnd, next});
        lineStart = next;
    }
    return lines;
}

}  // namespace

std::optional<TextLayout> layoutText(std::string_view utf8, const LayoutRequest& request) {
    // A size that is not positive still loads the font, at 1 pixel, so that a missing font fails
    // here as it does elsewhere, while a usable one gives a layout with the box and no lines.
    const bool drawable = request.pixelSize > 0;
    const std::vector<FontFace*> chain =
        FontCache::shared().chain(request.fontFile, drawable ? request.pixelSize : 1);
    if (chain.empty()) {
        return std::nullopt;
    }
    TextLayout layout;
    // A box side that is no positive number is free.
    const auto side = [](float length) { return std::isfinite(length) && length > 0 ? length : 0; };
    const Size box{side(request.box.width), side(request.box.height)};
    layout.size = box;
    if (!drawable) {
        return layout;
    }

    std::u32string& text = layout.text;
    text = decodeUtf8(utf8);
    // Done before the text is split, because the start and end of a line count characters of this
    // adjusted text.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // "\r\n" is one newline; a lone carriage return is one too.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                text.erase(i, 1);
            } else {
                text[i] = '\n';
            }
        } else if (text[i] == '\t') {
            text[i] = ' ';
        }
    }

    struct PlacedLine {
        LayoutLine line;
        ShapedText shaped;
    };
    std::vector<PlacedLine> placed;
    // The label's own font sets the least metrics, even where no glyph comes from it; other fonts
    // can only raise them, and the result holds for all lines alike.
    FontFace* primary = chain.front();
    float ascender = primary->ascender();
    float descender = primary->descender();
    float lineHeight = primary->lineHeight();
    std::vector<FontFace*> used{primary};

    size_t paragraphStart = 0;
    // The "<=" lets a newline at the very end open one more, empty line: "a\\n" has size 2, so
    // paragraphs start at 0 and at 2. An empty text gives no line at all.
    while (!text.empty() && paragraphStart <= text.size()) {
        size_t paragraphEnd = paragraphStart;
        while (paragraphEnd < text.size() && !isNewline(text[paragraphEnd])) {
            ++paragraphEnd;
        }
        const std::u32string_view paragraph(text.data() + paragraphStart,
                                            paragraphEnd - paragraphStart);
        // Settled once for the paragraph and passed to the shaping of its lines; otherwise a
        // wrapped line of an Arabic paragraph that starts with a Latin word would change
        // direction.
        const bool rtl = isRightToLeft(paragraph);
        const TextDirection direction =
            rtl ? TextDirection::RightToLeft : TextDirection::LeftToRight;
        std::vector<LineRange> ranges;
        if (box.width > 0 && !paragraph.empty()) {
            auto whole = shapeText(paragraph, chain, direction);
            if (!whole) {
                return std::nullopt;
            }
            ranges = wrapParagraph(paragraph, *whole, box.width);
        } else {
            ranges.push_back({0, paragraph.size(), paragraph.size()});
        }
        for (const LineRange& range : ranges) {
            auto shaped =
                shapeText(paragraph.substr(range.start, range.end - range.start), chain, direction);
            if (!shaped) {
                return std::nullopt;
            }
            for (const ShapedGlyph& glyph : shaped->glyphs) {
                if (std::find(used.begin(), used.end(), glyph.face) == used.end()) {
                    used.push_back(glyph.face);
                    ascender = std::max(ascender, glyph.face->ascender());
                    descender = std::max(descender, glyph.face->descender());
                    lineHeight = std::max(lineHeight, glyph.face->lineHeight());
                }
            }
            LayoutLine line;
            // Ranges count from the start of the paragraph, lines from the start of the whole
            // text.
            line.start = paragraphStart + range.start;
            line.end = paragraphStart + range.end;
            line.width = shaped->width;
            line.rightToLeft = rtl;
            placed.push_back({line, std::move(*shaped)});
        }
        paragraphStart = paragraphEnd + 1;
    }

    for (FontFace* face : used) {
        // The shaped glyphs hold plain pointers, so the layout takes a share in the faces they
        // use. This needs faces owned by a shared_ptr, as the cache makes them.
        layout.faces.push_back(face->shared_from_this());
    }
    layout.ascender = ascender;
    layout.descender = descender;
    layout.lineHeight = lineHeight;
    float widest = 0;
    for (const PlacedLine& p : placed) {
        widest = std::max(widest, p.line.width);
    }
    // From the top of the first line to the bottom of the last: three lines with line height 20,
    // ascender 15 and descender 5 take 2 * 20 + 15 + 5 = 60.
    const float textHeight =
        placed.empty() ? 0 : float(placed.size() - 1) * lineHeight + ascender + descender;
    // A side still at 0 is free and takes the extent of the text, rounded up: 40.3 becomes 41.
    if (layout.size.width <= 0) {
        layout.size.width = std::ceil(widest);
    }
    if (layout.size.height <= 0) {
        layout.size.height = std::ceil(textHeight);
    }
    // Text taller than a fixed box gives a negative top for centre and bottom: 60 in a box of 40,
    // centred, starts at -10.
    float top = 0;
    switch (request.verticalAlignment) {
    case VerticalTextAlignment::Top:
        break;
    case VerticalTextAlignment::Center:
        top = (layout.size.height - textHeight) / 2;
        break;
    case VerticalTextAlignment::Bottom:
        top = layout.size.height - textHeight;
        break;
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        LayoutLine& line = placed[i].line;
        TextAlignment alignment = request.alignment;
        if (alignment == TextAlignment::Natural) {
            alignment = line.rightToLeft ? TextAlignment::Right : TextAlignment::Left;
        }
        const float room = layout.size.width - line.width;
        float x = 0;
        if (alignment == TextAlignment::Center) {
            x = room / 2;
        } else if (alignment == TextAlignment::Right) {
            x = room;
        }
        // Whole pixels for the line, so that its stems fall on the same columns every time.
        line.x = std::round(x);
        // Rounded from the exact position of the line, so that errors do not add up: with top 0,
        // ascender 15 and line height 18.4 the baselines are 15, 33, 52 and 70.
        line.baseline = std::round(top + ascender + float(i) * lineHeight);
        float pen = line.x;
        // The glyphs are in visual order, so the pen simply adds advances in right-to-left lines
        // too. The y offset counts upwards and is therefore subtracted.
        for (const ShapedGlyph& glyph : placed[i].shaped.glyphs) {
            layout.glyphs.push_back(
                {glyph.face, glyph.index, pen + glyph.xOffset, line.baseline - glyph.yOffset});
            pen += glyph.advance;
        }
        layout.lines.push_back(line);
    }
    return layout;
}

}  // namespace mokt
