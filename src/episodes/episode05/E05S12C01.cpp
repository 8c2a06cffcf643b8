/*
 * Plays a fireside conversation in chapters 0 to 11. Chapter 0 only hands Miskel the turn; each
 * later chapter has one speaker say a line, and the handler passed along with it gives the turn to
 * the next speaker's bubble. A tap on a speaker or on the bubble ends up in the same
 * onSpeakerTouched. When a spoken section ends, OnAnimSectionEnd brings the speaker back to rest
 * with its touch handler. Chapter 9 differs: its line leads to a fade to black, under which Ird
 * appears before Tarnol gets the turn.
 */
#include "episodes/episode05/E05S12C01.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Layer.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel, Tarnol, Ird, Fire, Light1, Light2, Window, WindowLight };
// Not in the order of NodeId: Dorvek is node 0 but bubble 1, and Miskel is node 1 but bubble 0.
// The two kinds of id can't stand in for each other.
enum BubbleId { MiskelBubble, DorvekBubble, TarnolBubble, IrdBubble };

constexpr const char* kSheet = "E05S12C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E05S12C01_dorvek", .sheet = kSheet, .z = 25},
    {.id = Miskel, .voiced = "E05S12C01_miskel", .sheet = kSheet, .z = 25},
    {.id = Tarnol, .voiced = "E05S12C01_tarnol", .sheet = kSheet, .z = 5},
    // Comes out of the black in chapter 9.
    {.id = Ird, .voiced = "E05S12C01_ird", .sheet = kSheet, .z = 5, .hidden = true},
    {.id = Fire, .file = "Episode05/Scene12/E05S12C01_fire.sam", .sheet = kSheet},
    // The two lights are never shown, yet listen for taps like the window.
    {.id = Light1,
     .file = "Episode05/Scene12/E05S12C01_lighter1.sam",
     .sheet = kSheet,
     .hidden = true},
    {.id = Light2,
     .file = "Episode05/Scene12/E05S12C01_lighter2.sam",
     .sheet = kSheet,
     .hidden = true},
    {.id = Window, .file = "Episode05/Scene12/E05S12C01_window.sam", .sheet = kSheet},
    {.id = WindowLight, .file = "Episode05/Scene12/E05S12C01_WLight.sam", .sheet = kSheet, .z = 5},
};

// Higher than the z of the nodes in the table, which reaches 25, so the black covers them all.
constexpr int kBlackZ = 29;
constexpr float kBlackScale = 100;
constexpr float kBlackIn = 1;
constexpr float kBlackHold = 1;
constexpr float kBlackOut = 2;
// From this chapter on Ird is there and Dorvek sits turned to him.
constexpr int kIrdChapter = 10;
// The chapter just before kIrdChapter: Ird is still hidden when it starts and is shown in the
// middle of it by afterBlackLayerFadeIn.
constexpr int kEntranceChapter = 9;

}  // namespace

bool E05S12C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S12C01.plhs", "Episode05/Scene12", kNodes, 4)) {
        return false;
    }
    setOpacity(0);
    // Starts with an alpha of 0, so the scene shows through until enterIrd fades it in.
    black_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(black_, kBlackZ);
    black_->setScale(kBlackScale);
    AudioManager::sharedManager()->playBgEffect("fireBG", true);
    return true;
}

void E05S12C01Layer::registerTouches() {
    listen(node(Dorvek), &E05S12C01Layer::onDorvekTouched);
    listen(node(Miskel), &E05S12C01Layer::onMiskelTouched);
    listen(node(Tarnol), &E05S12C01Layer::onTarnolTouched);
    listen(node(Ird), &E05S12C01Layer::onIrdTouched);
    listen(node(Light1), &E05S12C01Layer::onLightTouched);
    listen(node(Light2), &E05S12C01Layer::onLightTouched);
    listen(node(Window), &E05S12C01Layer::onWindowTouched);
}

void E05S12C01Layer::initAnimations() {
    const char* dorvekRest = chapter() >= kIrdChapter ? "Idle2" : "Idle1";
    for (int id : {Dorvek, Miskel, Tarnol, Ird}) {
        AnimationNode& n = node(id);
        const char* rest = id == Dorvek ? dorvekRest : "Idle1";
        // A speaker already at rest keeps looping without a jump. Dorvek, for one, is put into
        // "Idle2" during chapter 9 and is left alone on entering 10; going back from 10 to 4 finds
        // "Idle2" where "Idle1" is wanted and changes it.
        if (n.currentSection() != rest) {
            n.play(rest, Loop::Yes);
            n.pause();
        }
    }
    // A chapter button can drop a fade halfway, which would leave the next chapter dimmed if the
    // black were not cleared here.
    black_->setOpacity(0);
}

