/*
 * Plays a four-chapter night scene whose camera is the layer itself, moved down in two steps of
 * half a window height. Narration, a touch on the light and section ends drive it. The last
 * chapter is one long chain: the figure's end brings narration, then the panel, its recitation,
 * the light's going and the second rise. The layer holds the picture and the scene holds the
 * panel, so they reach each other through checked casts. verse_ tells the two recitations apart,
 * and the panel's fades run through the layer.
 */
#include "episodes/episode03/E03S08C01.h"

#include "platform/actions/Actions.h"
#include "platform/input/Touch.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The scene's music and background sounds play round until they are stopped.
constexpr bool kLooping = true;

enum NodeId { FrontPlant, Iqraa, Light, Opacity };

constexpr const char* kSheet = "E03S08C01_01_sh01.plist";
// The verse panel's sheet.
constexpr const char* kAyaSheet = "E03S08C01_02_sh02.plist";
constexpr const char* kAyaFrame = "E03S08C01_aya01";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = FrontPlant, .file = "Episode03/Scene08/E03S08C01_frontPlant.sam", .sheet = kSheet},
    {.id = Opacity,
     .file = "Episode03/Scene08/E03S08C01_opacity.sam",
     .sheet = kSheet,
     .loop = Loop::No},
    {.id = Light,
     .file = "Episode03/Scene08/E03S08C01_light.sam",
     .sheet = kSheet,
     .section = "ActiveToIdle4",
     .loop = Loop::No,
     .hidden = true},
    {.id = Iqraa, .file = "Episode03/Scene08/E03S08C01_iqraa.sam", .sheet = kSheet},
};

constexpr const char* kNightEffect = "E03S08C01_bgEffect02_GharHirraNight";
constexpr const char* kFadeEffect = "E03S08C01_bgEffect01_GharHirraNight_EffectFade";

constexpr float kEaseRate = 3;
constexpr float kRiseSeconds = 29;
constexpr float kSecondRiseSeconds = 5;
// The sky where stars may be drawn begins this high on the layer.
constexpr float kSkyFloor = 370;

constexpr float kAyaRise = 80;
constexpr int kAyaZ = 11;
constexpr float kAyaInSeconds = 0.5f;
constexpr float kAyaOutSeconds = 0.4f;
constexpr float kAyaOutRate = 2;

float halfHeight() { return Director::shared().winSize().height / 2; }

}  // namespace

bool E03S08C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S08C01.plhs", "Episode03/Scene08", kNodes, 0)) {
        return false;
    }
    saveNodesInOrder({FrontPlant, Iqraa, Light, Opacity});
    return true;
}

void E03S08C01Layer::registerTouches() {
    listen(node(FrontPlant), &E03S08C01Layer::onFrontTouched, kFirstPriority, Swallow::Yes);
}

void E03S08C01Layer::onFrontTouched(AnimationNode& plant) { react(plant, "Active1"); }

void E03S08C01Layer::initAnimations() {
    for (const NodeRow& row : kNodes) {
        AnimationNode& n = node(row.id);
        n.setPosition(origin());
        // Each node goes back to the section and loop of its row and is held still there until
        // something resumes it or plays another section.
        n.play(row.section, row.loop);
        n.pause();
    }
    node(Light).setVisible(false);
    // The verse's end lifts the veil; a chapter that is entered again finds it in its place.
    node(Opacity).setVisible(true);
    verse_ = false;
    setPosition(0, 0);
    setScale(1);
}

void E03S08C01Layer::startAnimations() { node(FrontPlant).resume(); }

void E03S08C01Layer::initChapter() {
    SceneLayer::initChapter();
    const int c = chapter();
    if (c >= 1) {
        // This is where chapter 0 ends its rise. In a window 600 high the layer goes from 0 to
        // -300, chapters 1 to 3 are set up at -300, and tiltUp02 ends at -600.
        setPosition(0, -halfHeight());
    }
    if (c >= 2) {
        // These are the loops that showLight leads to, so chapters 2 and 3 are set up with the
        // light already grown.
        node(Light).setVisible(true);
        node(Light).play("Idle2", Loop::Yes);
        node(Opacity).play("Idle2", Loop::Yes);
    }
}

void E03S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        enableStars(true);
        inChapter(this, easeInOut(moveBy(kRiseSeconds, {0, -halfHeight()}), kEaseRate));
        narrate(&E03S08C01Layer::showLightSpot);
        break;
    case 1:
        enableStars(false);
        showLight();
        break;
    case 2:
        enableStars(false);
        recite();
        if (auto* scene = dynamic_cast<E03S08C01*>(parent())) {
            // A panel left over from chapter 3 must not stand in front of the first recitation.
            scene->hideAyaImediatlly();
        }
        break;
    case 3:
        enableStars(false);
        // Set here too, because initAnimations clears it: chapter 3 must lead to the panel even
        // when chapter 2 has not just run.
        verse_ = true;
        recite();
        break;
    }
    // The recitation has stopped every sound; the cave's own comes back after it.
    AudioManager* audio = AudioManager::sharedManager();
    audio->stopBgEffect();
    audio->playBgEffect(chapter() == 0 ? kNightEffect : kFadeEffect, kLooping);
}

// The light answers only in the chapter that showed it.
void E03S08C01Layer::endChapter() {
    SceneLayer::endChapter();
    node(Light).unregisterTouch();
}

