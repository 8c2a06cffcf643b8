#pragma once
// The settings dialog: the interface language (English or Arabic, the current one's flag shown
// big) and the switches of music, sound effects, narration and push notifications. A switch
// takes effect at once and is stored; a language change empties the message caches, subscribes
// the new language's push channel and rebuilds the main menu in it. A modal dialog over the
// main menu, closed by its close button or a touch outside.

#include "platform/widgets/SwitchControl.h"
#include "story/layers/PopupWithOverlayLayer.h"

namespace mokt {

class SettingsMenuLayer : public Creatable<SettingsMenuLayer, PopupWithOverlayLayer> {
public:
    enum SwitchTag { MusicSwitch = 0, EffectsSwitch = 1, NarrationSwitch = 2, NotifySwitch = 3 };
    enum FlagTag { ArabicFlag = 0, EnglishFlag = 1 };

    bool setUpLayer();

    void afterSceneShown() override;
    void onAfterHideAction(Node*) override {}

    void onSwitchTouched(SwitchControl* control, ControlEvent event);
    void onFlagTouched(MenuItem* item);
    // Shows the stored values (unless the user just touched a switch) and each switch's mark.
    void updateStates(bool touched);
    void updateLanguage();

    SwitchControl* switchWithTag(int tag) const;
    MenuItemSprite* flagWithTag(int tag) const;

private:
    SwitchControl* makeSwitch(Point position, int tag);

    Ref<MenuItemSprite> arabicFlag_;
    Ref<MenuItemSprite> englishFlag_;
    Ref<SwitchControl> switches_[4];
};

}  // namespace mokt
