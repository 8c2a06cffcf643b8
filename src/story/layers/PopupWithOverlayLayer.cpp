#include "story/layers/PopupWithOverlayLayer.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

constexpr float kScaleSeconds = 0.3f;

}  // namespace

void PopupWithOverlayLayer::afterSceneShown() {
    GuiBaseLayer::afterSceneShown();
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
    // A delegate that pauses its scene pauses the dialog with it; the dialog's scale-in and
    // its overlay's fade go on all the same, or the dialog would never appear.
    pauseTree(this, false);
    if (TouchLayer* dim = overlay.get()) {
        pauseTree(dim, false);
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDialogPriority);
    setTouchEnabled(true);
    setScale(0);
    runAction(sequence(easeInOut(scaleTo(kScaleSeconds, 1), 3),
                       call(this, &PopupWithOverlayLayer::finishShowing)));
    if (TouchLayer* dim = overlay.get()) {
        dim->show(kScaleSeconds);
    }
    correctTouchPriority(this);
}

void PopupWithOverlayLayer::finishShowing() { afterShowLayer(); }

void PopupWithOverlayLayer::hideLayer() {
    setTouchEnabled(false);
    runAction(sequence(easeInOut(scaleTo(kScaleSeconds, 0), 3),
                       call(this, &PopupWithOverlayLayer::finishHiding)));
    if (TouchLayer* dim = overlay.get()) {
        dim->hide(kScaleSeconds);
    }
}

void PopupWithOverlayLayer::finishHiding() { afterHideLayer(); }

void PopupWithOverlayLayer::afterHideLayer() {
    Ref<PopupWithOverlayLayer> keep = this;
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
        item->setEnabled(false);
    }
    hideLayer();
}

void PopupWithOverlayLayer::correctTouchPriority(Node* node) {
    for (const auto& child : node->children()) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            layer->setTouchPriority(kDialogControlPriority);
        }
        correctTouchPriority(child);
    }
}

bool PopupWithOverlayLayer::touchBegan(Touch* touch) {
    const Point location = touch->location();
    if (closeItem && closeMenu) {
        const Size size = closeItem->boundingBox().size;
        const Point centre = closeMenu->position();
        const Rect close{centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                         size.height};
        if (close.contains(location)) {
            return false;
        }
    }
    return background && background->boundingBox().contains(location);
}

void PopupWithOverlayLayer::leaveScene() {
    GuiBaseLayer::leaveScene();
    delegate = nullptr;
}

}  // namespace mokt
