/*
 * Runs a scene of five chapters: the scene class owns the verse sprite and its fades, while the
 * layer owns the town, its sounds and its touches. For a chapter, initChapter sets the starting
 * pose and startChapter sets things going; callbacks from narration, actions, touches and section
 * ends then lead on to onNext. In chapter 0 control crosses from the layer to the scene through
 * showAya and comes back through tiltDown once the verse has faded out. The two classes share
 * musicStarted, which tells the layer whether the music is already running.
 */
#include "episodes/episode03/E03S05C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// setUpLayer walks these values as numbers, from DamagedFronts (0) to Waves (7), to hang the nodes
// on the parallax node. A new id must go between those two, or the loop's bounds must change with
// it. This order has nothing to do with the drawing order, which kNodes sets.
enum NodeId {
    DamagedFronts,
    KabaLight,
    LightningScreen,
    Background,
    Rain,
    ThunderBig,
    ThunderSmall,
    Waves
};

constexpr const char* kTown = "E03S05C01_01_sh01.plist";
constexpr const char* kStorm = "E03S05C01_02_sh02.plist";
constexpr const char* kAyaFrame = "E03S05C01_aya01";
constexpr const char* kMusic = "E03S05C01_IrishFluteStringSectionP";
constexpr const char* kNormalAmbience = "E03S05C01_bgEffec01_Normal";
constexpr const char* kCurtainSound = "E03S03C01_kabbaCurtainsFall";  // the file of scene 3's name
// The level sprites of the intact buildings.
constexpr int kIntactTag = 3;

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = ThunderBig,
     .file = "Episode03/Scene05/E03S05C01_thunderBig.sam",
     .sheet = kStorm,
     .hidden = true},
    {.id = ThunderSmall,
     .file = "Episode03/Scene05/E03S05C01_thunderSmall.sam",
     .sheet = kStorm,
     .hidden = true},
    {.id = Background, .voiced = "E03S05C01_normalBg", .sheet = kTown},
    {.id = KabaLight,
     .file = "Episode03/Scene05/E03S05C01_kabaLight.sam",
     .sheet = kTown,
     .hidden = true},
    {.id = Waves, .file = "Episode03/Scene05/E03S05C01_waves.sam", .sheet = kTown, .hidden = true},
    {.id = DamagedFronts,
     .file = "Episode03/Scene05/E03S05C01_damagedFronts.sam",
     .sheet = kStorm,
     .hidden = true},
    {.id = LightningScreen,
     .file = "Episode03/Scene05/E03S05C01_lightningScreen.sam",
     .sheet = kTown,
     .loop = Loop::No,
     .hidden = true},
    {.id = Rain,
     .file = "Episode03/Scene05/E03S05C01_rain.sam",
     .sheet = kTown,
     .loop = Loop::No,
     .hidden = true},
};

constexpr float kTiltSeconds = 10;
constexpr float kAyaFadeSeconds = 0.4f;
// In seconds, counted from the start of the flash. Should the flash's section end sooner, onNext
// moves the story on and chapter 4 calls showDestroied from initChapter instead.
constexpr float kDestructionDelay = 2;
// Above this height a lightning is the big one.
constexpr float kBigLightningAbove = 255;
// The verse stands over the scene layer and under the bubbles.
constexpr int kAyaZ = 11;
constexpr float kAyaRaise = 40;

AudioManager& audio() { return *AudioManager::sharedManager(); }

float windowHeight() { return Director::shared().winSize().height; }

// A node's first section, stopped on its first picture.
void stillAtStart(AnimationNode& n) {
    // The play goes back to the section's start and the pause then holds it there; a pause alone
    // would freeze whatever picture was showing. In OnAnimSectionEnd the pause also keeps the
    // replayed section from ending again and calling back in a circle.
    n.play("Idle1", Loop::No);
    n.pause();
}

}  // namespace

