/*
 * Runs a dialog from its scale-in to its removal and ranks its touches above what is already open.
 * afterSceneShown puts the dim on the parent, so showLayer has to come later for the dim to fade
 * in. hideLayer shrinks the dialog, and the end of that action leads through finishHiding to
 * afterHideLayer, which tells the delegate and takes both off the stage.
 */
#include "story/layers/PopupWithOverlayLayer.h"

#include <algorithm>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

constexpr float kScaleSeconds = 0.3f;

}  // namespace

void PopupWithOverlayLayer::afterSceneShown() {
    GuiBaseLayer::afterSceneShown();
    // Coming on stage again while the dim still exists must not add a second one.
    if (overlay || !parent()) {
        return;
    }
    TouchLayer* dim = TouchLayer::create();
    parent()->addChild(dim, kOverlayZ);
    dim->setTouchMode(TouchMode::OneByOne);
    dim->setTouchPriority(kOverlayPriority);
    dim->delegate = this;
    overlay = dim;
}

void PopupWithOverlayLayer::showLayer() {
    if (PopupWithOverlayDelegate* listener = delegate.get()) {
        listener->onShowPopupWithOverlay(this);
    }
    // Over another dialog or the open drawer, only this one answers until it has gone.
    stackLevel_ = levelOverOpenDialogs();
    open_ = true;
    // A delegate that pauses its scene pauses the dialog with it; the dialog's scale-in and
    // its overlay's fade go on all the same, or the dialog would never appear.
    pauseTree(this, false);
    if (TouchLayer* dim = overlay.get()) {
        pauseTree(dim, false);
        dim->setTouchPriority(stackedPriority(kOverlayPriority));
    }
    // Lower numbers are asked first. At level 1 the dim, body and controls move from -138, -148
    // and -158 to -238, -248 and -258, so even this dim comes before the controls of a lone dialog
    // beneath.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(stackedPriority(kDialogPriority));
    setTouchEnabled(true);
    setScale(0);
    runAction(sequence(easeInOut(scaleTo(kScaleSeconds, 1), 3),
                       call(this, &PopupWithOverlayLayer::finishShowing)));
    if (TouchLayer* dim = overlay.get()) {
        dim->show(kScaleSeconds);
    }
    // Reaches only the layers that are inside by now; a control added later keeps its own
    // priority.
    correctTouchPriority(this, stackedPriority(kDialogControlPriority));
}

// Climbs to the root and walks the whole tree with a list of pending nodes, keeping the highest
// level needed. Over open dialogs at levels 0 and 1 the result is 2; with nothing open it is 0.
int PopupWithOverlayLayer::levelOverOpenDialogs() const {
    const Node* root = this;
    while (root->parent()) {
        root = root->parent();
    }
    int level = 0;
    std::vector<const Node*> pending{root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        const auto* dialog = dynamic_cast<const PopupWithOverlayLayer*>(node);
        if (dialog && dialog != this && dialog->open_) {
            level = std::max(level, dialog->stackLevel_ + 1);
        }
        // Any other dim that takes touches (the open side drawer's) lies under controls at the
        // dialogs' own priorities: this dialog stands over them as over a dialog.
        const auto* dim = dynamic_cast<const TouchLayer*>(node);
        // The dialog's own dim is left out, or a dialog shown again while that dim takes touches
        // would be raised over itself.
        if (dim && dim != overlay.get() && dim->isTouchEnabled()) {
            level = std::max(level, 1);
        }
        for (const auto& child : node->children()) {
            pending.push_back(child.get());
        }
    }
    return level;
}

void PopupWithOverlayLayer::finishShowing() { afterShowLayer(); }

void PopupWithOverlayLayer::hideLayer() {
    // Touches end at once here and, through hide, on the dim, so a tap outside during the scaling
    // does not start the closing again.
    setTouchEnabled(false);
    runAction(sequence(easeInOut(scaleTo(kScaleSeconds, 0), 3),
                       call(this, &PopupWithOverlayLayer::finishHiding)));
    if (TouchLayer* dim = overlay.get()) {
        dim->hide(kScaleSeconds);
    }
}

void PopupWithOverlayLayer::finishHiding() { afterHideLayer(); }

void PopupWithOverlayLayer::afterHideLayer() {
    // The delegate's callback or the removal from the parent may release the last other reference
    // while members are still in use.
    Ref<PopupWithOverlayLayer> keep = this;
    // Cleared before the delegate is told, so a dialog that the delegate shows from its callback
    // does not count this one as open.
    open_ = false;
    if (PopupWithOverlayDelegate* listener = delegate.get()) {
        listener->onAfterHidePopupWithOverlay(this);
    }
    if (Ref<TouchLayer> dim = overlay.get()) {
        dim->removeAllChildren();
        dim->removeFromParent();
        overlay = nullptr;
    }
    removeAllChildren();
    removeFromParent();
}

void PopupWithOverlayLayer::onTouchBegan() {
    if (closesOnOutsideTouch) {
        hideLayer();
    }
}

void PopupWithOverlayLayer::onCloseTouched(MenuItem* item) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    if (item) {
        // A second tap during the closing would otherwise play the sound and run hideLayer again.
        item->setEnabled(false);
    }
    hideLayer();
}

void PopupWithOverlayLayer::correctTouchPriority(Node* node, int priority) {
    for (const auto& child : node->children()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            layer->setTouchPriority(priority);
        }
        correctTouchPriority(child, priority);
    }
}

bool PopupWithOverlayLayer::touchBegan(Touch* touch) {
    const Point location = touch->location();
    if (closeItem && closeMenu) {
        const Size size = closeItem->boundingBox().size;
        const Point centre = closeMenu->position();
        // The close item's area is centred on its menu: at (300, 200) with a size of 40 by 40 it
        // spans 280 to 320 and 180 to 220. The body declines a touch there.
        const Rect close{centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                         size.height};
        if (close.contains(location)) {
            return false;
        }
    }
    // A touch outside the background is declined too, which leaves it to the dim and its
    // outside-tap closing.
    return background && background->boundingBox().contains(location);
}

void PopupWithOverlayLayer::leaveScene() {
    GuiBaseLayer::leaveScene();
    open_ = false;
    delegate = nullptr;
}

}  // namespace mokt
