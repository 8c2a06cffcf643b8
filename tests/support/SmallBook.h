#pragma once
// A fixture for the story's own tests: a small book of the test's making in a temporary
// package (the first episode's scene table and its English texts), the sample book lending the
// HUD and the fonts, the story's managers started afresh, and the test's episode in place of
// the book's.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "story/audio/AudioManager.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/Stage.h"

namespace mokt::test {

class SmallBook : public Stage {
protected:
    // `name` keeps the temporary folder apart from other tests' (the process id is added).
    SmallBook(const std::string& name, const Value& scenes, const Value& texts,
              std::function<PelkEpisode*(int)> episode)
        : root_(std::filesystem::temp_directory_path() /
                ("mokt-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "package/Episodes/Episode01");
        std::filesystem::create_directories(root_ / "data");
        writePropertyList(package("Episodes/Episode01/episode01_en.plist"), texts);
        writePropertyList(package("Episodes/Episode01/episode01.plist"),
                          ValueMap{{"Scenes", scenes}});
        FileUtils& files = FileUtils::shared();
        files.setPackageRoot(root_ / "package");
        files.setWritablePath(root_ / "data");
        const std::string book = MOKT_BOOK_DIR "/package/";
        files.setSearchPaths({"", book, book + "sd"});
        UserDefault::purgeShared();
        AudioManager::sharedManager()->reset();
        OrvantaAudioManager::sharedEngine()->reset();
        EpisodeManager::sharedManager()->reset();
        TextManager::sharedManager()->reset();
        SceneManager::sharedManager()->reset();
        SceneManager::sharedManager()->setIsTutorialShowed(true);
        SceneDirectory::shared() = {};
        SceneDirectory::shared().episode = std::move(episode);
    }
    ~SmallBook() override {
        Director::shared().reset();
        EpisodeManager::sharedManager()->reset();
        UserDefault::purgeShared();
        std::filesystem::remove_all(root_);
    }

    std::string package(const std::string& file) const { return root_ / "package" / file; }

    std::filesystem::path root_;
};

}  // namespace mokt::test