void E03S08C01Layer::touchMoved(Touch* touch) {
    // The test is made in the layer's own space, so the floor moves with the picture: with the
    // layer 300 down, height 370 appears at 70 in the window. Lower moves are dropped before the
    // base class sees them.
    if (convertToNodeSpace(touch->location()).y >= kSkyFloor) {
        SceneLayer::touchMoved(touch);
    }
}

void E03S08C01Layer::showLightSpot() {
    node(Light).setVisible(true);
    node(Light).play("ActiveToIdle4", Loop::No);
}

void E03S08C01Layer::onLightTouched(AnimationNode& light) {
    onNext();
    light.unregisterTouch();
}

void E03S08C01Layer::showLight() {
    node(Light).setVisible(true);
    // The light and the veil each play Idle1 once, and OnAnimSectionEnd then loops their Idle2.
    // The chapter ends with the narration, not with them.
    node(Light).play("Idle1", Loop::No);
    narrate(&E03S08C01Layer::onNext);
    node(Opacity).play("Idle1", Loop::No);
}

// The figure sings while the recitation plays; the narrator follows when the figure is done.
void E03S08C01Layer::recite() {
    node(Iqraa).play("Idle1", Loop::No);
    if (PelkScene* scene = storyScene()) {
        // The callback is empty because the end of the figure's section, not the end of the sound,
        // brings the next step.
        scene->playAya("E03S08C01_Iqraa", Callback<const std::string&>());
    }
}

void E03S08C01Layer::showAya() {
    if (auto* scene = dynamic_cast<E03S08C01*>(parent())) {
        scene->showAya();
    }
}

void E03S08C01Layer::hideLight() {
    enableStars(true);
    // Idle3 has to end before the camera rises again; OnAnimSectionEnd calls tiltUp02 at that
    // point.
    node(Light).play("Idle3", Loop::No);
    node(Opacity).setVisible(false);
}

void E03S08C01Layer::tiltUp02() {
    inChapter(this, sequence(easeInOut(moveBy(kSecondRiseSeconds, {0, -halfHeight()}), kEaseRate),
                             call(this, &E03S08C01Layer::onNext)));
}

void E03S08C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case FrontPlant:
        if (section == "Active1") {
            node(FrontPlant).play("Idle1", Loop::Yes);
            listen(node(FrontPlant), &E03S08C01Layer::onFrontTouched, kFirstPriority, Swallow::Yes);
        }
        break;
    case Iqraa:
        node(Iqraa).pause();
        // With verse_ false this was the first recitation, and narration leads to the next
        // chapter; with it true, narration leads to the panel. The section isn't tested, so the
        // end of any section of this node counts.
        if (verse_) {
            narrate(&E03S08C01Layer::showAya);
        } else {
            verse_ = true;
            narrate(&E03S08C01Layer::onNext);
        }
        break;
    case Light:
        if (section == "ActiveToIdle4") {
            node(Light).play("Idle4", Loop::Yes);
            if (!checkIsAutoPlay()) {
                listen(node(Light), &E03S08C01Layer::onLightTouched, kFirstPriority, Swallow::Yes);
            }
        } else if (section == "Idle1") {
            node(Light).play("Idle2", Loop::Yes);
        } else if (section == "Idle3") {
            node(Light).pause();
            tiltUp02();
        }
        break;
    case Opacity:
        if (section == "Idle1") {
            node(Opacity).play("Idle2", Loop::Yes);
        }
        break;
    }
}

// The frame cache is shared and outlives the scene, so the panel's frame is taken out here.
E03S08C01::~E03S08C01() { SpriteFrameCache::shared().removeSpriteFrameByName(kAyaFrame); }

E03S08C01Layer* E03S08C01::caveLayer() const {
    return dynamic_cast<E03S08C01Layer*>(mainLayer.get());
}

void E03S08C01::showAya() {
    // The sheet goes into the cache first, because the sprite is looked up there by its frame
    // name.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kAyaSheet);
    Sprite* aya = Sprite::createWithSpriteFrameName(kAyaFrame);
    E03S08C01Layer* layer = caveLayer();
    if (!aya || !layer) {
        return;
    }
    aya_ = aya;
    const Size win = Director::shared().winSize();
    aya_->setPosition(win.width * 0.5f, win.height * 0.5f + kAyaRise);
    // The panel is a child of the scene, not of the layer, so the layer's moves don't shift it.
    addChild(aya_, kAyaZ);
    aya_->setOpacity(0);
    layer->runVerse(aya_, sequence(fadeIn(kAyaInSeconds), call(this, &E03S08C01::readAya)));
}

void E03S08C01::readAya() {
    playAya("E03S08C01_Aya", Callback<const std::string&>(this, &E03S08C01::hideAya));
}

void E03S08C01::hideAya(const std::string&) {
    E03S08C01Layer* layer = caveLayer();
    if (!aya_ || !layer) {
        return;
    }
    layer->runVerse(aya_, sequence(easeInOut(fadeOut(kAyaOutSeconds), kAyaOutRate),
                                   call(layer, &E03S08C01Layer::hideLight)));
}

void E03S08C01::hideAyaImediatlly() {
    if (aya_) {
        aya_->setVisible(false);
    }
}

}  // namespace mokt
