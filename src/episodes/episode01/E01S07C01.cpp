/*
 * Two speakers take turns by the fire: Vestra has chapters 1, 3 and 5, Yavel 2, 4 and 6, and
 * chapter 7 pulls back into black. The end of a line gives the other the turn, and the touch that
 * answers it calls onNext, so the parity of the chapter tells whose turn counts. The jars and the
 * fire react by themselves, outside the turns. initAnimations restores what the pull-back changed,
 * using the foreground places that setUpLayer recorded.
 */
#include "episodes/episode01/E01S07C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Vestra, Yavel, Fire, FireGlow, FireReflection, Jar1, Jar2 };
enum BubbleId { YavelBubble, VestraBubble };

constexpr const char* kPeople = "E01S07C01_01_sh01.plist";
constexpr const char* kJars = "E01S07C01_02_sh02.plist";
constexpr Point kJarOffset{-25, 5};

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Jar1,
     .file = "Episode01/Scene07/E01S07C01_j1.sam",
     .sheet = kJars,
     .offset = kJarOffset,
     .parent = Parent::Layer},
    {.id = Jar2,
     .file = "Episode01/Scene07/E01S07C01_j2.sam",
     .sheet = kJars,
     .offset = kJarOffset,
     .parent = Parent::Layer},
    {.id = Vestra, .voiced = "E01S07C01_vestra", .sheet = kPeople, .parent = Parent::Layer},
    {.id = Yavel, .voiced = "E01S07C01_yavel", .sheet = kPeople, .parent = Parent::Layer},
    {.id = Fire,
     .file = "Episode01/Scene07/E01S07C01_fire.sam",
     .sheet = kPeople,
     .parent = Parent::Layer},
    {.id = FireGlow,
     .file = "Episode01/Scene07/E01S07C01_fireEffect.sam",
     .sheet = kPeople,
     .parent = Parent::Layer},
    {.id = FireReflection,
     .file = "Episode01/Scene07/E01S07C01_fireReflect.sam",
     .sheet = kPeople,
     .parent = Parent::Layer},
};

// The people and the fire: everything that the foreground slides past.
constexpr int kByTheFire[] = {Vestra, Yavel, Fire, FireGlow, FireReflection};

constexpr bool kArrowFlipped = true;
constexpr Point kVestraPoint{350, 275};
constexpr Point kYavelPoint{60, 210};
constexpr int kBlackZ = 100;
// The black is a child of the layer that zoomOut shrinks to 0.5, so at the end it still has 4 *
// 0.5 = 2 times its own size.
constexpr float kBlackScale = 4;
constexpr float kZoomSeconds = 8;
constexpr float kFrontSeconds = 5;

}  // namespace

bool E01S07C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S07C01.plhs", "Episode01/Scene07", kNodes, 2)) {
        return false;
    }
    front03_ = loader->sprite("E01S07C01_front03");
    front04_ = loader->sprite("E01S07C01_front04");
    parallax_ = loader->parallaxNode("Parallax");
    fireTouch_ = loader->sprite("fireTouchObject");
    // A missing object fails the set-up, so initAnimations and zoomOut can use the foreground
    // sprites untested.
    if (!front03_ || !front04_ || !parallax_ || !fireTouch_) {
        log("error: E01S07C01.plhs lacks a foreground sprite, Parallax or fireTouchObject");
        return false;
    }
    // Recorded before any chapter has run, since zoomOut slides both sprites away from here.
    front03Position_ = front03_->position();
    front04Position_ = front04_->position();
    for (int id : kByTheFire) {
        parallax_->attach(&node(id), {1, 0});
    }
    fireTouch_->setTouchBeganObserver(this, &E01S07C01Layer::onFireTouched);
    // The observer is set once and from here on the disabled flag does the switching: off now, on
    // in registerTouches, off while the fire flares and on again when "Active1" ends.
    fireTouch_->setTouchesDisabled(true);
    // Made once with alpha 0 and kept for the whole scene; initAnimations sets its opacity back to
    // 0 and does not make a new one.
    black_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    if (black_) {
        black_->setScale(kBlackScale);
        addChild(black_, kBlackZ);
    }
    saveNodesInOrder({Vestra, Yavel, Fire, FireGlow, FireReflection, Jar1, Jar2});
    return true;
}

