/*
 * Runs a conversation in which one speaker at a time is given a bubble, beside a burning fire and
 * a window that can be tapped. Each chapter after the first plays one speaker's line, and the end
 * of that line gives the turn to the next speaker, whose tap leads to the next chapter. Taps on a
 * speaker and on his bubble meet in onSpeakerTouched. OnAnimSectionEnd brings speakers and window
 * back to rest and makes them listen again.
 */
#include "episodes/episode06/E06S03C01.h"

#include "episodes/episode06/SadDarkSpan.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// startAnimations runs from Dorvek to WindowLight, so those two have to stay first and last.
enum NodeId { Dorvek, Miskel, Tarnol, Fire, Window, WindowLight };
// Miskel's arrow was placed first.
enum BubbleId { MiskelBubble, DorvekBubble, TarnolBubble };

constexpr const char* kSheet = "E06S03C01_01_sh01.plist";
// The two in front of the fire, and Tarnol and the window's light behind it.
constexpr int kFrontZ = 25;
constexpr int kBackZ = 5;
constexpr bool kFireLoops = true;

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E06S03C01_dorvek", .sheet = kSheet, .z = kFrontZ},
    {.id = Miskel, .voiced = "E06S03C01_miskel", .sheet = kSheet, .z = kFrontZ},
    {.id = Tarnol, .voiced = "E06S03C01_tarnol", .sheet = kSheet, .z = kBackZ},
    {.id = Fire, .file = "Episode06/Scene03/E06S03C01_fire.sam", .sheet = kSheet},
    {.id = Window, .file = "Episode06/Scene03/E06S03C01_window.sam", .sheet = kSheet},
    {.id = WindowLight,
     .file = "Episode06/Scene03/E06S03C01_WLight.sam",
     .sheet = kSheet,
     .z = kBackZ},
};

}  // namespace

bool E06S03C01Layer::setUpLayer() {
    // The 3 matches the three entries of BubbleId; the scenes without speakers pass 0.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S03C01.plhs", "Episode06/Scene03", kNodes, 3)) {
        return false;
    }
    // The sound loops and will not end by itself, so its handle is kept for beforeLeaveScene to
    // stop it.
    fire_ = AudioManager::sharedManager()->playBgEffect("fireBG", kFireLoops);
    music_ = kSadDark.start();
    return true;
}

void E06S03C01Layer::registerTouches() {
    listen(node(Dorvek), &E06S03C01Layer::onDorvekTouched);
    listen(node(Miskel), &E06S03C01Layer::onMiskelTouched);
    listen(node(Tarnol), &E06S03C01Layer::onTarnolTouched);
    listen(node(Window), &E06S03C01Layer::onWindowTouched);
}

// Only the speakers are settled here. The fire, the window and its light are not held still
// between chapters by this method.
void E06S03C01Layer::initAnimations() { settlePaused({Dorvek, Miskel, Tarnol}); }

void E06S03C01Layer::startAnimations() {
    for (int id = Dorvek; id <= WindowLight; ++id) {
        node(id).resume();
    }
}

void E06S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // No line is spoken in this chapter. It only offers Dorvek's bubble, and his line comes
        // with chapter 1.
        onDorvekTurn();
        break;
    case 1:
        showDorvekText();
        break;
    case 2:
        showMiskelText();
        break;
    case 3:
        showTarnolText();
        break;
    }
}

void E06S03C01Layer::showDorvekText() {
    if (chapter() == 1) {
        node(Dorvek).play("Active1", Loop::No);
        // The line's end does not change the chapter: it shows Miskel's bubble, and chapter 2 with
        // his line follows once his turn is taken.
        say(&E06S03C01Layer::onMiskelTurn);
    }
    // He stops listening while he speaks, so a tap cannot break into the line. The end of Active1
    // makes him listen again through rest.
    node(Dorvek).unregisterTouch();
}

void E06S03C01Layer::showMiskelText() {
    if (chapter() == 2) {
        node(Miskel).play("Active1", Loop::No);
        say(&E06S03C01Layer::onTarnolTurn);
    }
    node(Miskel).unregisterTouch();
}

void E06S03C01Layer::showTarnolText() {
    if (chapter() == 3) {
        node(Tarnol).play("Active1", Loop::No);
        // The last line has no turn to pass on, so its end goes straight to onNext.
        say(&E06S03C01Layer::onNext);
    }
    node(Tarnol).unregisterTouch();
}

void E06S03C01Layer::onDorvekTurn() {
    // Bubble numbers are not node ids here: Dorvek is node 0 with bubble 1, Miskel node 1 with
    // bubble 0. Passing a node id would show the wrong man's bubble.
    giveTurn(DorvekBubble, &E06S03C01Layer::onDorvekSmallBubbleTouched);
}

void E06S03C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E06S03C01Layer::onMiskelSmallBubbleTouched);
}

void E06S03C01Layer::onTarnolTurn() {
    giveTurn(TarnolBubble, &E06S03C01Layer::onTarnolSmallBubbleTouched);
}

// The bubble itself is ignored; the speaker's node is passed on, since it is he who has to answer.
void E06S03C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E06S03C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E06S03C01Layer::onTarnolSmallBubbleTouched(AnimationNode&) { onTarnolTouched(node(Tarnol)); }

void E06S03C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    onSpeakerTouched(dorvek, DorvekBubble);
}

void E06S03C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble);
}

void E06S03C01Layer::onTarnolTouched(AnimationNode& tarnol) {
    onSpeakerTouched(tarnol, TarnolBubble);
}

void E06S03C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT1");
}

// Out of its rest loop the window only stops listening, until the next chapter start.
void E06S03C01Layer::onWindowTouched(AnimationNode& window) {
    if (window.currentSection() == "Idle1") {
        react(window, "Active1", "E06S14C01_window");
    } else {
        window.unregisterTouch();
    }
}

void E06S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dorvek:
        // Dorvek's sections are listed by name, so a new one for him has to be added here or he
        // will not return to rest. For the other two, whatever is not Idle1 counts.
        if (section == "Active1" || section == "NT1") {
            rest(node(Dorvek), &E06S03C01Layer::onDorvekTouched);
        }
        break;
    case Miskel:
        if (section != "Idle1") {
            rest(node(Miskel), &E06S03C01Layer::onMiskelTouched);
        }
        break;
    case Tarnol:
        if (section != "Idle1") {
            rest(node(Tarnol), &E06S03C01Layer::onTarnolTouched);
        }
        break;
    case Window:
        if (section == "Active1") {
            rest(node(Window), &E06S03C01Layer::onWindowTouched);
        }
        break;
    }
}

void E06S03C01Layer::beforeLeaveScene() {
    SceneLayer::beforeLeaveScene();
    kSadDark.stopOutside();
    // -1 means that no fire sound is held. Setting it back after the stop keeps a second call from
    // stopping the same handle twice.
    if (fire_ != -1) {
        AudioManager::sharedManager()->stopBgEffect(fire_);
        fire_ = -1;
    }
}

}  // namespace mokt
