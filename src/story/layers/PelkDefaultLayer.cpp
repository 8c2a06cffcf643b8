/*
 * Looks after a story layer's touch arrows and animation nodes and gives them up when the layer
 * leaves. Touch handling ends in beforeLeaveScene; leaveScene then removes the children, unloads
 * the animation files and clears the arrows. onNext and onPrev pass to the parent scene and do
 * nothing under another kind of parent.
 */
#include "story/layers/PelkDefaultLayer.h"

#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/scenes/PelkDefaultScene.h"
#include "story/texts/TextManager.h"

namespace mokt {

AnimationNode* PelkDefaultLayer::createTouchBubble(int id, AnimationNodeListener* listener) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    AnimationNode* arrow = AnimationNode::create("Hud/hud_touchArrow.sam", id, listener);
    if (!arrow) {
        return nullptr;
    }
    arrow->setScale(1 / Director::shared().contentScaleFactor());
    // The count before push_back is this arrow's index: the first arrow asks for place 0, the
    // second for place 1. The push must therefore stay after this line.
    arrow->setPosition(TextManager::sharedManager()->getArrowPosition(int(touchBubbles.size())));
    arrow->play("Idle1", Loop::Yes);
    arrow->pause();
    arrow->setVisible(false);
    touchBubbles.push_back(arrow);
    return arrow;
}

void PelkDefaultLayer::onNext() {
    if (auto* scene = dynamic_cast<PelkDefaultScene*>(parent())) {
        scene->onNext();
    }
}

void PelkDefaultLayer::onPrev() {
    if (auto* scene = dynamic_cast<PelkDefaultScene*>(parent())) {
        scene->onPrev();
    }
}

void PelkDefaultLayer::saveAnimationNodes(std::initializer_list<AnimationNode*> nodes) {
    for (AnimationNode* node : nodes) {
        savedAnimations.push_back(node);
    }
}

void PelkDefaultLayer::beforeLeaveScene() {
    ColorLayer::beforeLeaveScene();
    removeTouchHandling();
}

void PelkDefaultLayer::leaveScene() {
    Ref<PelkDefaultLayer> keep = this;
    ColorLayer::leaveScene();
    // A copy, because removeChild changes the list that would otherwise be walked.
    std::vector<Ref<Node>> leaving = children();
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
        if (!isLevelLayer(*it)) {
            removeChild(*it);
        }
    }
    unloadAnimations();
    touchBubbles.clear();
}

void PelkDefaultLayer::unloadAnimations() {
    if (savedAnimations.empty()) {
        return;
    }
    Scene* incoming = Director::shared().incomingScene();
    // A story scene leaves towards the loading scene, which keeps nothing, so its files all go;
    // a layer replaced directly keeps the files that the incoming layers still use.
    std::vector<std::string> kept;
    if (incoming) {
        for (const auto& child : incoming->children()) {
            if (auto* layer = dynamic_cast<PelkDefaultLayer*>(child.get());
                layer && layer != this) {
                for (const auto& node : layer->savedAnimations) {
                    kept.push_back(node->fileName());
                }
            }
        }
    }
    for (const auto& node : savedAnimations) {
        node->unregisterTouch();
        Director::shared().touchDispatcher().removeHandler(node.get());
        // Without an incoming scene no file is unloaded; only the touch registrations and the
        // references go. With one that still uses file A, a layer that saved A and B unloads just
        // B.
        if (incoming && std::find(kept.begin(), kept.end(), node->fileName()) == kept.end()) {
            AnimationNode::unloadAnimationFile(node->fileName());
        }
    }
    savedAnimations.clear();
}

}  // namespace mokt
