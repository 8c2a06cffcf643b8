/*
 * Leads from a narration through one tap to Wendrik's line. The end of the narration opens the
 * turn, which arms two targets at once, a bubble and a touch area from the level file. Either one
 * disarms both and moves to the chapter with the line, after which the story goes on by itself.
 */
#include "episodes/episode02/E02S03C01.h"

#include "platform/core/Log.h"

namespace mokt {
namespace {

enum NodeId { Wendrik };
enum BubbleId { WendrikBubble };
// The id that Wendrik's arrow reports.
constexpr int kWendrikBubbleId = 2;

constexpr NodeRow kNodes[] = {
    {.id = Wendrik,
     .voiced = "E02S03C01",
     .sheet = "E02S03C01_sh01.plist",
     .loop = Loop::No,
     .parent = Parent::Layer},
};

}  // namespace

bool E02S03C01Layer::setUpLayer() {
    // The level must be loaded before its sprite can be looked up below; the first step that fails
    // ends the set-up.
    if (!SceneLayer::setUpLayer() || !loadLevel("E02S03C01.plhs") ||
        !buildScene("", "Episode02/Scene03", kNodes, 0) ||
        !createTouchBubble(kWendrikBubbleId, this)) {
        return false;
    }
    wendrikArea_ = loader->sprite("E02S03C01_53x96");
    if (!wendrikArea_) {
        log("error: E02S03C01.plhs lacks the sprite E02S03C01_53x96");
        return false;
    }
    wendrikArea_->setTouchBeganObserver(this, &E02S03C01Layer::onWendrikSpriteTouched);
    // The observer stays attached from here on; the turn is opened and closed by switching the
    // touches alone.
    wendrikArea_->setTouchesDisabled(true);
    return true;
}

void E02S03C01Layer::initChapter() {
    // Also needed on entry, so that a chapter begins with no turn left open.
    disarmTurn();
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        node(Wendrik).play("Idle1", Loop::Yes);
        node(Wendrik).pause();
        break;
    case 1:
        node(Wendrik).play("Active1", Loop::No);
        node(Wendrik).pause();
        break;
    }
}

void E02S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        node(Wendrik).resume();
        narrate(&E02S03C01Layer::OnWendrikTurn);
        break;
    case 1:
        showWendrikText();
        break;
    }
}

void E02S03C01Layer::endChapter() {
    disarmTurn();
    SceneLayer::endChapter();
}

void E02S03C01Layer::disarmTurn() {
    endTurn(WendrikBubble);
    // The area is null before set-up has found it and again after leaveScene, and endChapter may
    // still call this.
    if (wendrikArea_) {
        wendrikArea_->setTouchesDisabled(true);
    }
}

void E02S03C01Layer::OnWendrikTurn() {
    // The area takes taps only if the turn was really given, so it is not armed without its
    // bubble.
    if (giveTurn(WendrikBubble, &E02S03C01Layer::onWendrikSmallBubbleTouched)) {
        wendrikArea_->setTouchesDisabled(false);
    }
}

void E02S03C01Layer::onWendrikSpriteTouched(LevelSprite&, Point) { onWendrikTouched(); }

void E02S03C01Layer::onWendrikSmallBubbleTouched(AnimationNode&) { onWendrikTouched(); }

void E02S03C01Layer::onWendrikTouched() {
    // Disarmed before moving on, so that a second tap on the other target does not skip a chapter.
    disarmTurn();
    onNext();
}

void E02S03C01Layer::showWendrikText() {
    say(&E02S03C01Layer::onNext, ArrowLeftEnd, {340, 285});
    node(Wendrik).play("Active1", Loop::No);
    node(Wendrik).unregisterTouch();
    node(Wendrik).play("Active1", Loop::Yes);
}

void E02S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Wendrik && (section == "Idle1" || section == "Active1")) {
        node(Wendrik).play("Idle2", Loop::Yes);
    }
}

void E02S03C01Layer::leaveScene() {
    if (wendrikArea_) {
        // The observer points to this layer, so it is taken off before the base class leaves the
        // scene; the cleared pointer makes later calls of disarmTurn skip the area.
        wendrikArea_->removeTouchBeganObserver();
        wendrikArea_ = nullptr;
    }
    SceneLayer::leaveScene();
}

}  // namespace mokt
