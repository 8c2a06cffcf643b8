/*
 * Carries a scene without taps on narrations and timed camera moves, ending in a recited verse.
 * The first two chapters start a narration and a move side by side, and the narration decides when
 * the story goes on. In the verse chapter control passes from the layer's showAya to the scene's
 * readAya, and from the end of the recitation through the scene's hideAya back to the layer's. The
 * end of the panel's closing section then starts the last narration, which leads on.
 */
#include "episodes/episode05/E05S07C01.h"

#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId { Aya, Dust };

constexpr const char* kSheet = "E05S07C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    // Neither played nor hidden until the verse.
    {.id = Aya,
     .file = "Episode05/Scene07/E05S07C01_aya.sam",
     .sheet = kSheet,
     .section = "",
     .z = 5,
     .paused = false},
    {.id = Dust, .file = "Episode05/Scene07/E05S07C01_dust.sam", .sheet = kSheet, .z = 5},
};

constexpr float kStartScale = 0.7f;
constexpr float kSkyY = -380;
constexpr float kFrontShift = 250;
constexpr float kSkyBand = 370;
// initChapter writes this chapter as a plain 2, so both have to change together.
constexpr int kVerseChapter = 2;

}  // namespace

bool E05S07C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S07C01.plhs", "Episode05/Scene07", kNodes, 0)) {
        return false;
    }
    front1_ = loader->sprite("E05S07C01_front1");
    front2_ = loader->sprite("E05S07C01_front2");
    if (!front1_ || !front2_) {
        return false;
    }
    // Kept because zoomIn shifts the sprites from wherever they stand, and chapter 0 replayed has
    // to start from here.
    front1Position_ = front1_->position();
    front2Position_ = front2_->position();
    return true;
}

void E05S07C01Layer::initAnimations() {
    node(Dust).play("Idle1", Loop::Yes);
    node(Dust).pause();
}

void E05S07C01Layer::startAnimations() { node(Dust).resume(); }

void E05S07C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        setScale(kStartScale);
        setPosition(position().x, 0);
        front1_->setPosition(front1Position_);
        front2_->setPosition(front2Position_);
        break;
    case 1:
        // Where the zoom of the chapter before ends, so that a chapter entered directly
        // starts from it.
        node(Aya).setVisible(false);
        setPosition(position().x, 0);
        setScale(1);
        // The cast cuts towards zero: 300.7 - 250 gives 50, and 100.5 - 250 gives -149. The pieces
        // can thus stand less than a point off the place where the slide ends.
        front1X_ = int(front1Position_.x - kFrontShift);
        front1Y_ = int(front1Position_.y);
        front2X_ = int(front2Position_.x + kFrontShift);
        front2Y_ = int(front2Position_.y);
        front1_->setPosition(float(front1X_), float(front1Y_));
        front2_->setPosition(float(front2X_), float(front2Y_));
        break;
    case 2:
        setScale(1);
        setPosition(position().x, kSkyY);
        break;
    }
}

void E05S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E05S07C01Layer::onNext);
        zoomIn();
        break;
    case 1:
        narrate(&E05S07C01Layer::onNarrationEnd);
        tilitUp();
        break;
    case kVerseChapter:
        showAya();
        break;
    }
}

// Slower where the narration runs longer: English against every other language.
void E05S07C01Layer::zoomIn() {
    // The pieces stop 6 s before the camera in either case: 16 - 10 or 24 - 18.
    inChapter(this, scaleTo(englishOr(16.0f, 24.0f), 1));
    const float slide = englishOr(10.0f, 18.0f);
    const Point p1 = front1_->position();
    const Point p2 = front2_->position();
    inChapter(front1_, moveTo(slide, {p1.x - kFrontShift, p1.y}));
    inChapter(front2_, moveTo(slide, {p2.x + kFrontShift, p2.y}));
}

void E05S07C01Layer::tilitUp() {
    inChapter(this, easeInOut(moveTo(englishOr(8.0f, 9.0f), {position().x, kSkyY}), 2));
}

void E05S07C01Layer::onNarrationEnd() {
    inChapter(this, sequence(delay(4), call(this, &E05S07C01Layer::onNext)));
}

void E05S07C01Layer::showAya() {
    node(Aya).setVisible(true);
    node(Aya).play("Active1", Loop::No);
    if (auto* scene = dynamic_cast<E05S07C01*>(parent())) {
        scene->readAya();
    }
}

void E05S07C01Layer::hideAya() { node(Aya).play("Active2", Loop::No); }

void E05S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id != Aya) {
        return;
    }
    if (section == "Active1") {
        // Loops for as long as the recitation lasts, since its end is what calls hideAya.
        node(Aya).play("Idle1", Loop::Yes);
    } else if (section == "Active2") {
        node(Aya).pause();
        narrate(&E05S07C01Layer::onNext);
    }
}

void E05S07C01Layer::touchMoved(Touch* touch) {
    // Measured in the layer's own points, so the band moves with the picture. At scale 1 it begins
    // at 370 in the parent's points while the layer stands at y 0, and at 370 - 380 = -10 after
    // the tilt, so everything from 0 upwards then lies in it.
    if (convertToNodeSpace(touch->location()).y >= kSkyBand) {
        SceneLayer::touchMoved(touch);
    }
}

void E05S07C01::readAya() {
    playAya("E05S07C01_aya", Callback<const std::string&>(this, &E05S07C01::hideAya));
}

// The panel is closed through an action run by the scene, not by a direct call from the audio
// callback.
void E05S07C01::hideAya(const std::string&) {
    if (auto* layer = dynamic_cast<E05S07C01Layer*>(mainLayer.get())) {
        runAction(call(layer, &E05S07C01Layer::hideAya));
    }
}

}  // namespace mokt
