#pragma once
// The main menu: the animated panorama, the Play button (resumes the saved story position, or
// offers the episodes' download while they are not installed), the About and Settings buttons
// and a closed side drawer. The download popup covers it first when the episodes are missing
// or outdated.

#include "menus/mainmenu/MainMenuLayer.h"
#include "menus/mainmenu/MusicMuteLayer.h"
#include "platform/actions/Action.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/scenes/PelkDefaultScene.h"

namespace mokt {

class MainMenuScene : public Creatable<MainMenuScene, PelkDefaultScene>,
                      public SliderDelegate,
                      public MusicMuteDelegate {
public:
    ~MainMenuScene() override;
    using Creatable::setUpScene;
    // marketEpisode -1 for none; skipIntro for the ways home, which start on the ground.
    bool setUpScene(int marketEpisode, bool skipIntro);

    Ref<TextSliderLayer> slider;
    Ref<MainMenuLayer> panorama;
    Ref<MenuItem> playItem;
    Ref<MenuItem> settingsItem;
    Ref<MenuItem> aboutItem;
    Ref<Menu> playMenu;
    Ref<Menu> topMenu;
    int marginY = 5;
    int marginX = 5;
    int marketEpisode = -1;
    Ref<PopupWithOverlayLayer> settingsDialog;
    Ref<PopupWithOverlayLayer> aboutDialog;
    bool skipIntro = false;

    void createMainMenuButtons();
    void initMainMenuButtons();
    void showMainMenuButtons();

    void onPlayTouched(MenuItem* item);
    void onSettingsTouched(MenuItem* item);
    void onAboutTouched(MenuItem* item);

    void onAfterHidePopupWithOverlay(Layer* dialog) override;
    void afterSceneShown() override;
    // After the music card: the panorama starts as it does after the scene is shown.
    void onAfterHideMusicMuteLayer() override;

private:
    Ref<PopupWithOverlayLayer> openDialog(PopupWithOverlayLayer* dialog);
};

}  // namespace mokt
