/*
 * Presents four speakers in one spot, changing them behind a front background that works as a
 * curtain. When a line ends, the curtain closes with Active2; at the end of that section
 * OnAnimSectionEnd() looks at chapter(), shows the next speaker, opens the curtain with Active1
 * and gives the turn. The tap leads to the next chapter, where speak() plays the line. The order
 * is Kafer2, Dorvek, Kafer1, Woman, with a narration before and after, in chapters 0 and 5.
 */
#include "episodes/episode05/E05S04C01.h"

#include "episodes/episode05/DarkMusic.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Kafer1, Kafer2, Woman, FrontBg, BackBg };
enum BubbleId { DorvekBubble, Kafer1Bubble, Kafer2Bubble, WomanBubble };

constexpr const char* kFolder = "Episode05/Scene04";
constexpr const char* kSheet = "E05S04C01_sh01.plist";
// One file serves both backgrounds: at z -100 it lies behind the speakers (-30 to -15), at z 40 in
// front of them. Only the front one is given sections to play here.
constexpr const char* kBackground = "Episode05/Scene04/E05S04C01_bg2.sam";

// The speakers stand behind the curtain and in front of the square, each hidden until his
// or her line.
constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E05S04C01_dorvek", .sheet = kSheet, .z = -30, .hidden = true},
    {.id = Kafer1, .voiced = "E05S04C01_kafer1", .sheet = kSheet, .z = -25, .hidden = true},
    {.id = Kafer2, .voiced = "E05S04C01_kafer2", .sheet = kSheet, .z = -20, .hidden = true},
    {.id = Woman, .voiced = "E05S04C01_woman", .sheet = kSheet, .z = -15, .hidden = true},
    {.id = BackBg, .file = kBackground, .sheet = kSheet, .z = -100},
    {.id = FrontBg, .file = kBackground, .sheet = kSheet, .z = 40},
};

// The backgrounds are left out, so showCharacter() never hides them.
constexpr int kSpeakers[] = {Dorvek, Kafer1, Kafer2, Woman};

}  // namespace

bool E05S04C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() || !buildScene("E05S04C01.plhs", kFolder, kNodes, 4)) {
        return false;
    }
    // The order is that of the ids, not of kNodes, where BackBg comes before FrontBg.
    saveNodesInOrder({Dorvek, Kafer1, Kafer2, Woman, FrontBg, BackBg});
    music_ = episode05::kDarkMusic.start();
    return true;
}

void E05S04C01Layer::registerTouches() {
    listen(node(Dorvek), &E05S04C01Layer::onDorvekTouched);
    listen(node(Kafer1), &E05S04C01Layer::onKafer1Touched);
    listen(node(Kafer2), &E05S04C01Layer::onKafer2Touched);
    listen(node(Woman), &E05S04C01Layer::onWomanTouched);
}

void E05S04C01Layer::initAnimations() {
    for (int id : kSpeakers) {
        settlePaused(node(id));
    }
}

void E05S04C01Layer::startAnimations() {
    for (int id : {Dorvek, Kafer1, Kafer2, Woman, FrontBg, BackBg}) {
        node(id).resume();
    }
}

// Sets up who is seen for each chapter by itself, so a chapter that is entered directly, without
// the turn before it, still shows the right speaker. Chapters 0 and 5 also open the curtain here,
// as they do not go through speak().
void E05S04C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        node(FrontBg).play("Idle2", Loop::Yes);
        showCharacter(node(Kafer2));
        break;
    case 1:
        showCharacter(node(Kafer2));
        break;
    case 2:
        showCharacter(node(Dorvek));
        node(Kafer2).unregisterTouch();
        break;
    case 3:
        showCharacter(node(Kafer1));
        break;
    case 4:
        showCharacter(node(Woman));
        break;
    case 5:
        node(FrontBg).play("Idle2", Loop::Yes);
        showCharacter(node(Woman));
        break;
    }
}

void E05S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Kafer2 gets the turn while the chapter is still 0; the tap leads to chapter 1. The
        // narration of chapter 5 has no turn after it and goes straight to onNext.
        narrate(&E05S04C01Layer::onKafer2Turn);
        break;
    case 1:
        showKafer2Text();
        break;
    case 2:
        showDorvekText();
        break;
    case 3:
        showKafer1Text();
        break;
    case 4:
        showWomanText();
        break;
    case 5:
        narrate(&E05S04C01Layer::onNext);
        break;
    }
}

void E05S04C01Layer::showCharacter(AnimationNode& speaker) {
    for (int id : kSpeakers) {
        // Comparing addresses leaves exactly one speaker visible. The argument has to be the node
        // of one of kSpeakers, or all four would be hidden.
        node(id).setVisible(&node(id) == &speaker);
    }
}

// Opens the curtain. Active1 runs once, and its end switches to the open loop Idle2.
void E05S04C01Layer::fadeFrontBgOut() { node(FrontBg).play("Active1", Loop::No); }

// Closes the curtain. The end of Active2 brings on the next speaker, so this is what carries the
// story from one line to the next turn.
void E05S04C01Layer::fadeFrontBgIn() { node(FrontBg).play("Active2", Loop::No); }

