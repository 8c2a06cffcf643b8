#pragma once
// The modal dialog: a body that scales in over a dimming overlay, three touch priorities (the
// overlay under the dialog under its controls), and a delegate told when it starts showing and
// after it has closed. A dialog shown over another one, or over the open side drawer, takes all
// three before what lies beneath, so that only the top dialog answers. The settings, about and
// parental-gate dialogs, the message box and the force-update notice stand on it.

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
// A dialog that shows over another one is asked for touches before all of the one beneath:
// each of its priorities moves this much lower for every dialog under it. It is more than a
// dialog's own priorities span (from its dim down to the gate's close button), so that a tap on
// the upper dialog's body or dim reaches nothing of the lower one.
inline constexpr int kStackedDialogStep = 100;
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
    // Every layer inside (menus are layers) at the given priority, depth first.
    static void correctTouchPriority(Node* node, int priority);
    // A priority of this dialog as it stands here: unchanged for a lone dialog, moved before
    // the dialogs (or the open drawer) that were beneath it when it began to show.
    int stackedPriority(int priority) const { return priority - stackLevel_ * kStackedDialogStep; }

    void afterSceneShown() override;
    void leaveScene() override;
    bool touchBegan(Touch* touch) override;

private:
    void finishShowing();
    void finishHiding();
    int levelOverOpenDialogs() const;

    // How deep this dialog stands over other open ones (0 alone), and whether it is open (from
    // showLayer until it has gone).
    int stackLevel_ = 0;
    bool open_ = false;
};

}  // namespace mokt
