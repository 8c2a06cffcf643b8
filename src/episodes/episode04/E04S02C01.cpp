/*
 * Lets a dragging finger drive a pair of walking feet and two background sprites. The touch
 * handlers share two running totals: walkedDistance_ decides whether a move still counts, and
 * scrolled_ limits what scrollBackgrounds() may add. A touch starts "Active1", which passes into
 * the looping "Active2"; the lift plays "Active3", which settles into "Idle1". Both totals outlive
 * a single drag, so a second drag goes on from where the first one stopped.
 */
#include "episodes/episode04/E04S02C01.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId { Feet };

constexpr NodeRow kNodes[] = {
    {.id = Feet,
     .file = "Episode04/Scene02/E04S02C01_feet.sam",
     .sheet = "E04S02C01_sh01.plist",
     .offset = {70, 100}},
};

constexpr float kLongestWalk = 160;
// The backgrounds scroll four times as fast as the finger.
constexpr float kScrollPerPoint = 4;
// The widest scroll that keeps the backgrounds on the screen: a straight walk's.
constexpr float kLongestScroll = kScrollPerPoint * kLongestWalk;

}  // namespace

bool E04S02C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E04S02C01.plhs", "Episode04/Scene02", kNodes, 0)) {
        return false;
    }
    bg01_ = loader->sprite("E04S02C01_bg01");
    bg02_ = loader->sprite("E04S02C01_bg02");
    // scrollBackgrounds() uses both pointers without a test, so a level that lacks either sprite
    // must fail here.
    if (!bg01_ || !bg02_) {
        log("error: E04S02C01.plhs lacks E04S02C01_bg01 or E04S02C01_bg02");
        return false;
    }
    return true;
}

void E04S02C01Layer::startAnimations() { node(Feet).resume(); }

void E04S02C01Layer::initChapter() {
    SceneLayer::initChapter();
    setTouchEnabled(false);
}

void E04S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        setTouchEnabled(true);
    }
}

float E04S02C01Layer::xOf(const Touch* touch) {
    return node(Feet).parent()->convertToNodeSpace(touch->location()).x;
}

bool E04S02C01Layer::isRightOfFeetBox(const Touch* touch) {
    const AnimationNode& feet = node(Feet);
    // The limit lies half a box to the left of the feet's position: with the feet at x 300 and a
    // box 80 wide, a touch at 260 counts and one at 259 does not. touchesMoved() is stricter and
    // wants at least 300.
    return xOf(touch) >= feet.position().x - feet.boundingBox().size.width / 2;
}

void E04S02C01Layer::touchesBegan(const std::vector<Touch*>& touches) {
    if (!touches.empty() && isRightOfFeetBox(touches.front())) {
        node(Feet).play("Active1", Loop::No);
    }
}

void E04S02C01Layer::touchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    const Touch* touch = touches.front();
    if (xOf(touch) < node(Feet).position().x) {
        return;
    }
    const float dx = touch->delta().x;
    // The sum is signed, but the scroll below takes the length of the move: 10 points right and 10
    // back leave walkedDistance_ at 0 and scrolled_ at 80.
    walkedDistance_ += dx;
    if (walkedDistance_ > kLongestWalk) {
        walkedDistance_ = kLongestWalk;
        return;
    }
    log("distance is %f", walkedDistance_);
    scrollBackgrounds(kScrollPerPoint * std::fabs(dx));
}

void E04S02C01Layer::touchesEnded(const std::vector<Touch*>& touches) {
    if (!touches.empty() && isRightOfFeetBox(touches.front())) {
        node(Feet).play("Active3", Loop::No);
        log("End Position is %f", node(Feet).position().x);
    }
}

// A move back to the left still walks on (the backgrounds scroll left by its length), but
// never past the scroll of one straight walk.
void E04S02C01Layer::scrollBackgrounds(float by) {
    // With 600 scrolled and 60 asked for, 40 are left of the 640, so the step is 40. After that
    // the step is 0 and the sprites stay where they are.
    const float step = std::min(by, kLongestScroll - scrolled_);
    if (step <= 0) {
        return;
    }
    scrolled_ += step;
    for (LevelSprite* bg : {bg01_, bg02_}) {
        bg->setPosition(bg->position() - Point{step, 0});
    }
}

void E04S02C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id != Feet) {
        return;
    }
    if (section == "Active1") {
        node(Feet).play("Active2", Loop::Yes);
    } else if (section == "Active3") {
        node(Feet).play("Idle1", Loop::Yes);
    }
}

}  // namespace mokt
