#pragma once
// A stage for the menus that reads the sample book as the app does after the shared-asset
// download: the package first, then the shared assets, each with its "sd" folder. The key-value
// store lives in a fresh folder of its own, the host is a recorder, and the managers start
// afresh. Tests are skipped when the book has not been built.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/HostRecorder.h"
#include "support/Stage.h"
#include "support/TestData.h"

namespace mokt::test {

class MenuBookStage : public Stage {
protected:
    void SetUp() override {
        const std::filesystem::path book = bookRoot();
        if (!std::filesystem::exists(book / "shared/assets/MainMenu.plhs")) {
            GTEST_SKIP() << "the sample book is not built (cmake --build ... --target book)";
        }
        writable_ = std::filesystem::temp_directory_path() /
                    ("mokt-menus-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(writable_);
        std::filesystem::create_directories(writable_);
        FileUtils& files = FileUtils::shared();
        savedPaths_ = files.searchPaths();
        savedWritable_ = files.writablePath();
        const std::string root = std::filesystem::canonical(book).string();
        const std::string set = assetSet();
        files.setSearchPaths({root + "/package/", root + "/shared/assets/",
                              root + "/episodes/assets/", root + "/package/" + set + "/",
                              root + "/shared/assets/" + set + "/",
                              root + "/episodes/assets/" + set + "/"});
        files.setWritablePath(writable_.string() + "/");
        UserDefault::purgeShared();
        SpriteFrameCache::shared().removeAll();
        directory_ = SceneDirectory::shared();
        SceneDirectory::shared() = {};
        resetManagers();
        useLanguage(PelkLanguageEnglish);
        // As the launch gives them: letters a font lacks come from these.
        FontCache::shared().setFallbackFonts({"fonts/DroidSerif.ttf", "fonts/KacstPen.ttf"});
        active_ = true;
    }

    void TearDown() override {
        if (!active_) {
            return;
        }
        Director::shared().reset();
        resetManagers();
        SceneDirectory::shared() = directory_;
        FontCache::shared().setFallbackFonts({});
        FontCache::shared().removeAll();
        UserDefault::purgeShared();
        FileUtils& files = FileUtils::shared();
        files.setSearchPaths(savedPaths_);
        files.setWritablePath(savedWritable_);
        std::filesystem::remove_all(writable_);
    }

    ~MenuBookStage() override {
        // What the story's state flushes on its way out goes with the folder.
        if (!writable_.empty()) {
            UserDefault::purgeShared();
            std::filesystem::remove_all(writable_);
        }
    }

    // The folder of the asset set the test draws with.
    virtual std::string assetSet() const { return "sd"; }

    static void resetManagers() {
        SceneManager::sharedManager()->reset();
        EpisodeManager::sharedManager()->reset();
        TextManager::sharedManager()->reset();
        AudioManager::sharedManager()->reset();
    }

    static void useLanguage(int language) {
        SceneManager::sharedManager()->setLanguage(language);
        SceneManager::sharedManager()->init();
    }

    // The host calls of a method, by name.
    std::vector<HostRecorder::Call> callsOf(const std::string& name) const {
        std::vector<HostRecorder::Call> found;
        for (const auto& call : host.calls) {
            if (call.name == name) {
                found.push_back(call);
            }
        }
        return found;
    }

    HostRecorder host;

private:
    bool active_ = false;
    std::filesystem::path writable_;
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
    SceneDirectory directory_;
};

}  // namespace mokt::test