void E01S07C01Layer::registerTouches() {
    listen(node(Vestra), &E01S07C01Layer::onVestraTouched);
    listen(node(Yavel), &E01S07C01Layer::onYavelTouched);
    listen(node(Jar1), &E01S07C01Layer::onJaraTouched);
    listen(node(Jar2), &E01S07C01Layer::onJaraTouched);
    // leaveScene clears fireTouch_, hence the test here and in OnAnimSectionEnd.
    if (fireTouch_) {
        fireTouch_->setTouchesDisabled(false);
    }
}

// Every chapter begins with the camera close, no black, the foreground in its place.
void E01S07C01Layer::initAnimations() {
    const float c = Director::shared().contentScaleFactor();
    for (int id : kByTheFire) {
        AnimationNode& n = node(id);
        // The scale is the inverse of the content scale factor: a factor of 2 gives 0.5, a factor
        // of 1 leaves the node at 1.
        n.setScale(1 / c);
        n.setPosition(origin());
        n.play("Idle1", Loop::Yes);
    }
    // The loop above has started all five. These three are held on their idle section until
    // startAnimations resumes them, while Vestra and the fire run on.
    for (int id : {Yavel, FireGlow, FireReflection}) {
        node(id).pause();
    }
    setScale(1);
    setPosition(0, 0);
    if (black_) {
        black_->setOpacity(0);
    }
    // zoomOut moves both by 60 in x, and may be stopped on the way, so the recorded places are set
    // outright.
    front03_->setPosition(front03Position_);
    front04_->setPosition(front04Position_);
}

void E01S07C01Layer::startAnimations() {
    settle(node(Vestra));
    settle(node(Yavel));
    node(Vestra).resume();
    node(Yavel).resume();
    for (int id : {Jar1, Jar2, Fire, FireGlow, FireReflection}) {
        node(id).resume();
    }
}

void E01S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Chapter 0 has no line. Vestra gets the turn at once, and the touch that answers it leads
        // to chapter 1, where she speaks.
        onVestraTurn();
        break;
    case 1:
    case 3:
    case 5:
        showVestraText();
        break;
    case 2:
    case 4:
    case 6:
        showYavelText();
        break;
    case 7:
        zoomOut();
        break;
    }
}

void E01S07C01Layer::showVestraText() {
    AnimationNode& vestra = node(Vestra);
    // Keeps a touch from replacing the spoken section with "NT". The end of the line restores the
    // idle loop but not the listener.
    vestra.unregisterTouch();
    say(&E01S07C01Layer::onHusbandTurn, ArrowLeftEnd, kVestraPoint);
    // Chapters 1, 3 and 5 map to "Active1", "Active2" and "Active3"; the last is the fallback for
    // any other number.
    vestra.play(chapter() == 1 ? "Active1" : chapter() == 3 ? "Active2" : "Active3", Loop::No);
}

void E01S07C01Layer::showYavelText() {
    AnimationNode& yavel = node(Yavel);
    yavel.unregisterTouch();
    // The last line gives no turn: its follow-up is onNext, so the pull-back of chapter 7 starts
    // without a touch.
    if (chapter() == 6) {
        say(&E01S07C01Layer::onNext, ArrowRightEnd, kYavelPoint, kArrowFlipped);
    } else {
        say(&E01S07C01Layer::onVestraTurn, ArrowRightEnd, kYavelPoint, kArrowFlipped);
    }
    yavel.play(chapter() == 2 ? "Active1" : chapter() == 4 ? "Active2" : "Active3", Loop::No);
}