bool E03S05C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E03S05C01.plhs", "Episode03/Scene05", kNodes, 0)) {
        return false;
    }
    parallax_ = loader->parallaxNode("Parallax");
    blackClouds_ = loader->sprite("E03S05C01_blackClouds");
    touchObject_ = loader->sprite("touchObject");
    if (!parallax_ || !blackClouds_ || !touchObject_) {
        log("error: E03S05C01.plhs lacks the parallax node, the black sky or the sanctuary");
        return false;
    }
    // Once attached, the nodes move with the parallax node, so the chapters and tiltDown set one
    // position instead of eight.
    for (int id = DamagedFronts; id <= Waves; ++id) {
        parallax_->attach(&node(id), {1, 1});
    }
    blackClouds_->setTouchBeganObserver(this, &E03S05C01Layer::onBlackSkyTouched);
    // Both touch sprites start deaf: the black sky is opened by showDestroied, the sanctuary by
    // readyToActive.
    blackClouds_->setTouchesDisabled(true);
    blackClouds_->setVisible(false);
    touchObject_->setTouchBeganObserver(this, &E03S05C01Layer::onTouchObject);
    touchObject_->setTouchesDisabled(true);
    saveNodesInOrder({DamagedFronts, KabaLight, LightningScreen, Background, Rain, ThunderBig,
                      ThunderSmall, Waves});
    return true;
}

// The intact town, before the storm.
void E03S05C01Layer::initAnimations() {
    parallax_->setPosition(0, 0);
    // Play and pause together park each node at the start of its row's section. showEffect relies
    // on this, since it merely shows and resumes LightningScreen without naming a section.
    for (const NodeRow& row : kNodes) {
        AnimationNode& n = node(row.id);
        n.setPosition(origin());
        n.play(row.section, row.loop);
        n.pause();
        n.setVisible(row.id == Background);
    }
    // This and the lines below undo what showDestroied changes, so that going back from the storm
    // to an earlier chapter finds the town whole.
    for (LevelSprite* house : loader->spritesWithTag(kIntactTag)) {
        house->setVisible(true);
    }
    blackClouds_->setVisible(false);
    blackClouds_->setTouchesDisabled(true);
}

void E03S05C01Layer::initChapter() {
    SceneLayer::initChapter();
    parallax_->setPosition(0, 0);
    AnimationNode& background = node(Background);
    switch (chapter()) {
    // With a window 320 high the parallax node starts at y -320; tiltDown moves it by +320 and so
    // ends at y 0, the place where the other chapters begin.
    case 0:
        // One screen up, in the sky.
        parallax_->setPosition(0, -windowHeight());
        break;
    // The scene's endChapter stops a running fade but leaves the sprite's visibility alone, so a
    // verse cut short by a chapter change still has to be hidden here.
    case 1:
        if (auto* scene = dynamic_cast<E03S05C01*>(storyScene())) {
            scene->hideAyaImediatlly();
        }
        background.setVisible(true);
        background.play("Idle1", Loop::Yes);
        background.pause();
        break;
    case 2:
        background.play("Idle2", Loop::Yes);
        background.pause();
        break;
    case 3:
        background.play("Idle4", Loop::Yes);
        background.pause();
        break;
    // Entered directly, this chapter has had no flash before it, so the damaged town is set up
    // here. After chapter 3 the call may be a second one, which sets the same state again.
    case 4:
        showDestroied();
        break;
    }
}

void E03S05C01Layer::startChapter() {
    SceneLayer::startChapter();
    auto* scene = dynamic_cast<E03S05C01*>(storyScene());
    switch (chapter()) {
    case 0:
        audio().playBgEffect(kNormalAmbience, false);
        if (scene) {
            scene->showAya();
        }
        // The ambience once, and then looping: both as the town has always sounded.
        audio().stopBgEffect();
        audio().playBgEffect(kNormalAmbience, true);
        break;
    case 1:
        node(Background).play("Idle1", Loop::Yes);
        narrate(&E03S05C01Layer::readyToActive);
        playAmbience();
        break;
    case 2:
        audio().playEffect(kCurtainSound);
        // Played once: when it ends, OnAnimSectionEnd goes over to "Idle3" in a loop, while the
        // end of the narration moves the story on.
        node(Background).play("Active1", Loop::No);
        narrate(&E03S05C01Layer::onNext);
        playAmbience();
        break;
    case 3:
        node(Background).play("Idle4", Loop::Yes);
        narrate(&E03S05C01Layer::showEffect);
        playAmbience();
        break;
    case 4:
        narrate(&E03S05C01Layer::onNext);
        // Cleared along with the music, so that going back to chapters 1 to 3 lets playAmbience
        // start it again.
        if (scene) {
            scene->musicStarted = false;
        }
        audio().stopMusic();
        audio().stopBgEffect();
        audio().playBgEffect("E03S05C01_bgEffec02_Rain", true);
        audio().playBgEffect("E03S05C01_bgEffec03_ThunderStrike", false);
        break;
    }
}

