/*
 * Plays two chapters by moving and scaling the layer, with narrate carrying each one to onNext.
 * initChapter puts the layer at the chapter's starting place and takes a left-over veil away;
 * startChapter then starts moves that run side by side and rely on that place, since they are
 * offsets. Carpet taps and star drawing go on beside them through their own handlers.
 */
#include "episodes/episode03/E03S09C01.h"

#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"

namespace mokt {
namespace {

enum NodeId { Carpet, Glare, Stars };

constexpr const char* kSheet = "E03S09C01_01_sh01.plist";

constexpr int kFrontZ = 30;
constexpr NodeRow kNodes[] = {
    {.id = Carpet, .file = "Episode03/Scene09/E03S09C01_carpet.sam", .sheet = kSheet, .z = kFrontZ},
    {.id = Glare, .file = "Episode03/Scene09/E03S09C01_glare.sam", .sheet = kSheet, .z = kFrontZ},
    {.id = Stars, .file = "Episode03/Scene09/E03S09C01_stars.sam", .sheet = kSheet},
};

// Before the level's sprites and the star trail.
constexpr int kCarpetPriority = -50;
constexpr float kSkyFloor = 400;

constexpr float kEaseRate = 3;
constexpr float kFarScale = 0.8f;
constexpr float kDescentSeconds = 20;
constexpr float kZoomSeconds = 28;
constexpr float kZoomScale = 2;
constexpr Point kZoomMove{-130, 50};
constexpr float kBlackAfter = 25;
constexpr float kBlackSeconds = 2;
constexpr int kVeilZ = 100;
constexpr Point kFrontMove{0, -50};
constexpr float kFrontGrowth = 1.5f;

float windowHeight() { return Director::shared().winSize().height; }

}  // namespace

bool E03S09C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E03S09C01.plhs", "Episode03/Scene09", kNodes, 0);
}

void E03S09C01Layer::afterSceneShown() {
    SceneLayer::afterSceneShown();
    enableStars(true);
}

void E03S09C01Layer::registerTouches() {
    listen(node(Carpet), &E03S09C01Layer::onCarpetTouched, kCarpetPriority, Swallow::Yes);
}

void E03S09C01Layer::startAnimations() {
    for (int id : {Carpet, Glare, Stars}) {
        node(id).resume();
    }
}

void E03S09C01Layer::onCarpetTouched(AnimationNode& carpet) {
    react(carpet, "Active1", "E03S09C01_carpet");
}

// Claiming the touch is what lets touchMoved follow it. The height is tested there, on each move,
// so a stroke that begins low is still passed on once it reaches the sky.
bool E03S09C01Layer::touchBegan(Touch*) { return true; }

void E03S09C01Layer::touchMoved(Touch* touch) {
    if (convertToNodeSpace(touch->location()).y >= kSkyFloor) {
        SceneLayer::touchMoved(touch);
    }
}

// Going back after the fade finds the picture again, not the black.
void E03S09C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (veil_) {
        veil_->removeFromParent();
        veil_ = nullptr;
    }
    setScale(kFarScale);
    // With a window 600 high, chapter 0 starts at -600 and its move of +600 ends at 0, the place
    // where chapter 1 starts.
    setPosition(0, chapter() == 0 ? -windowHeight() : 0);
}

void E03S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        inChapter(this, easeInOut(moveBy(kDescentSeconds, {0, windowHeight()}), kEaseRate));
        break;
    case 1: {
        inChapter(this, easeInOut(scaleTo(kZoomSeconds, kZoomScale), kEaseRate));
        inChapter(this, easeInOut(moveBy(kZoomSeconds, kZoomMove), kEaseRate));
        // The black begins at 25 seconds and is full at 27, one second before the zoom ends at 28.
        inChapter(this, sequence(delay(kBlackAfter), call(this, &E03S09C01Layer::fadeToBlack)));
        // If the level has no such sprite, the camera moves go on without it.
        if (LevelSprite* front = loader->sprite("E03S09C01_front")) {
            inChapter(front, moveBy(kZoomSeconds, kFrontMove));
            inChapter(front, scaleBy(kZoomSeconds, kFrontGrowth));
            inChapter(front, tintTo(kZoomSeconds, colors::kBlack));
        }
        break;
    }
    }
    narrate(&E03S09C01Layer::onNext);
}

void E03S09C01Layer::fadeToBlack() {
    // The veil starts fully transparent, so nothing changes until fadeIn raises its opacity. Its z
    // of 100 keeps it over the carpet and the glare, which are at 30.
    veil_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(veil_, kVeilZ);
    inChapter(veil_, fadeIn(kBlackSeconds));
}

void E03S09C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Carpet && section == "Active1") {
        node(Carpet).play("Idle1", Loop::Yes);
        listen(node(Carpet), &E03S09C01Layer::onCarpetTouched, kCarpetPriority, Swallow::Yes);
    }
}

}  // namespace mokt
