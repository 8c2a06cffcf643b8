/*
 * Lets the viewer light seven houses by tapping and lights the remaining ones itself once the
 * narration is over. A house goes from Idle1 through Active1 to Idle2, and Idle1 is the test for a
 * dark one. Taps and shineHouses share litCount_, which rises when a lighting starts, not when it
 * ends. After the narration has set selfLighting_, the end of a lighting calls shineHouses for the
 * next house, until the count reaches 7 and moveOnOnce leaves.
 */
#include "episodes/episode05/E05S05C01.h"

#include "episodes/episode05/DarkMusic.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

constexpr int kHouses = 7;
constexpr const char* kSheet1 = "E05S05C01_01_sh01.plist";
constexpr const char* kSheet2 = "E05S05C01_02_sh02.plist";

// Houses 1 to 7 with the ids 0 to 6.
constexpr NodeRow kNodes[] = {
    {.id = 0, .file = "Episode05/Scene05/E05S05C01_house1.sam", .sheet = kSheet1},
    {.id = 1, .file = "Episode05/Scene05/E05S05C01_house2.sam", .sheet = kSheet1},
    {.id = 2, .file = "Episode05/Scene05/E05S05C01_house3.sam", .sheet = kSheet2},
    {.id = 3, .file = "Episode05/Scene05/E05S05C01_house4.sam", .sheet = kSheet2},
    {.id = 4, .file = "Episode05/Scene05/E05S05C01_house5.sam", .sheet = kSheet2},
    {.id = 5, .file = "Episode05/Scene05/E05S05C01_house6.sam", .sheet = kSheet2},
    {.id = 6, .file = "Episode05/Scene05/E05S05C01_house7.sam", .sheet = kSheet2},
};

constexpr float kStartScale = 0.7f;
constexpr float kZoomSeconds = 15;
constexpr float kZoomRate = 3;

}  // namespace

bool E05S05C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S05C01.plhs", "Episode05/Scene05", kNodes, 0)) {
        return false;
    }
    music_ = episode05::kDarkMusic.start();
    return true;
}

void E05S05C01Layer::registerTouches() {
    for (int id = 0; id < kHouses; ++id) {
        listen(node(id), &E05S05C01Layer::onHouseTouched);
    }
}

void E05S05C01Layer::initAnimations() {
    for (int id = 0; id < kHouses; ++id) {
        // Idle1 is set even though the node is paused at once, because onHouseTouched and
        // shineHouses read the section to tell a dark house from a lit one.
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
}

void E05S05C01Layer::startAnimations() {
    for (int id = 0; id < kHouses; ++id) {
        node(id).resume();
    }
}

void E05S05C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setScale(kStartScale);
    }
}

void E05S05C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        zoomIn();
        narrate(&E05S05C01Layer::shineHouses);
    }
}

// The camera closes in while the town beyond the houses drifts to the lower left.
void E05S05C01Layer::zoomIn() {
    inChapter(this, easeInOut(scaleTo(kZoomSeconds, 1), kZoomRate));
    if (ParallaxNode* parallax = loader->parallaxNode("Parallax")) {
        const Size win = Director::shared().winSize();
        // In a window of 1024 by 768 the shift is (-256, -192). Without a node called Parallax the
        // zoom runs alone.
        inChapter(
            parallax,
            easeInOut(moveBy(kZoomSeconds, {-win.width * 0.25f, -win.height * 0.25f}), kZoomRate));
    }
}

void E05S05C01Layer::onHouseTouched(AnimationNode& house) {
    if (house.currentSection() == "Idle1") {
        house.play("Active1", Loop::No);
        AudioManager::sharedManager()->playEffect("E05S05C01_Glow");
        ++litCount_;
    }
    house.unregisterTouch();
}

// Two lightings can overlap: a house tapped just before the narration ends is still in Active1
// when shineHouses starts another. Both ends can then find seven lit and come here, so the flag
// keeps onNext from running twice.
void E05S05C01Layer::moveOnOnce() {
    if (!movedOn_) {
        movedOn_ = true;
        onNext();
    }
}

void E05S05C01Layer::shineHouses() {
    selfLighting_ = true;
    if (litCount_ == kHouses) {
        moveOnOnce();
        return;
    }
    // Taps no longer count.
    for (int id = 0; id < kHouses; ++id) {
        node(id).unregisterTouch();
    }
    // A dark house remains, since every lighting is counted.
    do {
        // The remainder gives 0 to 6; a house that is lit or just lighting up is passed over and
        // the draw repeated.
        drawnHouse_ = int(Chance::shared().next48() % kHouses);
    } while (node(drawnHouse_).currentSection() != "Idle1");
    AnimationNode& house = node(drawnHouse_);
    house.play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("E05S05C01_Glow");
    house.unregisterTouch();
    ++litCount_;
}

void E05S05C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id < 0 || id >= kHouses || section != "Active1") {
        return;
    }
    if (litCount_ == kHouses) {
        if (selfLighting_) {
            moveOnOnce();
        }
    } else if (selfLighting_) {
        shineHouses();
    }
    // Comes after shineHouses, which cannot draw this house again, as its section is no longer
    // Idle1.
    node(id).play("Idle2", Loop::Yes);
}

void E05S05C01Layer::beforeLeaveScene() {
    episode05::kDarkMusic.stopOutside(music_);
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
