// Pictures of the splash, the download popup, the settings dialog and the parental gate in
// both languages at three window sizes, drawn from the built sample book, for a person to look
// at. Runs only when MOKT_MENUS_SHOTS names a folder for the pictures (and the book is built
// under MOKT_BOOK, by default build/book).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bridge/PelkAPI.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "menus/gate/ParentalGateLayer.h"
#include "menus/settings/SettingsMenuLayer.h"
#include "menus/splash/AndroidSplashScene.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "support/HostRecorder.h"
#include "support/OffscreenGl.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

// Draws the splash, the download popup, the settings dialog and the parental gate off screen and
// saves each as a PNG, once for each pairing of window size and language. SetUp finds the folders
// or skips. In each round start rebuilds the engine, frames lets the animations run, and shoot
// draws the moment reached and writes the file. The director, the caches, the file lookup, the
// stored settings and the managers are shared by the whole process, so start sets them up anew
// before a scene is made.
struct Window {
    int width, height;
};

class MenusScreensTest : public ::testing::Test {
protected:
    // A skip here keeps the test body from running, but gtest still calls TearDown.
    void SetUp() override {
        const char* shots = std::getenv("MOKT_MENUS_SHOTS");
        if (!shots) {
            GTEST_SKIP() << "set MOKT_MENUS_SHOTS to a folder to draw the menus";
        }
        folder = shots;
        const char* book = std::getenv("MOKT_BOOK");
        // An absolute root keeps the search paths in start independent of the working directory.
        // The closing slash lets names such as "package/" be appended as they are.
        root = fs::absolute(book ? book : "build/book").string() + "/";
        if (!fs::exists(root + "package/fonts")) {
            GTEST_SKIP() << "no built book under " << root;
        }
        fs::create_directories(folder);
        writable = (fs::temp_directory_path() / "mokt_menus_shots").string() + "/";
        fs::create_directories(writable);
    }

    // A fresh engine at the window's size and asset set, in the language.
    void start(Window window, const char* language) {
        Director& director = Director::shared();
        director.reset();
        // The scene and the renderer go while their context still exists; gl is let go after them.
        director.setRenderer(nullptr);
        // The pictures of the window before go with its context.
        gl.reset();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl = std::make_unique<OffscreenGl>(window.width, window.height);
        ASSERT_TRUE(gl->ok()) << gl->failure();
        director.setRenderer(std::make_unique<Renderer>());
        director.setFrameSize({float(window.width), float(window.height)});
        director.setDesignResolution({615, 384});
        // The three sizes in kWindows are all taller than 384, so they take the hd set, scale
        // factor 2 and asset set index 1. A window 384 high or lower would take sd, 1 and 2.
        const bool hd = window.height > 384;
        director.setContentScaleFactor(hd ? 2 : 1);
        const std::string set = hd ? "hd" : "sd";
        FileUtils& files = FileUtils::shared();
        files.setPackageRoot(root + "package/");
        files.setWritablePath(writable);
        files.setSearchPaths({"", root + "shared/assets/", set, root + "shared/assets/" + set});
        SpriteFrameCache::shared().removeAll();
        FontCache::shared().removeAll();
        FontCache::shared().setFallbackFonts({"fonts/LinBiolinum_R.ttf", "fonts/KacstPen.ttf"});
        // The file goes first and then the shared object, so neither the disk nor the memory keeps
        // the language of the round before.
        fs::remove(writable + UserDefault::kFileName);
        UserDefault::purgeShared();
        UserDefault::shared().setStringForKey("PelkLanguage", language);
        UserDefault::shared().flush();
        SceneManager::sharedManager()->reset();
        SceneManager::sharedManager()->assetSetIndex = hd ? 1 : 2;
        AudioManager::sharedManager()->reset();
    }
    // Takes things down in the order start does: scene, renderer, context. After a skip gl is
    // still null and its reset does nothing.
    void TearDown() override {
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        gl.reset();
    }

    // Runs the engine in steps of 1/60 second without asking for a picture; frames(0.5f) is about
    // 30 steps. The time is summed in floats, so the count can be one off.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Director::shared().mainLoop(1.0f / 60, false);
        }
    }
    // The zero step draws without moving any animation on, so the picture shows the moment frames
    // stopped at. A file is named like splash_sky_en_1229x768.png.
    void shoot(const std::string& screen, Window window, const char* language) {
        Director::shared().mainLoop(0, true);
        const std::string file = folder + "/" + screen + "_" + language + "_" +
                                 std::to_string(window.width) + "x" +
                                 std::to_string(window.height) + ".png";
        EXPECT_TRUE(gl->savePng(file)) << file;
    }

    // The first size has nearly the shape of the 615x384 design (1.6 to 1), the second is wider
    // (1.78) and the third narrower (1.33), so each layout is seen with too much and too little
    // width.
    static constexpr Window kWindows[] = {{1229, 768}, {1280, 720}, {1024, 768}};
    static constexpr const char* kLanguages[] = {"en", "ar"};

    HostRecorder host;
    std::unique_ptr<OffscreenGl> gl;
    std::string folder, root, writable;
};

TEST_F(MenusScreensTest, Splash) {
    for (Window window : kWindows) {
        for (const char* language : kLanguages) {
            start(window, language);
            AndroidSplashScene* splash = AndroidSplashScene::create(-1, false);
            Director::shared().runWithScene(splash);
            frames(1);
            shoot("splash_sky", window, language);
            // This adds to the second already run, so the ground is pictured about 10.5 seconds
            // after the start.
            frames(9.5f);
            shoot("splash_ground", window, language);
            // The handlers are called directly and no time passes before the picture, so it shows
            // the splash just as the 37.5 report left it.
            splash->splashLayer()->onPlayTouched(nullptr);
            splash->splashLayer()->onDownloadProgress(37.5f);
            shoot("splash_progress", window, language);
        }
    }
}

TEST_F(MenusScreensTest, DialogsAndPopup) {
    // start leaves the scene directory alone, so installing the gate once serves all six rounds.
    installParentalGate(SceneDirectory::shared());
    for (Window window : kWindows) {
        for (const char* language : kLanguages) {
            start(window, language);
            Scene* scene = Scene::create();
            scene->addChild(ColorLayer::create(Color4B{120, 160, 190, 255}));
            Director::shared().runWithScene(scene);
            frames(0.1f);

            DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
            scene->addChild(popup, 50);
            popup->show();
            frames(1.2f);
            // Progress arrives as a map whose "perc" is a fraction written as text. The picture
            // follows the second report, 0.6.
            popup->onDownloadProgress(Value(ValueMap{{"perc", Value("0.500000")}}));
            popup->onDownloadProgress(Value(ValueMap{{"perc", Value("0.600000")}}));
            shoot("download", window, language);
            // Each overlay leaves the scene before the next one comes, so a picture holds just
            // one.
            popup->removeFromParent();

            SettingsMenuLayer* settings = SettingsMenuLayer::create();
            scene->addChild(settings, 32);
            settings->showLayer();
            frames(0.5f);
            shoot("settings", window, language);
            settings->removeFromParent();

            // The gate is opened through the API, as a rating request would open it, and not added
            // by hand. It stays on the scene until the director is reset, by the next start or by
            // TearDown.
            PelkAPI::sharedAPI()->Rate();
            frames(0.5f);
            shoot("gate", window, language);
        }
    }
    // The directory outlives this test, so the hook is taken out again for the tests that run
    // after it.
    SceneDirectory::shared().parentalGate = nullptr;
}

}  // namespace
}  // namespace mokt::test
