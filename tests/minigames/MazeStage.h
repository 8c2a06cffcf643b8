#pragma once
// A stage for the games: the built sample book on the search paths in one asset set, a host
// recorder for the sounds, fresh story managers, and an episode whose first group holds the
// maze and one plain scene after it, so that skip, next and replay run the story's own flow.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

#include "episodes/common/MiniGameRow.h"
#include "minigames/MiniGames.h"
#include "minigames/dates/FallingDatesIntroScene.h"
#include "minigames/maze/PacmanScene.h"
#include "platform/core/Chance.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/HostRecorder.h"
#include "support/Stage.h"
#include "support/TestData.h"

namespace mokt::test {

// Where the story goes after the game.
class AfterGameScene : public Creatable<AfterGameScene, PelkScene> {
public:
    bool setUpScene() {
        mainLayer = PelkLayer::create();
        return PelkScene::setUpScene();
    }
};

// The game of the first scene key, then the plain scene.
inline std::string gameKey = "Pacman";

class GameEpisode : public Creatable<GameEpisode, PelkEpisode> {
public:
    bool setUpNode() {
        scenes = Value(ValueArray{Value(ValueArray{Value(gameKey), Value("AfterGame")})});
        return true;
    }
    PelkScene* getEpisodeScene(int group, int index) override {
        static constexpr SceneFactoryRow kRows[] = {
            // The games through the directory's hook, as the episodes reach them.
            {"Pacman", &makeMiniGame<"Pacman">},
            {"FallingDatesIntro", &makeMiniGame<"FallingDatesIntro">},
            {"AfterGame", &makeScene<AfterGameScene>},
        };
        return makeSceneFromTable(keyAt(group, index), kRows, std::size(kRows));
    }
};

class GameStage : public Stage {
protected:
    static std::string book() { return bookRoot() + "/"; }
    static bool hasBook() {
        return std::filesystem::exists(book() + "episodes/assets/sd/Maps/Map01.tmx");
    }

    void SetUp() override {
        if (!hasBook()) {
            GTEST_SKIP() << "the sample book is not built (cmake --build ... --target book)";
        }
        gameKey = "Pacman";
        useScale(1);
    }
    void TearDown() override {
        Director::shared().reset();
        SceneDirectory::shared().episode = nullptr;
        SceneDirectory::shared().miniGame = nullptr;
        FileUtils::shared().setSearchPaths({});
    }

    // The asset set of content scale c (1 sd, 2 hd, 4 ipadhd), with a window of its size.
    void useScale(int c, const std::string& first = "") {
        Director& director = Director::shared();
        director.reset();
        director.setDesignResolution({615, 384});
        director.setFrameSize({615.0f * float(c), 384.0f * float(c)});
        director.setContentScaleFactor(float(c));
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        const std::string set = c == 4 ? "ipadhd" : c == 2 ? "hd" : "sd";
        const std::string root = book();
        std::vector<std::string> paths;
        if (!first.empty()) {
            paths.push_back(first);
        }
        for (const std::string& top : {root + "package/", root + "episodes/assets/"}) {
            paths.push_back(top);
            paths.push_back(top + set + "/");
        }
        FileUtils& files = FileUtils::shared();
        files.setSearchPaths(paths);
        const auto writable = std::filesystem::temp_directory_path() / "mokt-games-test/";
        std::filesystem::create_directories(writable);
        files.setWritablePath(writable.string());
        FontCache::shared().setFallbackFonts({"fonts/LinBiolinum_R.ttf", "fonts/KacstPen.ttf"});
        SceneManager* settings = SceneManager::sharedManager();
        settings->reset();
        settings->setLanguage(language);
        settings->setIsTutorialShowed(true);
        AudioManager::sharedManager()->reset();
        EpisodeManager::sharedManager()->reset();
        TextManager::sharedManager()->reset();
        Chance::shared().reseedUnseeded(7);
        Chance::shared().seed48(7);
        installMiniGames(SceneDirectory::shared());
        SceneDirectory::shared().episode = [](int) -> PelkEpisode* {
            return GameEpisode::create();
        };
    }

    // Enters a game through the loading scene and waits until it has been shown.
    PacmanScene* enterMaze() {
        gameKey = "Pacman";
        EpisodeManager::sharedManager()->goToEpisode(0, 0, 0, 0);
        return waitForScene<PacmanScene>();
    }
    FallingDatesIntroScene* enterDates() {
        gameKey = "FallingDatesIntro";
        EpisodeManager::sharedManager()->goToEpisode(0, 0, 0, 0);
        return waitForScene<FallingDatesIntroScene>();
    }
    template <class S>
    S* waitForScene(float limit = 6) {
        for (float t = 0; t < limit; t += 1.0f / 60) {
            step();
            auto* scene = dynamic_cast<S*>(Director::shared().runningScene());
            if (scene && scene->isShown() && !Director::shared().isInTransition()) {
                advance(0.2f);
                return scene;
            }
        }
        return nullptr;
    }

    void tap(Point world) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{1, world}});
        touches.touchesEnded({{1, world}});
    }
    static Point centreOf(Node* node) {
        const Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Taps the first item of a menu.
    void tapMenu(Menu* menu, size_t item = 0) {
        std::vector<Node*> items;
        for (const auto& child : menu->children()) {
            if (dynamic_cast<MenuItem*>(child.get())) {
                items.push_back(child.get());
            }
        }
        ASSERT_LT(item, items.size());
        tap(centreOf(items[item]));
    }

    int language = 0;
    HostRecorder host;
};

}  // namespace mokt::test
