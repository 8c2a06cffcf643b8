#pragma once
// Fonts for the text tests: the Debian font packages that the build installs, found through the
// search paths as the book's fonts are. Each test starts with no fallback fonts and an empty
// font cache, and records the log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/text/FontCache.h"
#include "support/Stage.h"

namespace mokt::test {

inline constexpr const char* kKacstPen = "KacstPen.ttf";
inline constexpr const char* kMashq = "ae_Mashq.ttf";
inline constexpr const char* kBiolinum = "LinBiolinum_R.otf";
inline constexpr const char* kNotoSerif = "NotoSerif-Regular.ttf";

class FontFixture : public Stage {
protected:
    FontFixture() : savedPaths_(FileUtils::shared().searchPaths()) {
        FileUtils::shared().setSearchPaths({
            "/usr/share/fonts/truetype/kacst/",
            "/usr/share/fonts/truetype/fonts-arabeyes/",
            "/usr/share/fonts/opentype/linux-libertine/",
            "/usr/share/fonts/truetype/noto/",
        });
        FontCache::shared().removeAll();
        FontCache::shared().setFallbackFonts({});
        setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~FontFixture() override {
        setLogSink(nullptr);
        FontCache::shared().setFallbackFonts({});
        FontCache::shared().removeAll();
        FileUtils::shared().setSearchPaths(savedPaths_);
    }

    FontFace* face(const char* file, float pixels = 20) {
        FontFace* found = FontCache::shared().face(file, pixels);
        EXPECT_NE(found, nullptr) << file << " is missing: install the font packages";
        return found;
    }

    std::vector<std::string> logLines;

private:
    std::vector<std::string> savedPaths_;
};

}  // namespace mokt::test