// The sanctuary listens only while its chapter waits for the tap.
void E03S05C01Layer::endChapter() { touchObject_->setTouchesDisabled(true); }

// The ambience starts afresh in each chapter that calls this, but the music runs on across them.
// It is started here just when the flag is still false, as when chapter 1 is reached without the
// verse having finished.
void E03S05C01Layer::playAmbience() {
    audio().stopBgEffect();
    audio().playBgEffect(kNormalAmbience, true);
    auto* scene = dynamic_cast<E03S05C01*>(storyScene());
    if (scene && !scene->musicStarted) {
        scene->musicStarted = true;
        audio().playMusic(kMusic, true);
    }
}

void E03S05C01Layer::tiltDown() {
    ParallaxNode* parallax = loader->parallaxNode("Parallax");
    inChapter(parallax, sequence(easeInOut(moveBy(kTiltSeconds, {0, windowHeight()}), 3),
                                 call(this, &E03S05C01Layer::afterTiltDown)));
}

void E03S05C01Layer::afterTiltDown() { onNext(); }

// Reached when chapter 1's narration is over. With auto play the curtain sounds by itself;
// otherwise the sanctuary starts to listen, and onTouchObject moves the story on.
void E03S05C01Layer::readyToActive() {
    if (checkIsAutoPlay()) {
        playCartainAnimation();
    } else {
        touchObject_->setTouchesDisabled(false);
    }
}

void E03S05C01Layer::onTouchObject(LevelSprite&, Point) {
    // The sanctuary is made deaf before the story moves on, so a second tap cannot call onNext
    // again.
    playCartainAnimation();
    onNext();
}

void E03S05C01Layer::playCartainAnimation() {
    audio().playEffect(kCurtainSound);
    touchObject_->setTouchesDisabled(true);
}

// The lightning over the whole screen; the town is struck two seconds later.
void E03S05C01Layer::showEffect() {
    // Two paths run on from here: the delay below brings showDestroied, and the end of
    // LightningScreen's section, caught in OnAnimSectionEnd, calls onNext.
    node(Background).play("Idle4", Loop::No);
    node(LightningScreen).setVisible(true);
    node(LightningScreen).resume();
    inChapter(this, sequence(delay(kDestructionDelay), call(this, &E03S05C01Layer::showDestroied)));
}

void E03S05C01Layer::showDestroied() {
    blackClouds_->setTouchesDisabled(false);
    for (LevelSprite* house : loader->spritesWithTag(kIntactTag)) {
        house->setVisible(false);
    }
    stillAtStart(node(Background));
    for (int id : {DamagedFronts, KabaLight, Rain, ThunderBig, ThunderSmall, Waves}) {
        node(id).setVisible(true);
    }
    blackClouds_->setVisible(true);
    for (int id : {Rain, ThunderBig, ThunderSmall, Waves}) {
        node(id).resume();
    }
    // These two play through once; OnAnimSectionEnd then parks them at their start until the next
    // tap on the sky replays them with the lightning.
    for (int id : {DamagedFronts, KabaLight}) {
        node(id).play("Idle1", Loop::No);
    }
}

void E03S05C01Layer::onBlackSkyTouched(LevelSprite&, Point at) {
    audio().playEffect("E03S05C01_thunderTouch");
    const Point visible = Director::shared().visibleOrigin();
    // A touch at y 256 strikes the big lightning, one at y 255 or lower the small one.
    AnimationNode& lightning = node(at.y > kBigLightningAbove ? ThunderBig : ThunderSmall);
    lightning.setPosition(at.x - visible.x, at.y + visible.y);
    lightning.setVisible(true);
    lightning.play("Idle1", Loop::No);
    for (int id : {DamagedFronts, KabaLight}) {
        node(id).play("Idle1", Loop::No);
    }
}

