#pragma once
// A stage for the menu screens: a package folder with the book's fonts (linked from the font
// packages), menu words of both languages and the episodes list, an empty writable path, fresh
// settings, blank pictures for every frame a screen asks for, and a recorded host.

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Chance.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "platform/widgets/MenuItem.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "support/HostRecorder.h"
#include "support/Stage.h"

namespace mokt::test {

class MenuFixture : public Stage {
protected:
    MenuFixture()
        : root_(std::filesystem::temp_directory_path() /
                ("menus-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()))),
          savedDirectory_(SceneDirectory::shared()),
          savedPaths_(FileUtils::shared().searchPaths()) {
        namespace fs = std::filesystem;
        fs::create_directories(root_ / "pkg/fonts");
        fs::create_directories(root_ / "pkg/Menus");
        fs::create_directories(root_ / "data");
        const std::map<std::string, std::string> fonts = {
            {"KacstPen.ttf", "/usr/share/fonts/truetype/kacst/KacstPen.ttf"},
            {"ae_Mashq.ttf", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Mashq.ttf"},
            {"ae_Mashq-Bold.ttf", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Mashq-Bold.ttf"},
            {"LinBiolinum_R.ttf", "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_R.otf"},
            {"LinBiolinum_RB.ttf", "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf"},
            {"DroidSerif.ttf", "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"},
        };
        for (const auto& [name, file] : fonts) {
            fs::create_symlink(file, root_ / "pkg/fonts" / name);
        }
        writeWords();
        writeEpisodes();
        FileUtils::shared().setSearchPaths({(root_ / "pkg").string() + "/"});
        FileUtils::shared().setWritablePath((root_ / "data").string() + "/");
        FontCache::shared().removeAll();
        UserDefault::purgeShared();
        SceneManager::sharedManager()->reset();
        EpisodeManager::sharedManager()->reset();
        AudioManager::sharedManager()->reset();
        SpriteFrameCache::shared().removeAll();
        SceneDirectory::shared() = {};
        SceneDirectory::shared().parentalGate =
            [this](int kind, std::optional<ParentalGateEmailData> mail,
                   const std::optional<ParentalGateShareData>&) {
                gates.push_back(kind);
                if (mail) {
                    mails.push_back(*mail);
                }
                return Node::create();
            };
        SceneDirectory::shared().mainMenu = [this](int market, bool skip) -> Scene* {
            mainMenus.push_back({market, skip});
            return Scene::create();
        };
        SceneDirectory::shared().finishEpisode = [this]() -> Scene* {
            ++finishScenes;
            return Scene::create();
        };
    }

    ~MenuFixture() override {
        SceneDirectory::shared() = savedDirectory_;
        SpriteFrameCache::shared().removeAll();
        FontCache::shared().removeAll();
        UserDefault::purgeShared();
        FileUtils::shared().setSearchPaths(savedPaths_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void setLanguage(const std::string& code) {
        SceneManager::sharedManager()->setLanguageCode(code);
    }

    // A blank picture of the given size under the frame's name.
    static void frame(const std::string& name, float width = 40, float height = 20) {
        Image image;
        image.width = int(width);
        image.height = int(height);
        image.rgba.assign(size_t(image.width) * size_t(image.height) * 4, 200);
        Texture* texture = Texture::create(std::move(image));
        SpriteFrameCache::shared().addSpriteFrame(SpriteFrame::create(texture), name);
    }

    std::string packagePath(const std::string& path) const {
        return (root_ / "pkg" / path).string();
    }

    void writeFile(const std::string& path, const Value& value) {
        std::filesystem::create_directories((root_ / "pkg" / path).parent_path());
        writePropertyList((root_ / "pkg" / path).string(), value);
    }

    // Taps at a point of the window (y up) and lets the tap reach its handler.
    void tap(Point where);
    void tapItem(MenuItem* item);
    // From now on the parental gate is answered rightly at once: the action reaches the host.
    void answerGatesRightly();
    // The recorded host calls of one method, as "name arg arg".
    std::vector<std::string> hostLines(const std::string& name) const;

    HostRecorder host;
    std::vector<int> gates;
    std::vector<ParentalGateEmailData> mails;
    // What the main menu and the finish scene were asked for.
    std::vector<std::pair<int, bool>> mainMenus;
    int finishScenes = 0;

private:
    static int& counter() {
        static int count = 0;
        return count;
    }
    void writeWords();
    void writeEpisodes();

    std::filesystem::path root_;
    SceneDirectory savedDirectory_;
    std::vector<std::string> savedPaths_;
};

}  // namespace mokt::test
