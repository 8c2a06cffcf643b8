/*
 * Turns a font name and a pixel size into a FreeType face and keeps the result. The face method
 * resolves the path, looks in faces_, otherwise takes the bytes from files_ or from disk, opens
 * and checks them and stores a new FontFace; chain calls it for the label's font and then for the
 * fallbacks. FreeType reads from the bytes in place, so a FontFace holds a share of both the bytes
 * and the library for as long as it lives.
 */
#include "platform/text/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"

namespace mokt {
namespace {

// Larger faces than this are no text of ours and would only allocate huge glyph images.
constexpr float kMaxPixelSize = 2048;

std::string sizeKey(const std::string& path, float pixelSize) {
    char key[32];
    std::snprintf(key, sizeof key, "@%ld", std::lround(pixelSize * 64));
    return path + key;
}

// Font files store their numbers with the highest byte first. The caller must have checked that
// the bytes lie inside data, as nothing is checked here.
uint32_t bigEndian(const std::string& data, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) {
        value = (value << 8) | uint8_t(data[at + i]);
    }
    return value;
}

// FreeType reads most tables only when they are first needed, so a cut-off file opens and then
// shows blank glyphs. Every table that the directory of a TrueType or OpenType file names must
// lie inside the file.
bool tablesInsideFile(const std::string& data) {
    if (data.size() < 12) {
        return false;
    }
    const uint32_t version = bigEndian(data, 0, 4);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565) {
        return true;  // a collection or another format: FreeType checks it as it reads
    }
    const size_t tables = bigEndian(data, 4, 2);
    // The header takes 12 bytes and a directory entry 16, so a file with 10 tables needs at least
    // 172 bytes before the loop may read its entries.
    if (data.size() < 12 + tables * 16) {
        return false;
    }
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = 12 + i * 16;
        // Held in 64 bits so that the sum below cannot wrap: two large 32-bit values could
        // otherwise add up to a small number and seem to lie inside the file.
        const uint64_t offset = bigEndian(data, entry + 8, 4);
        const uint64_t length = bigEndian(data, entry + 12, 4);
        if (offset + length > data.size()) {
            return false;
        }
    }
    return true;
}

// The glyph of the first character shows that the outlines can be read.
bool readsGlyphs(FT_Face face) {
    // FT_Get_First_Char sets this to 0 when the character map is empty, and such a face is refused
    // too.
    FT_UInt glyph = 0;
    FT_Get_First_Char(face, &glyph);
    return glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
}

}  // namespace

struct FontLibrary {
    FT_Library library = nullptr;
    FontLibrary() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            log("error text: FreeType cannot start");
        }
    }
    ~FontLibrary() {
        if (library) {
            FT_Done_FreeType(library);
        }
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

FontFace::FontFace(std::shared_ptr<FontLibrary> library, std::shared_ptr<const std::string> data,
                   FT_Face face, std::string file, float pixelSize)
    : library_(std::move(library)),
      data_(std::move(data)),
      face_(face),
      file_(std::move(file)),
      pixelSize_(pixelSize) {
    // From the design units rather than the size metrics, which FreeType rounds to whole pixels.
    const float perUnit = pixelSize / float(face->units_per_EM);
    ascender_ = float(face->ascender) * perUnit;
    // FreeType counts the descender as negative below the baseline, so the sign is turned: -200
    // units of 1000 at 20 pixels become 4.
    descender_ = -float(face->descender) * perUnit;
    lineHeight_ = std::max(float(face->height) * perUnit, ascender_ + descender_);
}

// The destructor body runs before the members go, so the bytes and the library still exist while
// FreeType closes the face.
FontFace::~FontFace() { FT_Done_Face(face_); }

bool FontFace::hasGlyph(char32_t character) const {
    return FT_Get_Char_Index(face_, FT_ULong(character)) != 0;
}

FontCache& FontCache::shared() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() : library_(std::make_shared<FontLibrary>()) {}

FontCache::~FontCache() = default;

FontFace* FontCache::face(const std::string& file, float pixelSize) {
    const std::string path = FileUtils::shared().fullPathFor(file);
    if (path.empty()) {
        log("error font %s: not found", file.c_str());
        return nullptr;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(pixelSize > 0 && pixelSize <= kMaxPixelSize)) {
        log("error font %s: unusable size %g pixels", file.c_str(), double(pixelSize));
        return nullptr;
    }
    const std::string key = sizeKey(path, pixelSize);
    if (auto found = faces_.find(key); found != faces_.end()) {
        return found->second.get();
    }
    if (!library_->library) {
        log("error font %s: FreeType is not running", file.c_str());
        return nullptr;
    }
    // For a new path this inserts an empty entry, which is why the failures below erase it. After
    // such an erase the reference is dead and must not be used.
    std::shared_ptr<const std::string>& data = files_[path];
    if (!data) {
        auto bytes = FileUtils::shared().readFile(path);
        if (!bytes) {
            files_.erase(path);
            log("error font %s: cannot be read", file.c_str());
            return nullptr;
        }
        data = std::make_shared<const std::string>(std::move(*bytes));
    }
    FT_Face ftFace = nullptr;
    const FT_Error error =
        FT_New_Memory_Face(library_->library, reinterpret_cast<const FT_Byte*>(data->data()),
                           FT_Long(data->size()), 0, &ftFace);
    // The first check that fails names the reason. The size is set at 72 dots per inch, where a
    // point equals a pixel, so 20 pixels go in as 1280 in units of 1/64.
    const char* reason = nullptr;
    if (error != 0) {
        reason = "not a font file";
    } else if (!FT_IS_SCALABLE(ftFace) || ftFace->units_per_EM == 0) {
        reason = "not a scalable font";
    } else if (FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE) != 0) {
        reason = "has no Unicode character map";
    } else if (FT_Set_Char_Size(ftFace, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 72, 72) != 0) {
        reason = "cannot be scaled";
    } else if (!tablesInsideFile(*data)) {
        reason = "damaged: cut short";
    } else if (!readsGlyphs(ftFace)) {
        reason = "damaged: its glyphs cannot be read";
    }
    if (reason) {
        if (ftFace) {
            FT_Done_Face(ftFace);
        }
        // Faces made before keep their own hold on the bytes; the next attempt reads anew.
        files_.erase(path);
        log("error font %s: %s", file.c_str(), reason);
        return nullptr;
    }
    auto made = std::make_shared<FontFace>(library_, data, ftFace, file, pixelSize);
    FontFace* result = made.get();
    faces_.emplace(key, std::move(made));
    return result;
}

void FontCache::setFallbackFonts(std::vector<std::string> files) {
    fallbacks_ = std::move(files);
    // Setting the list again gives fonts that failed before another try.
    failedFallbacks_.clear();
}

std::vector<FontFace*> FontCache::chain(const std::string& file, float pixelSize) {
    std::vector<FontFace*> faces;
    FontFace* primary = face(file, pixelSize);
    if (!primary) {
        return faces;
    }
    faces.push_back(primary);
    for (const std::string& fallback : fallbacks_) {
        if (failedFallbacks_.count(fallback) != 0) {
            continue;
        }
        FontFace* extra = face(fallback, pixelSize);
        if (!extra) {
            failedFallbacks_.insert(fallback);
            continue;
        }
        // Faces are kept by resolved path, so a fallback that leads to the label's own file yields
        // the same pointer and is listed once.
        if (std::find(faces.begin(), faces.end(), extra) == faces.end()) {
            faces.push_back(extra);
        }
    }
    return faces;
}

void FontCache::removeAll() {
    faces_.clear();
    files_.clear();
}

}  // namespace mokt
