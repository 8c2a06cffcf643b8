#include "app/GameApplication.h"

#include <string>
#include <vector>

#include "app/Screens.h"
#include "bridge/AppCallbacks.h"
#include "bridge/HostClasses.h"
#include "bridge/ParseManager.h"
#include "menus/mainmenu/MainMenuScene.h"
#include "menus/splash/AndroidSplashScene.h"
#include "platform/actions/Shake.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/jni/HostCalls.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

struct AssetSet {
    const char* folder;
    float referenceHeight;
};

// Index 0 "ipadhd", 1 "hd", 2 "sd"; only the heights decide.
constexpr AssetSet kAssetSets[] = {{"ipadhd", 1536}, {"hd", 768}, {"sd", 384}};
constexpr Size kDesignSize{615, 384};

int assetSetForHeight(float frameHeight) {
    if (frameHeight > 768) {
        return 0;
    }
    return frameHeight > 384 ? 1 : 2;
}

// A shake that asks for it makes the device vibrate once, through the host.
void installVibrator() {
    Shake::setVibrator([] { callHost({host::kUtils, "doVibrate", "()V"}, {}); });
}

// The first scene: the splash with the shared-asset download while the host asks for it,
// otherwise the main menu. Nothing runs yet, so the scene simply starts.
void runFirstScene() {
    Scene* first = showSplashFlag() ? static_cast<Scene*>(AndroidSplashScene::create(-1, false))
                                    : static_cast<Scene*>(MainMenuScene::create(-1, false));
    if (!first) {
        mokt::log("launch: the first scene could not be made");
        return;
    }
    SceneManager::sharedManager()->goToScene(first, true);
}

}  // namespace

bool GameApplication::launch() {
    Director& director = Director::shared();
    const Size frame = director.frameSize();
    director.setDesignResolution(kDesignSize);

    // The engine's paths (the package root) first, then what the downloads bring: the shared
    // assets, the asset set's folder in the package, and the set's folders in the writable
    // path. The first path that holds a file wins.
    FileUtils& files = FileUtils::shared();
    const std::string writable = files.writablePath();
    std::vector<std::string> paths = files.searchPaths();
    paths.push_back(writable + "assets/");

    const int assetSet = assetSetForHeight(frame.height);
    // The settings and the menu words are read here, with the package's own paths.
    SceneManager::sharedManager()->assetSetIndex = assetSet;
    const std::string folder = kAssetSets[assetSet].folder;
    paths.push_back(folder);
    paths.push_back(writable + folder);
    paths.push_back(writable + "assets/" + folder);
    director.setContentScaleFactor(kAssetSets[assetSet].referenceHeight / kDesignSize.height);
    files.setSearchPaths(std::move(paths));

    // KacstPen, the scene font in both languages, has no Latin letters or digits.
    FontCache::shared().setFallbackFonts({"fonts/LinBiolinum_R.ttf", "fonts/KacstPen.ttf"});

    ParseManager::sharedManager()->initParse();
    installScreens();
    installVibrator();
    runFirstScene();
    return true;
}

void GameApplication::enterBackground() {
    AudioManager::sharedManager()->pauseAudio();
    Director::shared().pause();
    UserDefault::shared().flush();
}

void GameApplication::enterForeground() {
    Director& director = Director::shared();
    director.resume();
    Scene* running = director.runningScene();
    // A story scene that the child paused (drawer, dialog, tutorial) stays silent until it
    // un-pauses itself.
    auto* story = dynamic_cast<PelkScene*>(running);
    if (running && !(story && story->paused)) {
        AudioManager::sharedManager()->resumeAudio();
    }
}

}  // namespace mokt
