// The application object: the launch's asset set, scale and search paths by the frame's height,
// the first scene by the host's show-splash flag, and the background and foreground around a
// story scene that the child may have paused.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApplication.h"
#include "bridge/AppCallbacks.h"
#include "bridge/HostCallbacks.h"
#include "menus/mainmenu/MainMenuScene.h"
#include "menus/splash/AndroidSplashScene.h"
#include "platform/actions/Shake.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "story/audio/AudioManager.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Paths = std::vector<std::string>;

class GameApplicationTest : public StoryStage {
protected:
    ~GameApplicationTest() override {
        Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(nullptr, nullptr, JNI_TRUE);
        Shake::setVibrator({});
        SceneDirectory::shared() = {};
    }

    // A launch as the host's first renderer call makes it, on a frame of this height.
    // The engine's paths before it are the package's.
    void launchAt(float height, Paths enginePaths = {""}) {
        Director& director = Director::shared();
        director.reset();
        director.setFrameSize({1229, height});
        FileUtils::shared().setSearchPaths(std::move(enginePaths));
        GameApplication app;
        EXPECT_TRUE(app.launch());
        step();
    }
};

TEST_F(GameApplicationTest, TheFrameHeightChoosesTheAssetSetItsScaleAndItsSearchPaths) {
    const struct {
        float height;
        const char* folder;
        int index;
        float scale;
    } cases[] = {
        {1536, "ipadhd", 0, 4}, {769, "ipadhd", 0, 4}, {768, "hd", 1, 2},
        {385, "hd", 1, 2},      {384, "sd", 2, 1},     {300, "sd", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        launchAt(c.height);
        const std::string set = c.folder;
        EXPECT_EQ(SceneManager::sharedManager()->assetSetIndex, c.index);
        EXPECT_EQ(Director::shared().contentScaleFactor(), c.scale);
        EXPECT_EQ(Director::shared().winSize(), (Size{615, 384})) << "the design size";
        // The package first, then what the downloads bring; the first that holds a file wins.
        EXPECT_EQ(FileUtils::shared().searchPaths(),
                  (Paths{"", writable + "/assets/", set + "/", writable + "/" + set + "/",
                         writable + "/assets/" + set + "/"}));
    }
}

TEST_F(GameApplicationTest, TheFirstSceneIsTheSplashUntilTheHostSaysOtherwise) {
    launchAt(768);
    EXPECT_NE(dynamic_cast<AndroidSplashScene*>(Director::shared().runningScene()), nullptr);

    // The main menu stands on the shared assets, which the splash would have fetched.
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(nullptr, nullptr, JNI_FALSE);
    const std::string shared = MOKT_BOOK_DIR "/shared/assets/";
    launchAt(768, {"", shared, shared + "hd/"});
    EXPECT_NE(dynamic_cast<MainMenuScene*>(Director::shared().runningScene()), nullptr);
}

TEST_F(GameApplicationTest, AScenePausedByTheChildStaysSilentInTheForeground) {
    PelkScene* scene = open(0, 0, 0, 0);
    ASSERT_TRUE(scene);
    const int music = AudioManager::sharedManager()->playMusic("MainMenu_Music", true);
    const auto called = [&](const std::string& line) {
        const auto lines = host.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const std::string pause = "pauseAudio " + std::to_string(music);
    const std::string resume = "resumeAudio " + std::to_string(music);

    GameApplication app;
    host.calls.clear();
    app.enterBackground();
    EXPECT_TRUE(called(pause));
    EXPECT_TRUE(Director::shared().isPaused());
    EXPECT_TRUE(std::filesystem::exists(writable + "/settings.plist")) << "the store is on disk";
    app.enterForeground();
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_TRUE(called(resume));

    // The drawer, a dialog or the tutorial paused the scene: it stays silent until it resumes
    // itself.
    scene->pauseScene(true);
    app.enterBackground();
    host.calls.clear();
    app.enterForeground();
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_FALSE(called(resume));
    scene->pauseScene(false);
    EXPECT_TRUE(called(resume));
}

}  // namespace
}  // namespace mokt::test
