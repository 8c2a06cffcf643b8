#pragma once
// TrueType and OpenType faces for text: each font file is read once (found through the search
// paths), and each face is kept per file and pixel size. The cache also holds the fallback
// chain: fonts that lend the glyphs a label's own font lacks (a font with Arabic letters only
// still shows Latin words and digits through it).
//
// The cache shares its faces with the layouts made from them, so a layout can still be drawn
// after removeAll(); a FontFace pointer taken from the cache alone is valid until then.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace mokt {

// FreeType itself, kept alive by the cache and by every face made with it.
struct FontLibrary;

class FontFace : public std::enable_shared_from_this<FontFace> {
public:
    FontFace(std::shared_ptr<FontLibrary> library, std::shared_ptr<const std::string> data,
             FT_FaceRec_* face, std::string file, float pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_FaceRec_* ftFace() const { return face_; }
    // The name the face was asked for by.
    const std::string& file() const { return file_; }
    float pixelSize() const { return pixelSize_; }
    bool hasGlyph(char32_t character) const;

    // Vertical metrics in pixels: ascender above the baseline, descender below it (both
    // positive), and the distance from one baseline to the next.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }

private:
    std::shared_ptr<FontLibrary> library_;
    std::shared_ptr<const std::string> data_;  // FreeType reads the face from these bytes
    FT_FaceRec_* face_;
    std::string file_;
    float pixelSize_;
    float ascender_;
    float descender_;
    float lineHeight_;
};

class FontCache {
public:
    static FontCache& shared();
    ~FontCache();

    // The face of `file` at `pixelSize`; null, and one log line naming the file and the reason,
    // when the file is missing or holds no usable font.
    FontFace* face(const std::string& file, float pixelSize);

    // The fonts tried, in order, for a character that a label's font lacks. Empty unless the
    // app sets it; a fallback that cannot be loaded is reported once and then skipped.
    void setFallbackFonts(std::vector<std::string> files);
    const std::vector<std::string>& fallbackFonts() const { return fallbacks_; }
    // The face of `file` followed by the fallback faces at the same size, or empty when `file`
    // itself cannot be loaded.
    std::vector<FontFace*> chain(const std::string& file, float pixelSize);

    // Drops every face and file; pointers handed out before are invalid afterwards.
    void removeAll();

private:
    FontCache();

    std::shared_ptr<FontLibrary> library_;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files_;
    std::unordered_map<std::string, std::shared_ptr<FontFace>> faces_;
    std::vector<std::string> fallbacks_;
    std::set<std::string> failedFallbacks_;
};

}  // namespace mokt