void E03S05C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case DamagedFronts:
    case KabaLight:
        stillAtStart(node(id));
        break;
    case LightningScreen:
        node(LightningScreen).pause();
        for (int n : {DamagedFronts, KabaLight, ThunderBig, ThunderSmall}) {
            node(n).resume();
        }
        onNext();
        break;
    case Background:
        // The town's quiet follow-ups: "Idle1" passes into "Idle2" and "Active1" into "Idle3".
        // Other sections, such as the single "Idle4" of showEffect, have no successor.
        if (section == "Idle1") {
            node(Background).play("Idle2", Loop::Yes);
        } else if (section == "Active1") {
            node(Background).play("Idle3", Loop::Yes);
        }
        break;
    case Rain:
        node(Rain).play("Idle2", Loop::Yes);
        break;
    case ThunderBig:
    case ThunderSmall:
        // Hidden until the next strike and parked at its start; onBlackSkyTouched shows the node
        // again before playing it.
        node(id).setVisible(false);
        stillAtStart(node(id));
        break;
    }
}

bool E03S05C01::setUpScene() {
    mainLayer = E03S05C01Layer::create();
    if (!mainLayer) {
        return false;
    }
    aya_ = Sprite::createWithSpriteFrameName(kAyaFrame);
    if (!aya_) {
        return false;
    }
    const Size win = Director::shared().winSize();
    // Centred and raised: in a window 480 by 320 the verse stands at 240, 200.
    aya_->setPosition(win.width / 2, win.height / 2 + kAyaRaise);
    aya_->setVisible(false);
    addChild(aya_, kAyaZ);
    return PelkScene::setUpScene();
}

// The verse's fades, and what follows them, end with its chapter.
void E03S05C01::endChapter() {
    PelkScene::endChapter();
    // Stopping the sequence also drops the call at its end, so neither readAya nor afterAyaHide
    // follows from a fade that was cut short.
    if (ayaFade_) {
        aya_->stopAction(ayaFade_);
        ayaFade_ = nullptr;
    }
}

bool E03S05C01::isVerseChapter() const {
    // showAya notes the serial of its chapter, and the later steps compare it with the current
    // one. If 7 was noted and the manager has moved on to 8, a late callback from the recitation
    // finds false here and does nothing.
    return !hasEnded() && ayaSerial_ == EpisodeManager::sharedManager()->chapterSerial;
}

void E03S05C01::fadeAya(Action* fade) {
    // Kept while it runs, so that endChapter and hideAyaImediatlly can stop it; the callback at
    // the end of each fade clears it.
    ayaFade_ = fade;
    aya_->runAction(fade);
}

void E03S05C01::showAya() {
    ayaSerial_ = EpisodeManager::sharedManager()->chapterSerial;
    aya_->setOpacity(0);
    aya_->setVisible(true);
    fadeAya(sequence(easeInOut(fadeIn(kAyaFadeSeconds), 3), call(this, &E03S05C01::readAya)));
}

// Every sound but the transitional music stops while the verse is recited.
void E03S05C01::readAya() {
    ayaFade_ = nullptr;
    if (isVerseChapter()) {
        playAya("E03S05C01_Aya", Callback<const std::string&>(this, &E03S05C01::hideAya));
    }
}

void E03S05C01::hideAya(const std::string&) {
    if (!isVerseChapter()) {
        return;
    }
    fadeAya(sequence(easeInOut(fadeOut(kAyaFadeSeconds), 3), call(this, &E03S05C01::afterAyaHide)));
    // The sprite keeps its texture; nothing else shows the verse.
    SpriteFrameCache::shared().removeSpriteFrameByName(kAyaFrame);
}

void E03S05C01::afterAyaHide() {
    ayaFade_ = nullptr;
    if (!isVerseChapter()) {
        return;
    }
    // Set before the tilt leads to chapter 1, where playAmbience would otherwise start the same
    // music over from the beginning.
    musicStarted = true;
    AudioManager::sharedManager()->playMusic(kMusic, true);
    if (auto* layer = dynamic_cast<E03S05C01Layer*>(mainLayer.get())) {
        layer->tiltDown();
    }
}

void E03S05C01::hideAyaImediatlly() {
    if (ayaFade_) {
        aya_->stopAction(ayaFade_);
        ayaFade_ = nullptr;
    }
    aya_->setVisible(false);
}

}  // namespace mokt
