/*
 * Stages a conversation of three speakers over six chapters, without props. The turn goes from
 * Wendrik to Miskel, to Dorvek, back to Wendrik and again to Miskel, whose second line ends the
 * scene. startChapter picks the line, the end of the line offers the next bubble, and a tap on the
 * bubble or its speaker asks for the next chapter. OnAnimSectionEnd brings the speakers back to
 * rest in between.
 */
#include "episodes/episode06/E06S07C01.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel, Wendrik };
// Bubble numbers and node ids agree here, 0 to 2, but that is no general rule: the room with the
// fire numbers them differently.
enum BubbleId { DorvekBubble, MiskelBubble, WendrikBubble };

constexpr const char* kSheet = "E06S07C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E06S07C01_dorvek", .sheet = kSheet, .offset = {50, 0}},
    {.id = Miskel, .voiced = "E06S07C01_miskel", .sheet = kSheet},
    {.id = Wendrik, .voiced = "E06S07C01_wendrik", .sheet = kSheet},
};

}  // namespace

bool E06S07C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E06S07C01.plhs", "Episode06/Scene07", kNodes, 3);
}

void E06S07C01Layer::registerTouches() {
    listen(node(Dorvek), &E06S07C01Layer::onDorvekTouched);
    listen(node(Miskel), &E06S07C01Layer::onMiskelTouched);
    listen(node(Wendrik), &E06S07C01Layer::onWendrikTouched);
}

// Settling also takes Dorvek out of Idle2 when a chapter is set up, since the end of that section
// does not.
void E06S07C01Layer::initAnimations() { settlePaused({Dorvek, Miskel, Wendrik}); }

void E06S07C01Layer::startAnimations() {
    for (int id : {Dorvek, Miskel, Wendrik}) {
        node(id).resume();
    }
}

void E06S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onWendrikTurn();
        break;
    // Wendrik and Miskel each speak twice, so one method serves two chapters and looks at
    // chapter() again to choose the section.
    case 1:
    case 4:
        showWendrikText();
        break;
    case 2:
    case 5:
        showMiskelText();
        break;
    case 3:
        showDorvekText();
        break;
    }
}

void E06S07C01Layer::showWendrikText() {
    switch (chapter()) {
    case 1:
        node(Wendrik).play("Active1", Loop::No);
        say(&E06S07C01Layer::onMiskelTurn);
        break;
    case 4:
        node(Wendrik).play("Active2", Loop::No);
        say(&E06S07C01Layer::onMiskelTurn);
        break;
    }
    // Placed after the switch so that it holds for both lines: he does not listen while he speaks.
    node(Wendrik).unregisterTouch();
}

// Dorvek listens in his second rest loop while Miskel speaks.
void E06S07C01Layer::showMiskelText() {
    switch (chapter()) {
    case 2:
        node(Miskel).play("Active1", Loop::No);
        node(Dorvek).play("Idle2", Loop::Yes);
        say(&E06S07C01Layer::onDorvekTurn);
        break;
    case 5:
        // Spelt so in the file.
        node(Miskel).play("Acctive2", Loop::No);
        node(Dorvek).play("Idle2", Loop::Yes);
        // The last line of the scene offers no further bubble.
        say(&E06S07C01Layer::onNext);
        break;
    }
    node(Miskel).unregisterTouch();
}

void E06S07C01Layer::showDorvekText() {
    if (chapter() == 3) {
        // Playing Active1 is what takes him out of the listening loop he was put in while Miskel
        // spoke.
        node(Dorvek).play("Active1", Loop::No);
        say(&E06S07C01Layer::onWendrikTurn);
    }
    node(Dorvek).unregisterTouch();
}

void E06S07C01Layer::onDorvekTurn() {
    giveTurn(DorvekBubble, &E06S07C01Layer::onDorvekSmallBubbleTouched);
}

void E06S07C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E06S07C01Layer::onMiskelSmallBubbleTouched);
}

void E06S07C01Layer::onWendrikTurn() {
    giveTurn(WendrikBubble, &E06S07C01Layer::onWendrikSmallBubbleTouched);
}

void E06S07C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E06S07C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E06S07C01Layer::onWendrikSmallBubbleTouched(AnimationNode&) {
    onWendrikTouched(node(Wendrik));
}

void E06S07C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    // Dorvek's section is called NT, where the other two have NT1. OnAnimSectionEnd tests for the
    // same name, so the two places have to change together.
    onSpeakerTouched(dorvek, DorvekBubble, "NT");
}

void E06S07C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble, "NT1");
}

void E06S07C01Layer::onWendrikTouched(AnimationNode& wendrik) {
    onSpeakerTouched(wendrik, WendrikBubble, "NT1");
}

void E06S07C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble, const char* notNow) {
    // After the line of chapter 1 the turn is Miskel's: a tap on him leads on to chapter 2, while
    // a tap on Dorvek plays his NT section.
    nextOrReact(speaker, bubble, notNow);
}

// The passes of Dorvek's second rest loop are let be: he stays in it until he speaks, is
// tapped or the next chapter is set up.
void E06S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dorvek:
        // The test used for the other two, anything but Idle1, would also catch Idle2 and send him
        // to rest after its first pass, while Miskel is still speaking.
        if (section == "Active1" || section == "NT") {
            rest(node(Dorvek), &E06S07C01Layer::onDorvekTouched);
        }
        break;
    case Miskel:
        // Covers NT1 and both of Miskel's lines, so the odd spelling of the second need not be
        // repeated here.
        if (section != "Idle1") {
            rest(node(Miskel), &E06S07C01Layer::onMiskelTouched);
        }
        break;
    case Wendrik:
        if (section != "Idle1") {
            rest(node(Wendrik), &E06S07C01Layer::onWendrikTouched);
        }
        break;
    }
}

}  // namespace mokt
