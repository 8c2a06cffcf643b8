/*
 * Builds the main menu over its panorama and handles what its buttons do. setUpScene creates the
 * panorama, the two button menus and the drawer, and the buttons stay hidden until
 * showMainMenuButtons slides them in. afterSceneShown then either puts up the download layer or
 * starts the panorama. Settings and About go through openDialog, which pauses the scene, and
 * onAfterHidePopupWithOverlay resumes it, so the two must stay paired.
 */
#include "menus/mainmenu/MainMenuScene.h"

#include "bridge/ParseManager.h"
#include "bridge/PelkAPI.h"
#include "menus/about/AboutMenuLayer.h"
#include "menus/mainmenu/MainMenuLayer.h"
#include "menus/settings/SettingsMenuLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/TextManager.h"

namespace mokt {
namespace {

constexpr int kPanoramaZ = 0;
constexpr int kButtonsZ = 0;
constexpr int kDrawerZ = 30;
// Above the drawer's 30, so that an open dialog covers it.
constexpr int kMenuDialogZ = 32;
constexpr float kButtonsSlideSeconds = 0.5f;
constexpr float kEaseRate = 3;
constexpr float kTopMenuPadding = 5;
constexpr float kPlayLift = 40;
constexpr float kTopMenuInset = 10;

// Gives null when either frame is missing. createMainMenuButtons then leaves before it makes the
// menus, and setUpScene reports failure because playMenu and topMenu are still null.
MenuItemSprite* menuButton(const char* normal, const char* selected, MenuCallback action) {
    Sprite* up = Sprite::createWithSpriteFrameName(normal);
    Sprite* down = Sprite::createWithSpriteFrameName(selected);
    return up && down ? MenuItemSprite::create(up, down, std::move(action)) : nullptr;
}

}  // namespace

MainMenuScene::~MainMenuScene() {
    // The drawer is reference counted and may outlive the scene if something else holds it, so its
    // way back to the scene is cut here.
    if (slider) {
        slider->delegate = nullptr;
    }
}

bool MainMenuScene::setUpScene(int market, bool skip) {
    if (!PelkDefaultScene::setUpScene()) {
        return false;
    }
    marketEpisode = market;
    skipIntro = skip;
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticMainMenu);
    EpisodeStateManager::sharedManager()->checkisEpisodesUpdated();

    panorama = MainMenuLayer::create();
    if (!panorama) {
        return false;
    }
    // The panorama gets both values before it joins the scene and before initToGround is called on
    // it.
    panorama->marketEpisode = marketEpisode;
    panorama->skipIntro = skipIntro;
    addChild(panorama, kPanoramaZ);

    createMainMenuButtons();
    if (!playMenu || !topMenu) {
        return false;
    }

    // The main menu's drawer has no opening button, and the menu none that opens it.
    slider = TextSliderLayer::create(SliderTypeMainMenu);
    // The drawer is optional: without it the scene still sets up, whereas a missing panorama or
    // button menu makes setUpScene fail.
    if (slider) {
        addChild(slider, kDrawerZ);
        slider->delegate = this;
    }

    // On this path the panorama goes straight to the ground and the buttons come in during setup.
    // Otherwise they are still hidden when setUpScene returns and wait for a later call of
    // showMainMenuButtons.
    if (skipIntro) {
        panorama->initToGround();
        showMainMenuButtons();
    }

    // The managers go back to the first episode and its first text before the texts are loaded.
    // Play does not depend on this index, as onPlayTouched reads the reader's position from
    // UserDefault.
    EpisodeManager::sharedManager()->episodeIndex = 0;
    TextManager* texts = TextManager::sharedManager();
    texts->currentTextIndex = 0;
    texts->loadEpisode();
    PelkAPI::sharedAPI()->getCountyByIp();
    log("writablePath is %s", FileUtils::shared().writablePath().c_str());
    return true;
}

void MainMenuScene::createMainMenuButtons() {
    // The sheet must be in the frame cache before menuButton looks its frames up by name.
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    playItem = menuButton("MainMenu_playN", "MainMenu_playS",
                          MenuCallback(this, &MainMenuScene::onPlayTouched));
    aboutItem = menuButton("MainMenu_infoN", "MainMenu_infoS",
                           MenuCallback(this, &MainMenuScene::onAboutTouched));
    settingsItem = menuButton("MainMenu_settingsN", "MainMenu_settingsS",
                              MenuCallback(this, &MainMenuScene::onSettingsTouched));
    if (!playItem || !aboutItem || !settingsItem) {
        return;
    }
    playMenu = Menu::createWithItems(playItem.get());
    topMenu = Menu::createWithItems(aboutItem.get(), settingsItem.get());
    topMenu->alignItemsHorizontallyWithPadding(kTopMenuPadding);
    addChild(playMenu, kButtonsZ);
    addChild(topMenu, kButtonsZ);
    initMainMenuButtons();
}

