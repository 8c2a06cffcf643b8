// Every test finds the process as the program started it, whichever tests ran before it in the
// same process and in whatever order: after each test (its fixture gone) the state that lives
// as long as the process, and that the next test cannot see was left behind, is put back. That
// is where files are found and written; what was read from there and is kept by its name (the
// caches of animations, sprite frames, textures and fonts, the fonts that stand in for missing
// letters, the operator's addresses), since the same name means another file under other
// paths; and the host's show-splash flag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/AppCallbacks.h"
#include "bridge/HostCallbacks.h"
#include "bridge/OperatorConfig.h"
#include "menus/about/AboutConfig.h"
#include "platform/animation/AnimationFile.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/text/FontCache.h"

namespace mokt::test {
namespace {

class ProcessState : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        const FileUtils& files = FileUtils::shared();
        searchPaths_ = files.searchPaths();
        packageRoot_ = files.packageRoot();
        writablePath_ = files.writablePath();
        fallbackFonts_ = FontCache::shared().fallbackFonts();
        showSplash_ = showSplashFlag();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        FileUtils& files = FileUtils::shared();
        files.setSearchPaths(searchPaths_);
        files.setPackageRoot(packageRoot_);
        files.setWritablePath(writablePath_);
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FontCache::shared().removeAll();
        FontCache::shared().setFallbackFonts(fallbackFonts_);
        OperatorConfig::purgeShared();
        AboutConfig::purgeShared();
        if (showSplashFlag() != showSplash_) {
            Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(
                nullptr, nullptr, showSplash_ ? JNI_TRUE : JNI_FALSE);
        }
    }

    std::vector<std::string> searchPaths_;
    std::string packageRoot_;
    std::string writablePath_;
    std::vector<std::string> fallbackFonts_;
    bool showSplash_ = true;
};

// Installed before the tests run, beside the printer of results.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessState);
    return true;
}();

}  // namespace
}  // namespace mokt::test
