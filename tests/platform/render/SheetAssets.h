/*
 * Builds a temporary asset folder on construction and takes it away on destruction. The
 * constructor draws the images, writes them beside the property list, swaps the shared search
 * paths for the new folder and empties the shared caches, so that a bare file name resolves to a
 * freshly written file. The destructor empties the caches, puts the old paths back and deletes the
 * folder. Paths and caches belong to the whole process, so two live instances must nest: the later
 * one has to go first, or the wrong paths come back. The colour constants and their printer serve
 * the pixel comparisons.
 */
#pragma once
// A small sheet written into a fresh folder that becomes the only search path, so that render
// tests load real files. The sheet "sheet.plist" is 96 x 64 pixels of solid blocks:
//
//   x:  0..32 red     32..64 green    64..96 white              (y 0..32, the top row)
//       0..32 blue    32..64 yellow   64..96 white at half alpha (y 32..64)
//
// and "other.png" is a 4 x 4 magenta image.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "support/OffscreenGl.h"

namespace mokt {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Color4B. The int casts keep the 8-bit channels from being streamed as characters.
inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace mokt

namespace mokt::test {

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kYellow{255, 255, 0, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kHalfWhite{255, 255, 255, 128};
inline constexpr Color4B kMagenta{255, 0, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

// Rows run from the top down, four bytes to a pixel, so pixel (x, y) starts at byte (y * width +
// x) * 4: in the 96 wide sheet, (32, 1) starts at 512. Alpha is written straight, not
// premultiplied.
inline std::vector<uint8_t> blockImage(int width, int height, auto colorAt) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = colorAt(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return rgba;
}

// Rects are x, y, width, height in pixels from the top left. redGreen covers x 16..48 and so
// straddles the colour edge at 32; redBlue does the same downwards with y 16..48. trimmedGreen has
// the rect of green but adds an offset and a larger original size.
inline const char* kSheetPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>sheet.png</string>
  <key>frames</key><dict>
    <key>red</key><dict><key>rect</key><array><integer>0</integer><integer>0</integer><integer>32</integer><integer>32</integer></array></dict>
    <key>green</key><dict><key>rect</key><array><integer>32</integer><integer>0</integer><integer>32</integer><integer>32</integer></array></dict>
    <key>blue</key><dict><key>rect</key><array><integer>0</integer><integer>32</integer><integer>32</integer><integer>32</integer></array></dict>
    <key>white</key><dict><key>rect</key><array><integer>64</integer><integer>0</integer><integer>32</integer><integer>32</integer></array></dict>
    <key>halfWhite</key><dict><key>rect</key><array><integer>64</integer><integer>32</integer><integer>32</integer><integer>32</integer></array></dict>
    <key>redGreen</key><dict><key>rect</key><array><integer>16</integer><integer>8</integer><integer>32</integer><integer>16</integer></array></dict>
    <key>redBlue</key><dict><key>rect</key><array><integer>8</integer><integer>16</integer><integer>16</integer><integer>32</integer></array></dict>
    <key>trimmedGreen</key><dict>
      <key>rect</key><array><integer>32</integer><integer>0</integer><integer>32</integer><integer>32</integer></array>
      <key>offset</key><array><real>10</real><real>-6</real></array>
      <key>size</key><array><integer>64</integer><integer>64</integer></array>
    </dict>
  </dict>
</dict></plist>
)";

class SheetAssets {
public:
    SheetAssets() {
        std::string pattern = ::testing::TempDir() + "mokt_render_XXXXXX";
        // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder name
        // afterwards. The slash is added here because file names are appended to folder_ directly.
        folder_ = mkdtemp(pattern.data()) ? pattern + "/" : "";
        writePng(folder_ + "sheet.png", 96, 64, blockImage(96, 64, [](int x, int y) {
                     const bool top = y < 32;
                     if (x < 32) {
                         return top ? kRed : kBlue;
                     }
                     if (x < 64) {
                         return top ? kGreen : kYellow;
                     }
                     return top ? kWhite : kHalfWhite;
                 }));
        writePng(folder_ + "other.png", 4, 4, blockImage(4, 4, [](int, int) { return kMagenta; }));
        write("sheet.plist", kSheetPlist);
        savedPaths_ = FileUtils::shared().searchPaths();
        FileUtils::shared().setSearchPaths({folder_});
        // Entries an earlier test cached under the same names would otherwise answer in place of
        // the files just written.
        clearCaches();
    }
    ~SheetAssets() {
        clearCaches();
        FileUtils::shared().setSearchPaths(savedPaths_);
        std::error_code ignored;
        // With an error code, a failed removal is reported there and not thrown as a
        // filesystem_error, which would end the program if it left a destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would delete the folder and restore the search paths a second time, while the first
    // object still relies on them.
    SheetAssets(const SheetAssets&) = delete;
    SheetAssets& operator=(const SheetAssets&) = delete;

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& file) const { return folder_ + file; }
    // Binary mode and the string's own length keep the bytes exactly as given, zeros included,
    // which the damaged PNG cases depend on.
    void write(const std::string& file, const std::string& contents) const {
        std::ofstream(folder_ + file, std::ios::binary) << contents;
    }
    // Frames go before textures because a frame holds on to its texture.
    static void clearCaches() {
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
    }

private:
    std::string folder_;
    std::vector<std::string> savedPaths_;
};

}  // namespace mokt::test
