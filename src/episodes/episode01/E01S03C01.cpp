/*
 * Waits for a tap after a narration, then plays a burst of light that ends the scene without
 * further input. In the first chapter Orsel or her arrow calls onNext. The second wakes the paused
 * light and foreground, zooms the whole layer out and, after two seconds, fades a white layer in
 * before calling onNext. The moves, the waits and the fade go through inChapter, so they stop
 * midway when the chapter ends, and initChapter then restores the scale and position and hides the
 * white.
 */
#include "episodes/episode01/E01S03C01.h"

#include "episodes/episode01/NightMusic.h"
#include "platform/actions/Actions.h"
#include "platform/render/SpriteFrame.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Orsel, Clouds, Light, LeftFront, RightFront };
enum BubbleId { OrselBubble };

constexpr const char* kSheet = "E01S03C01_02_sh02.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Orsel,
     .file = "Episode01/Scene03/E01S03C01_orsel.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
    {.id = Clouds,
     .file = "Episode01/Scene03/E01S03C01_clouds.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
    {.id = LeftFront,
     .file = "Episode01/Scene03/E01S03C01_leftFront.sam",
     .sheet = kSheet,
     .offset = {-60, -20},
     .parent = Parent::Layer},
    {.id = Light,
     .file = "Episode01/Scene03/E01S03C01_light.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = RightFront,
     .file = "Episode01/Scene03/E01S03C01_rightFront.sam",
     .sheet = kSheet,
     .offset = {60, -20},
     .parent = Parent::Layer},
};

// Orsel herself is offered after her arrow.
constexpr int kOrselPriority = 10;
constexpr float kWhiteScale = 2;

}  // namespace

E01S03C01Layer::~E01S03C01Layer() {
    SpriteFrameCache::shared().removeSpriteFramesFromFile("E01S03C01_02_sh02.plist");
    SpriteFrameCache::shared().removeSpriteFramesFromFile("E01S03C01_01_sh01.plist");
}

bool E01S03C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S03C01.plhs", "Episode01/Scene03", kNodes, 1)) {
        return false;
    }
    white_ = ColorLayer::create(Color4B{255, 255, 255, 0});
    if (!white_) {
        return false;
    }
    // The white is a child of the layer that zooms out, so it shrinks too: 2 * 0.835 is 1.67,
    // still more than its unscaled size.
    white_->setScale(kWhiteScale);
    white_->setVisible(false);
    addChild(white_);
    saveNodesInOrder({Orsel, Clouds, Light, LeftFront, RightFront});
    return true;
}

void E01S03C01Layer::startAnimations() {
    settle(node(Orsel));
    node(Orsel).resume();
    node(Clouds).resume();
    // The light and the foreground wait for the burst.
    node(Light).play("Active1", Loop::No);
    // Paused at the start of Active1, the light plays its burst from the beginning when
    // showOrselText resumes it.
    node(Light).pause();
    for (int id : {LeftFront, RightFront}) {
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
}

void E01S03C01Layer::initChapter() {
    SceneLayer::initChapter();
    white_->setVisible(false);
    setScale(1);
    setPosition(0, 0);
}

void E01S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    // Started two scenes before; it only fades in again.
    episode01::kNightMusic.start();
    switch (chapter()) {
    case 0:
        narrate(&E01S03C01Layer::onOrselTurn);
        break;
    case 1:
        showOrselText();
        break;
    }
}

// The burst: no bubble, and the scene ends by itself.
void E01S03C01Layer::showOrselText() {
    // endTurn hides the arrow only after a tap, so it is hidden here too for a chapter reached
    // another way.
    arrow(OrselBubble).setVisible(false);
    // react stops Orsel listening, and nothing registers her again when Active1 ends, so a tap
    // during the burst does not call onNext early.
    react(node(Orsel), "Active1");
    AudioManager::sharedManager()->playEffect("E01S03C01_lightBurst");
    for (int id : {Light, LeftFront, RightFront}) {
        node(id).resume();
    }
    zoomOut();
    // The wait ends with the chapter, so that a chapter button does not fade a later one.
    inChapter(this, sequence(delay(2), call(this, &E01S03C01Layer::fadeToWhite)));
}

void E01S03C01Layer::zoomOut() {
    // Both actions run at once and last half a second, so the shrinking and the shift end
    // together.
    inChapter(this, scaleTo(0.5f, 0.835f));
    inChapter(this, moveBy(0.5f, {0, -16}));
}

void E01S03C01Layer::fadeToWhite() {
    white_->setVisible(true);
    inChapter(white_, fadeIn(1));
    // This wait is a tenth of a second longer than the fade, so the white is full before onNext.
    // Counted from the burst, that is 2 + 1.1 = 3.1 seconds.
    inChapter(this, sequence(delay(1.1f), call(this, &E01S03C01Layer::onNext)));
}

void E01S03C01Layer::onOrselTurn() {
    if (giveTurn(OrselBubble, &E01S03C01Layer::onOrselSmallBubbleTouched, kFirstPriority,
                 Swallow::Yes)) {
        // Orsel listens only when the turn waits for a tap, which is why onOrseltouch goes on
        // without testing what endTurn returns.
        listen(node(Orsel), &E01S03C01Layer::onOrseltouch, kOrselPriority, Swallow::Yes);
    }
}

void E01S03C01Layer::onOrselSmallBubbleTouched(AnimationNode&) { onOrseltouch(node(Orsel)); }

void E01S03C01Layer::onOrseltouch(AnimationNode&) {
    endTurn(OrselBubble);
    onNext();
}

void E01S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section != "Active1") {
        return;
    }
    if (id == Orsel) {
        node(Orsel).play("Idle2", Loop::Yes);
    } else if (id == Light) {
        node(Light).play("Idle1", Loop::Yes);
    }
}

void E01S03C01Layer::afterSceneShown() {
    SceneLayer::afterSceneShown();
    enableStars(true);
}

void E01S03C01Layer::leaveScene() {
    SceneLayer::leaveScene();
    episode01::kNightMusic.stopOutside();
}

}  // namespace mokt
