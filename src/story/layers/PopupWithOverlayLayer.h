#pragma once
// The modal dialog: a body that scales in over a dimming overlay, three touch priorities (the
// overlay under the dialog under its controls), and a delegate told when it starts showing and
// after it has closed. The settings, about and parental-gate dialogs, the message box and the
// force-update notice stand on it.

#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "story/layers/GuiBaseLayer.h"
#include "story/scenes/PelkDefaultScene.h"

namespace mokt {

// The dialog's place in the touch order and on the hosting scene.
inline constexpr int kOverlayZ = 31;
inline constexpr int kOverlayPriority = -138;
inline constexpr int kDialogPriority = -148;
inline constexpr int kDialogControlPriority = -158;
// Dialog titles, texts and button labels.
inline constexpr Color3B kDialogTextColor{104, 48, 50};

class PopupWithOverlayLayer : public GuiBaseLayer, public TouchLayerDelegate {
public:
    WeakRef<TouchLayer> overlay;
    Ref<Node> background;
    WeakRef<PopupWithOverlayDelegate> delegate;
    Ref<Menu> closeMenu;
    Ref<MenuItem> closeItem;
    bool closesOnOutsideTouch = true;

    virtual void showLayer();
    virtual void afterShowLayer() {}
    virtual void hideLayer();
    virtual void afterHideLayer();
    // What has to follow the closing; the main menu calls it with itself.
    virtual void onAfterHideAction(Node* node) = 0;
    void onTouchBegan() override;

    void onCloseTouched(MenuItem* item);
    // Every layer inside (menus are layers) at the controls' priority, depth first.
    static void correctTouchPriority(Node* node);

    void afterSceneShown() override;
    void leaveScene() override;
    bool touchBegan(Touch* touch) override;

private:
    void finishShowing();
    void finishHiding();
};

}  // namespace mokt