void E05S04C01Layer::speak(int speaker, void (E05S04C01Layer::*next)()) {
    // The tap may come while the curtain is still opening, or the chapter may be entered directly;
    // setting Idle2 makes sure it is open for the line.
    node(FrontBg).play("Idle2", Loop::Yes);
    // Off during the line; the end of Active1 puts the handler back through rest().
    node(speaker).unregisterTouch();
    node(speaker).play("Active1", Loop::No);
    say(next);
}

void E05S04C01Layer::showKafer2Text() { speak(Kafer2, &E05S04C01Layer::fadeFrontBgIn); }

void E05S04C01Layer::showDorvekText() { speak(Dorvek, &E05S04C01Layer::fadeFrontBgIn); }

void E05S04C01Layer::showKafer1Text() { speak(Kafer1, &E05S04C01Layer::fadeFrontBgIn); }

// The last speaker: no one follows behind the curtain, so it stays open and the story goes on to
// the narration in chapter 5.
void E05S04C01Layer::showWomanText() { speak(Woman, &E05S04C01Layer::onNext); }

// Unlike the other turns this one does not open the curtain, since chapter 0 began with it open.
void E05S04C01Layer::onKafer2Turn() {
    showCharacter(node(Kafer2));
    giveTurn(Kafer2Bubble, &E05S04C01Layer::onKafer2SmallBubbleTouched);
}

void E05S04C01Layer::onDorvekTurn() {
    // The change of speaker comes while the curtain is closed, before it starts to open.
    showCharacter(node(Dorvek));
    fadeFrontBgOut();
    giveTurn(DorvekBubble, &E05S04C01Layer::onDorvekSmallBubbleTouched);
}

void E05S04C01Layer::onKafer1Turn() {
    showCharacter(node(Kafer1));
    fadeFrontBgOut();
    giveTurn(Kafer1Bubble, &E05S04C01Layer::onKafer1SmallBubbleTouched);
}

void E05S04C01Layer::onWomanTurn() {
    showCharacter(node(Woman));
    fadeFrontBgOut();
    giveTurn(WomanBubble, &E05S04C01Layer::onWomanSmallBubbleTouched);
}

void E05S04C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E05S04C01Layer::onKafer1SmallBubbleTouched(AnimationNode&) { onKafer1Touched(node(Kafer1)); }

void E05S04C01Layer::onKafer2SmallBubbleTouched(AnimationNode&) { onKafer2Touched(node(Kafer2)); }

void E05S04C01Layer::onWomanSmallBubbleTouched(AnimationNode&) { onWomanTouched(node(Woman)); }

void E05S04C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    onSpeakerTouched(dorvek, DorvekBubble);
}

void E05S04C01Layer::onKafer1Touched(AnimationNode& kafer1) {
    onSpeakerTouched(kafer1, Kafer1Bubble);
}

void E05S04C01Layer::onKafer2Touched(AnimationNode& kafer2) {
    // Read before the tap is handled, because handling it can end the turn. During the narration
    // of chapter 0 the arrow is hidden, so the sound plays along; once Kafer2 has the turn it does
    // not.
    const bool outOfTurn = !arrow(Kafer2Bubble).isVisible();
    onSpeakerTouched(kafer2, Kafer2Bubble);
    if (outOfTurn && chapter() == 0) {
        AudioManager::sharedManager()->playEffect("E03S04C01_badManDrinkngWine");
    }
}

void E05S04C01Layer::onWomanTouched(AnimationNode& woman) { onSpeakerTouched(woman, WomanBubble); }

void E05S04C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

void E05S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dorvek:
        if (section == "Active1" || section == "NT") {
            rest(node(Dorvek), &E05S04C01Layer::onDorvekTouched);
        }
        break;
    case Kafer1:
        if (section == "Active1" || section == "NT") {
            rest(node(Kafer1), &E05S04C01Layer::onKafer1Touched);
        }
        break;
    case Kafer2:
        if (section == "Active1" || section == "NT") {
            rest(node(Kafer2), &E05S04C01Layer::onKafer2Touched);
        }
        break;
    case Woman:
        if (section == "Active1" || section == "NT") {
            rest(node(Woman), &E05S04C01Layer::onWomanTouched);
        }
        break;
    case FrontBg:
        // The curtain's two moves end differently: after opening it just stays open, after closing
        // it triggers the next turn.
        if (section == "Active1") {
            node(FrontBg).play("Idle2", Loop::Yes);
        } else if (section == "Active2") {
            // The curtain has closed: the next speaker takes the place behind it.
            node(FrontBg).play("Idle1", Loop::Yes);
            // chapter() is still that of the line just spoken: after Kafer2's line in chapter 1
            // comes Dorvek, whose tap leads to chapter 2. Chapters 0, 4 and 5 do not close the
            // curtain and need no case.
            switch (chapter()) {
            case 1:
                onDorvekTurn();
                break;
            case 2:
                onKafer1Turn();
                break;
            case 3:
                onWomanTurn();
                break;
            }
        }
        break;
    }
}

void E05S04C01Layer::beforeLeaveScene() {
    // Goes by the id from setUpLayer(), which may belong to music that an earlier scene began.
    episode05::kDarkMusic.stopOutside(music_);
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
