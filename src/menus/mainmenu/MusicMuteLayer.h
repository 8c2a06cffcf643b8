#pragma once
// A small card over the dimmed menu with one switch, for the music, and a close button. No
// screen opens it. On closing it fades out, removes itself and tells its delegate.

#include "platform/scene/Layer.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/SwitchControl.h"
#include "story/layers/GuiBaseLayer.h"

namespace mokt {

class MusicMuteDelegate {
public:
    virtual ~MusicMuteDelegate() = default;
    virtual void onAfterHideMusicMuteLayer() {}
};

class MusicMuteLayer : public Creatable<MusicMuteLayer, GuiBaseLayer> {
public:
    bool setUpLayer();

    Ref<ColorLayer> inner;
    Ref<Node> background;
    // Made by the settings' switch factory; none when the book has not given one.
    Ref<SwitchControl> musicSwitch;
    Ref<Menu> closeMenu;
    Ref<MenuItem> closeItem;
    WeakRef<MusicMuteDelegate> delegate;

    void onMusicSwitched(SwitchControl* control, ControlEvent event);
    void onCloseTouched(MenuItem* item);

private:
    void afterHide();
};

}  // namespace mokt
