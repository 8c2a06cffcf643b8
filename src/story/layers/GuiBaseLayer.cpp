/*
 * Drops the children of menu layers and scenes as they leave the stage, and passes taps on a
 * dimming layer to its delegate.
 */
#include "story/layers/GuiBaseLayer.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {

void GuiBaseLayer::leaveScene() {
    // Holds the layer until the function returns, as the base's leaving or the removal of the
    // children may release the last other reference.
    Ref<GuiBaseLayer> keep = this;
    ColorLayer::leaveScene();
    removeAllChildren();
}

void GuiBaseScene::beforeLeaveScene() {
    Scene::beforeLeaveScene();
    AudioManager::sharedManager()->stopAudio();
}

void GuiBaseScene::leaveScene() {
    Ref<GuiBaseScene> keep = this;
    Scene::leaveScene();
    removeAllChildren();
}

bool TouchLayer::setUpLayer() { return ColorLayer::setUpLayer(Color4B{0, 0, 0, 0}); }

void TouchLayer::show(float duration) {
    runAction(fadeTo(duration, 150));
    setTouchEnabled(true);
}

void TouchLayer::hide(float duration) {
    runAction(fadeTo(duration, 0));
    setTouchEnabled(false);
}

bool TouchLayer::touchBegan(Touch*) {
    if (TouchLayerDelegate* listener = delegate.get()) {
        listener->onTouchBegan();
    }
    return true;
}

}  // namespace mokt