void E05S12C01Layer::initChapter() {
    SceneLayer::initChapter();
    // Going back from chapter 10 or 11 hides Ird again, in chapter 9 too, so that the entrance can
    // be played anew.
    if (chapter() < kIrdChapter) {
        node(Ird).setVisible(false);
    } else if (chapter() <= 11) {
        black_->setOpacity(0);
        node(Ird).setVisible(true);
    }
}

void E05S12C01Layer::startAnimations() {
    for (int id : {Dorvek, Miskel, Tarnol, Ird, Fire, Light1, Light2, Window, WindowLight}) {
        node(id).resume();
    }
    black_->setOpacity(0);
}

void E05S12C01Layer::startChapter() {
    SceneLayer::startChapter();
    // Chooses the speaker only; the section and the next turn are chosen by a second switch in
    // that speaker's show method. A chapter needs its case in both: with this one alone, no line
    // would be said and the speaker would merely stop listening.
    switch (chapter()) {
    case 0:
        onMiskelTurn();
        break;
    case 1:
    case 8:
        showMiskelText();
        break;
    case 2:
    case 4:
    case 6:
        showDorvekText();
        break;
    case 3:
    case 5:
    case 7:
    case 9:
    case 10:
        showTarnolText();
        break;
    case 11:
        showIrdText();
        break;
    }
}

// The voice and the movement end separately: `next` goes with the spoken line and carries the
// conversation on, while the end of the section comes to OnAnimSectionEnd and only brings the
// speaker to rest.
void E05S12C01Layer::line(int speaker, const char* section, void (E05S12C01Layer::*next)()) {
    say(next);
    node(speaker).play(section, Loop::No);
}

void E05S12C01Layer::showMiskelText() {
    switch (chapter()) {
    case 1:
        line(Miskel, "Active1", &E05S12C01Layer::onDorvekTurn);
        break;
    case 8:
        line(Miskel, "Active2", &E05S12C01Layer::onTarnolTurn);
        break;
    }
    // A speaker doesn't answer taps during its own line; the handler is given back through rest
    // when the section ends.
    node(Miskel).unregisterTouch();
}

void E05S12C01Layer::showDorvekText() {
    switch (chapter()) {
    case 2:
        line(Dorvek, "Active1", &E05S12C01Layer::onTarnolTurn);
        break;
    case 4:
        line(Dorvek, "Active2", &E05S12C01Layer::onTarnolTurn);
        break;
    case 6:
        line(Dorvek, "Active3", &E05S12C01Layer::onTarnolTurn);
        break;
    }
    node(Dorvek).unregisterTouch();
}

void E05S12C01Layer::showTarnolText() {
    // The turn given after a line must fit the speaker that startChapter picks for the following
    // chapter: 3 hands over to Dorvek for 4, and 7 to Miskel for 8.
    switch (chapter()) {
    case 3:
        line(Tarnol, "Active1", &E05S12C01Layer::onDorvekTurn);
        break;
    case 5:
        line(Tarnol, "Active2", &E05S12C01Layer::onDorvekTurn);
        break;
    case 7:
        line(Tarnol, "Active3", &E05S12C01Layer::onMiskelTurn);
        break;
    case 9:
        line(Tarnol, "Active4", &E05S12C01Layer::enterIrd);
        break;
    case 10:
        line(Tarnol, "Active5", &E05S12C01Layer::onIrdTurn);
        break;
    }
    node(Tarnol).unregisterTouch();
}

void E05S12C01Layer::showIrdText() {
    if (chapter() == 11) {
        line(Ird, "Active1", &E05S12C01Layer::onNext);
    }
    node(Ird).unregisterTouch();
}

// The black comes down over a second; the moves belong to the chapter, so a chapter button
// drops them, and with them the turn that Tarnol would get late.
void E05S12C01Layer::enterIrd() {
    black_->setOpacity(0);
    if (chapter() == kEntranceChapter) {
        inChapter(black_,
                  sequence(fadeIn(kBlackIn), call(this, &E05S12C01Layer::afterBlackLayerFadeIn)));
    }
}

void E05S12C01Layer::afterBlackLayerFadeIn() {
    // If the story has left chapter 9 by now, the black is cleared and neither Ird nor the new
    // turn is brought in.
    if (chapter() != kEntranceChapter) {
        black_->setOpacity(0);
        return;
    }
    // Tarnol's turn comes only once the picture is clear again: 1 second of fading in, 1 of
    // holding and 2 of fading out, 4 in all after enterIrd.
    inChapter(black_, sequence(delay(kBlackHold), fadeOut(kBlackOut),
                               call(this, &E05S12C01Layer::onTarnolTurn)));
    // Both changes are made while the black is full, so Ird isn't seen popping up, nor Dorvek
    // jumping to the other pose.
    node(Ird).setVisible(true);
    node(Dorvek).play("Idle2", Loop::Yes);
}

