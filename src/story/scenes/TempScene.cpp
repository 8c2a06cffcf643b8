#include "story/scenes/TempScene.h"

#include "bridge/PelkAPI.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"

namespace mokt {

void TempScene::afterSceneShown() {
    Scene::afterSceneShown();
    // The scene that left is gone by now, and with it the last holder of its pictures.
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    const Size size = Director::shared().winSize();
    PelkAPI::sharedAPI()->showLoader({size.width / 2, size.height / 2}, true);
    runAction(sequence(delay(1), call(this, &TempScene::onLoadingEnded)));
}

void TempScene::onLoadingEnded() { goToNextScene(); }

void TempScene::leaveScene() {
    PelkAPI::sharedAPI()->removeLoader();
    Scene::leaveScene();
}

void TempScene::goToNextScene() {
    if (EpisodeManager::sharedManager()->getEpisodeScene()) {
        return;
    }
    // The position names no scene that can be made: back to the menu, keeping the saved
    // position, so that the child is never left on the spinner.
    log("error: no scene for episode %d, group %d, scene %d; back to the main menu",
        EpisodeManager::sharedManager()->episodeIndex + 1,
        EpisodeManager::sharedManager()->episodeSceneIndex,
        EpisodeManager::sharedManager()->sceneIndex);
    PelkAPI::sharedAPI()->removeLoader();
    SceneManager::sharedManager()->goToMainMenu(0, true);
}

bool TempSceneMainMenu::setUpScene(int market, bool skip) {
    marketEpisode = market;
    skipIntro = skip;
    return TempScene::setUpScene();
}

namespace {

void goToMade(const std::function<Scene*()>& make, const char* what) {
    Scene* scene = make ? make() : nullptr;
    if (!scene) {
        log("error: the %s cannot be made", what);
        return;
    }
    SceneManager::sharedManager()->goToScene(scene, true);
}

}  // namespace

void TempSceneMainMenu::goToNextScene() {
    auto& mainMenu = SceneDirectory::shared().mainMenu;
    goToMade([&] { return mainMenu ? mainMenu(marketEpisode, skipIntro) : nullptr; }, "main menu");
}

void TempSceneFinishEpisode::goToNextScene() {
    goToMade(SceneDirectory::shared().finishEpisode, "finish-episode scene");
}

void TempScenePopup::goToNextScene() {
    goToMade(SceneDirectory::shared().endOfEpisodePrompt, "end-of-episode prompt");
}

}  // namespace mokt
