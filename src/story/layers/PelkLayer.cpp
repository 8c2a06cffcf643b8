/*
 * Carries a story layer through its chapters and handles touches on its arrows and the star trail.
 * initSceneLayer puts the arrows on the parent scene, initChapter hides them and prepares the
 * animations, startChapter registers touches and starts the animations, and onChapterEnd stops
 * what is still running. The touch handlers serve both the dragging of arrows in edit mode and the
 * stars.
 */
#include "story/layers/PelkLayer.h"

#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr int kTouchArrowZ = 20;
constexpr int kStarTrailPriority = 10;
constexpr float kStarSpacing = 10;

}  // namespace

PelkLayer::~PelkLayer() {
    chapterActions.clear();
    touchedNode = nullptr;
}

bool PelkLayer::setUpLayer() {
    if (!LevelWorldLayer::setUpLayer()) {
        return false;
    }
    // Registers only after the base has been set up, so a layer that failed does not become the
    // chapter listener.
    EpisodeManager::sharedManager()->setChapterListener(this);
    return true;
}

void PelkLayer::initChapter() {
    // The arrows are hidden before the hook runs, so one that initAnimations shows stays visible.
    for (const auto& arrow : touchBubbles) {
        arrow->setVisible(false);
    }
    initAnimations();
}

void PelkLayer::startChapter() {
    registerTouches();
    startAnimations();
}

void PelkLayer::initSceneLayer() {
    if (Node* scene = parent()) {
        for (const auto& arrow : touchBubbles) {
            // An arrow that already has a parent is skipped, so a second call adds nothing twice.
            if (!arrow->parent()) {
                scene->addChild(arrow, kTouchArrowZ);
            }
        }
    }
    if (SceneManager::sharedManager()->editMode) {
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
    }
}

void PelkLayer::onChapterEnd() {
    for (const auto& action : chapterActions) {
        // Finished actions and those without a target need no stopping; the list is emptied
        // afterwards either way, so the next chapter starts with none.
        if (!action->isDone()) {
            if (Node* target = action->target()) {
                target->stopAction(action);
            }
        }
    }
    chapterActions.clear();
    if (AnimationNode* arrow = touchedNode.get()) {
        arrow->unregisterTouch();
        arrow->setVisible(false);
    }
}

bool PelkLayer::checkIsAutoPlay() {
    if (SceneManager::sharedManager()->autoPlay) {
        onNext();
        return true;
    }
    registerTouches();
    return false;
}

void PelkLayer::enableStars(bool enabled) {
    starsEnabled = enabled;
    if (enabled) {
        setTouchMode(TouchMode::OneByOne);
        setTouchPriority(kStarTrailPriority);
    }
    setTouchEnabled(enabled);
}

bool PelkLayer::touchBegan(Touch* touch) {
    const Point location = touch->location();
    for (const auto& arrow : touchBubbles) {
        const Rect area{arrow->position(), arrow->boundingBox().size};
        if (area.contains(location) && arrow->isVisible()) {
            touchedNode = arrow.get();
            return true;
        }
    }
    // Off the arrows, the touch is claimed only for the star trail.
    return starsEnabled;
}

void PelkLayer::touchMoved(Touch* touch) {
    // Edit mode: an author drags the touch arrow that the touch began on.
    if (SceneManager::sharedManager()->editMode) {
        if (AnimationNode* arrow = touchedNode.get()) {
            arrow->setPosition(arrow->position() + touch->delta());
        }
    }
    if (!starsEnabled) {
        return;
    }
    const Point location = convertToNodeSpace(touch->location());
    // Thins the trail: after a star at (100, 100), a move to (106, 106) is about 8.5 away and adds
    // none, while (108, 108) is about 11.3 away and does.
    if (location.distance(lastStarPoint) < kStarSpacing) {
        return;
    }
    lastStarPoint = location;
    addStar(location);
}

void PelkLayer::addStar(Point location) {
    Node* mainLayer = loader ? loader->levelLayer("MAIN_LAYER") : nullptr;
    // Between two stars nothing holds the star's frame, so a low-memory release may have
    // dropped it since the scene loaded the HUD sheet; the sheet is read again only then.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    Sprite* star = Sprite::createWithSpriteFrameName("hud_star");
    if (!mainLayer || !star) {
        return;
    }
    star->setPosition(location);
    star->setOpacity(0);
    star->setScale(0);
    mainLayer->addChild(star);
    Chance& chance = Chance::shared();
    const uint32_t size = chance.nextUnseeded();
    // An odd number turns the star one way and an even one the other, a full turn in 5 seconds.
    // The rotation has no end of its own, so the sequence below has to lead to the star's removal.
    const float turn = chance.nextUnseeded() % 2 ? -360 : 360;
    star->runAction(repeatForever(rotateBy(5, turn)));
    star->runAction(sequence(fadeIn(0.2f), delay(0.2f), call(this, &PelkLayer::fadeStarOut)));
    // The remainder runs from 0 to 20, so the scale lies between 0.8 and 2.8.
    star->runAction(scaleTo(0.1f, float(size % 21 + 8) / 10));
}

void PelkLayer::fadeStarOut(Node* star) {
    // Between 0.2 and 1.2 seconds. The fade and the shrinking share this time, so the star has
    // vanished when it is removed.
    const float t = float(Chance::shared().nextUnseeded() % 11 + 2) / 10;
    star->runAction(sequence(fadeOut(t), removeSelf()));
    star->runAction(scaleTo(t, 0));
}

}  // namespace mokt