// The camera pulls back while the foreground slides aside and the picture goes black; the
// scene moves on as the black is whole.
void E01S07C01Layer::zoomOut() {
    inChapter(this, scaleTo(kZoomSeconds, 0.5f));
    // onNext hangs on the camera's move and not on the fade, so the scene goes on even if the
    // black layer could not be made.
    inChapter(this,
              sequence(moveBy(kZoomSeconds, {-95, -22}), call(this, &E01S07C01Layer::onNext)));
    // The foreground stops after 5 seconds, 3 before the camera does.
    inChapter(front03_, moveBy(kFrontSeconds, {60, 0}));
    inChapter(front04_, moveBy(kFrontSeconds, {60, 0}));
    if (black_) {
        // 2 seconds of waiting and 6 of fading add up to the 8 of kZoomSeconds, so the black is
        // full as onNext is called.
        inChapter(black_, sequence(delay(2), fadeIn(6)));
    }
}

void E01S07C01Layer::onVestraTurn() {
    giveTurn(VestraBubble, &E01S07C01Layer::onVestraSmallBubbleTouched);
}

// The turn given here is Yavel's: it uses his bubble and ends in onYavelTouched.
void E01S07C01Layer::onHusbandTurn() {
    giveTurn(YavelBubble, &E01S07C01Layer::onYavelSmallBubbleTouched);
}

void E01S07C01Layer::onVestraSmallBubbleTouched(AnimationNode&) { onVestraTouched(node(Vestra)); }

void E01S07C01Layer::onYavelSmallBubbleTouched(AnimationNode&) { onYavelTouched(node(Yavel)); }

void E01S07C01Layer::onVestraTouched(AnimationNode& vestra) {
    // Her turns are given in chapters 0, 2 and 4, just before her lines. Chapter 6 is even as
    // well, but no turn is given there. endTurn comes first so that && cannot skip it.
    if (endTurn(VestraBubble) && chapter() % 2 == 0) {
        onNext();
    } else {
        react(vestra, "NT");
    }
}

void E01S07C01Layer::onYavelTouched(AnimationNode& yavel) {
    // The mirror case: his turns come in chapters 1, 3 and 5, where Vestra's lines end, and lead
    // to 2, 4 and 6.
    if (endTurn(YavelBubble) && chapter() % 2 == 1) {
        onNext();
    } else {
        react(yavel, "NT");
    }
}

// One handler serves both jars, because the reaction plays on the node that was touched.
void E01S07C01Layer::onJaraTouched(AnimationNode& jar) { react(jar, "Active1", "E01S01C01_pot"); }

// The touched sprite is just an area over the fire; the flare plays on node(Fire). Disabling the
// area keeps a second touch from restarting the flare and its sound.
void E01S07C01Layer::onFireTouched(LevelSprite& fire, Point) {
    AudioManager::sharedManager()->playEffect("E01S07C01_campFire");
    node(Fire).play("Active1", Loop::No);
    fire.setTouchesDisabled(true);
}

void E01S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // The three spoken sections share one ending, the idle loop. "NT" is the reaction out of turn,
    // after which rest takes the touch handler again.
    const bool line = section == "Active1" || section == "Active2" || section == "Active3";
    switch (id) {
    case Vestra:
        if (line) {
            node(Vestra).play("Idle1", Loop::Yes);
        } else if (section == "NT") {
            rest(node(Vestra), &E01S07C01Layer::onVestraTouched);
        }
        break;
    case Yavel:
        if (line) {
            node(Yavel).play("Idle1", Loop::Yes);
        } else if (section == "NT") {
            rest(node(Yavel), &E01S07C01Layer::onYavelTouched);
        }
        break;
    case Fire:
        if (section == "Active1") {
            node(Fire).play("Idle1", Loop::Yes);
            if (fireTouch_) {
                fireTouch_->setTouchesDisabled(false);
            }
        }
        break;
    case Jar1:
    case Jar2:
        if (section == "Active1") {
            // node(id) picks the jar whose section ended, so the other one is left as it is.
            rest(node(id), &E01S07C01Layer::onJaraTouched);
        }
        break;
    }
}

void E01S07C01Layer::leaveScene() {
    // Cleared before the base class leaves, so that a flare ending later finds fireTouch_ null and
    // skips it.
    parallax_ = nullptr;
    front03_ = nullptr;
    front04_ = nullptr;
    fireTouch_ = nullptr;
    SceneLayer::leaveScene();
}

}  // namespace mokt