// Puts both menus at their resting places and hides them. With a visible origin of 0 and a Play
// picture 60 high, Play rests at y = 5 + 30 + 40 = 75. In a window 480 wide with a settings
// picture 40 wide, the top menu rests at x = 480 - 40 - 5 - 5 - 10 = 420. All three items and both
// menus must exist.
void MainMenuScene::initMainMenuButtons() {
    Director& director = Director::shared();
    const Size win = director.winSize();
    const Point origin = director.visibleOrigin();
    const Size play = playItem->contentSize();
    const Size about = aboutItem->contentSize();
    const Size settings = settingsItem->contentSize();
    playMenu->setPosition(win.width / 2, origin.y + float(marginY) + play.height / 2 + kPlayLift);
    topMenu->setPosition(
        win.width - settings.width - float(marginX) - float(marginY) - origin.x - kTopMenuInset,
        win.height - about.height / 2 - float(marginY) - origin.y);
    playMenu->setVisible(false);
    topMenu->setVisible(false);
}

void MainMenuScene::showMainMenuButtons() {
    ParseManager::sharedManager()->checkVersion();
    // Starting again from the resting places keeps repeated calls from drifting, since the offsets
    // below are taken from the current positions.
    initMainMenuButtons();
    playMenu->setEnabled(true);
    topMenu->setEnabled(true);

    const Point playPlace = playMenu->position();
    // Play starts one button height too low and rises to its place: with a rest at y = 75 and a
    // height of 60 it starts at 15. The top menu mirrors this, starting one height too high and
    // coming down.
    playMenu->setPosition(playPlace.x, playPlace.y - playItem->contentSize().height);
    playMenu->setVisible(true);
    playMenu->runAction(easeInOut(moveTo(kButtonsSlideSeconds, playPlace), kEaseRate));

    const Point topPlace = topMenu->position();
    topMenu->setPosition(topPlace.x, topPlace.y + aboutItem->contentSize().height);
    topMenu->setVisible(true);
    topMenu->runAction(easeInOut(moveTo(kButtonsSlideSeconds, topPlace), kEaseRate));
}

void MainMenuScene::afterSceneShown() {
    PelkDefaultScene::afterSceneShown();
    AudioManager::sharedManager()->playBgEffect("MainMenu_bgEffect01", true);
    // Either reason is enough for the download layer, and a key that was never stored counts as
    // not downloaded. The panorama's startGui is then skipped here.
    if (EpisodeStateManager::sharedManager()->getMarketIsUpdatedForAllEpisodes() ||
        !UserDefault::shared().getBoolForKey("MoktEpisodesDownloaded", false)) {
        createDownloadEpisodesLayer();
        return;
    }
    panorama->startGui();
}

void MainMenuScene::onAfterHideMusicMuteLayer() {
    AudioManager::sharedManager()->playBgEffect("MainMenu_bgEffect01", true);
    panorama->startGui();
}

void MainMenuScene::onPlayTouched(MenuItem*) {
    UserDefault& store = UserDefault::shared();
    // A missing key reads as 0, so without a saved position Play opens the first scene of the
    // first episode.
    const int episode = store.getIntegerForKey("episodeIndex", 0);
    const int group = store.getIntegerForKey("episodeSceneIndex", 0);
    const int scene = store.getIntegerForKey("sceneIndex", 0);
    const int chapter = store.getIntegerForKey("chapterIndex", 0);
    // Until the episodes are installed Play does nothing: the download popup is the way to them.
    if (store.getBoolForKey("MoktEpisodesDownloaded", false)) {
        EpisodeManager::sharedManager()->goToEpisode(episode, group, scene, chapter);
        PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", "Touch", "Resume");
    }
}

// Shared by Settings and About. The delegate is set before showLayer, so the scene is already
// listening when the dialog appears, and the caller stores the returned reference in its own
// field.
Ref<PopupWithOverlayLayer> MainMenuScene::openDialog(PopupWithOverlayLayer* dialog) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // Without a dialog the menu is not paused: nothing would resume it.
    if (!dialog) {
        return nullptr;
    }
    pauseScene(true);
    addChild(dialog, kMenuDialogZ);
    dialog->delegate = this;
    dialog->showLayer();
    return dialog;
}

void MainMenuScene::onSettingsTouched(MenuItem*) {
    settingsDialog = openDialog(SettingsMenuLayer::create());
}

void MainMenuScene::onAboutTouched(MenuItem*) {
    aboutDialog = openDialog(AboutMenuLayer::create());
}

void MainMenuScene::onAfterHidePopupWithOverlay(Layer* dialog) {
    // Undoes the pause of openDialog whatever kind of layer was closed. The cast gives null for a
    // layer that is no popup, and the follow-up action is then left out.
    pauseScene(false);
    if (auto* popup = dynamic_cast<PopupWithOverlayLayer*>(dialog)) {
        popup->onAfterHideAction(this);
    }
}

}  // namespace mokt