void E05S12C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E05S12C01Layer::onMiskelSmallBubbleTouched);
}

void E05S12C01Layer::onDorvekTurn() {
    giveTurn(DorvekBubble, &E05S12C01Layer::onDorvekSmallBubbleTouched);
}

// Tarnol's own line of chapter 10 leads to Ird; no turn of his belongs there.
void E05S12C01Layer::onTarnolTurn() {
    if (chapter() == kIrdChapter) {
        return;
    }
    giveTurn(TarnolBubble, &E05S12C01Layer::onTarnolSmallBubbleTouched);
}

void E05S12C01Layer::onIrdTurn() { giveTurn(IrdBubble, &E05S12C01Layer::onIrdSmallBubbleTouched); }

// The bubble's own node is ignored and the speaker's is passed on, so a tap on either has the same
// effect.
void E05S12C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E05S12C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E05S12C01Layer::onTarnolSmallBubbleTouched(AnimationNode&) { onTarnolTouched(node(Tarnol)); }

void E05S12C01Layer::onIrdSmallBubbleTouched(AnimationNode&) { onIrdTouched(node(Ird)); }

void E05S12C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble, "NT");
}

// Turned towards Ird he answers with his other start.
void E05S12C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    onSpeakerTouched(dorvek, DorvekBubble, dorvek.currentSection() == "Idle1" ? "NT" : "NT2");
}

void E05S12C01Layer::onTarnolTouched(AnimationNode& tarnol) {
    onSpeakerTouched(tarnol, TarnolBubble, "NT");
}

void E05S12C01Layer::onIrdTouched(AnimationNode& ird) { onSpeakerTouched(ird, IrdBubble, "NT"); }

void E05S12C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble, const char* notNow) {
    nextOrReact(speaker, bubble, notNow);
}

void E05S12C01Layer::onLightTouched(AnimationNode& light) {
    if (light.currentSection() == "Idle1") {
        light.play("Active1", Loop::No);
    }
    light.unregisterTouch();
}

void E05S12C01Layer::onWindowTouched(AnimationNode& window) {
    if (window.currentSection() == "Idle1") {
        AudioManager::sharedManager()->playEffect("E05S12C01_window");
        window.play("Active1", Loop::No);
    }
    window.unregisterTouch();
}

void E05S12C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    switch (id) {
    case Dorvek: {
        // The section is read from the node, since the name passed in is unused. Dorvek has two
        // resting loops, so the sections that end in a rest are named one by one: the test against
        // "Idle1" used for the other speakers would also take the end of an "Idle2" loop for the
        // end of a line.
        const std::string& section = node(Dorvek).currentSection();
        if (section == "NT2") {
            // "NT2" is the start made from "Idle2" and has to lead back there, or Dorvek would
            // turn away from Ird after a tap.
            rest(node(Dorvek), &E05S12C01Layer::onDorvekTouched, "Idle2");
        } else if (section == "Active1" || section == "Active2" || section == "Active3" ||
                   section == "NT") {
            rest(node(Dorvek), &E05S12C01Layer::onDorvekTouched);
        }
        break;
    }
    case Miskel:
        if (node(Miskel).currentSection() != "Idle1") {
            rest(node(Miskel), &E05S12C01Layer::onMiskelTouched);
        }
        break;
    case Tarnol:
        if (node(Tarnol).currentSection() != "Idle1") {
            rest(node(Tarnol), &E05S12C01Layer::onTarnolTouched);
        }
        break;
    case Ird:
        if (node(Ird).currentSection() != "Idle1") {
            rest(node(Ird), &E05S12C01Layer::onIrdTouched);
        }
        break;
    case Light1:
    case Light2:
        // Only the end of the tapped section counts; the end of an "Idle1" loop changes nothing.
        if (node(id).currentSection() == "Active1") {
            rest(node(id), &E05S12C01Layer::onLightTouched);
        }
        break;
    case Window:
        if (node(Window).currentSection() == "Active1") {
            rest(node(Window), &E05S12C01Layer::onWindowTouched);
        }
        break;
    }
}

void E05S12C01Layer::leaveScene() {
    // The entrance's sequences run on the black and call back into this layer, so it is taken out
    // before the base class does its own leaving.
    black_->removeFromParent(true);
    SceneLayer::leaveScene();
}

}  // namespace mokt
