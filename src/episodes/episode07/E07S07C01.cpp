/*
 * Runs a talk of three men with one speaker in each chapter from 1 to 9. The order of speakers is
 * kept in two places that must agree: the switch in startChapter says who speaks in a chapter, and
 * the callback given to say() in the chapter before says whose turn comes up. A tap on the arrow
 * or on the man ends in onSpeakerTouched, and the end of his section brings him back to rest. The
 * curtain's movement is independent of the talk and is started once, in setUpLayer.
 */
#include "episodes/episode07/E07S07C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel, Tarnol, Curtain, Fire, SecondFire, Shadows };
// Not the order of NodeId: Tarnol is bubble 1 but node 2, and Miskel is bubble 2 but node 1, so
// the two kinds of number cannot stand in for each other.
enum BubbleId { DorvekBubble, TarnolBubble, MiskelBubble };

constexpr const char* kSheet = "E07S07C01_sh01.plist";
constexpr const char* kFireSheet = "E07S07C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E07S07C01_dorvek", .sheet = kSheet, .z = 5},
    {.id = Miskel, .voiced = "E07S07C01_miskel", .sheet = kSheet, .z = 5},
    {.id = Tarnol, .voiced = "E07S07C01_tarnol", .sheet = kSheet, .z = 5},
    {.id = Curtain, .file = "Episode07/Scene07/E07S07C01_curtain.sam", .sheet = kSheet, .z = 10},
    {.id = Fire, .file = "Episode07/Scene07/E07S07C01_fire.sam", .sheet = kFireSheet},
    // The same fire, mirrored, on the other side.
    {.id = SecondFire,
     .file = "Episode07/Scene07/E07S07C01_fire.sam",
     .sheet = kFireSheet,
     .offset = {-250, 0}},
    {.id = Shadows,
     .file = "Episode07/Scene07/E07S07C01_shadows.sam",
     .sheet = kFireSheet,
     .z = 15},
};

// The curtain breathes for the life of the layer, whatever the chapter: 3 s out, 3 s back.
constexpr float kBreathSeconds = 3;
constexpr double kBreathScale = 1.1;

}  // namespace

bool E07S07C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S07C01.plhs", "Episode07/Scene07", kNodes, 3)) {
        return false;
    }
    node(SecondFire).setFlippedX(true);
    AnimationNode& curtain = node(Curtain);
    // scaleTo takes a target and not a factor, so both ends are worked out from the scale the
    // curtain has now. With a rest scale of 0.5 it goes to 0.55 and back to 0.5, a cycle of 6 s;
    // fixed targets of 1.1 and 1 would make such a curtain jump in size.
    const float rest = curtain.scale();
    // Run directly and not through inChapter, since it has no end. Starting it again in every
    // chapter would set several of these actions on the same scale.
    curtain.runAction(
        repeatForever(sequence(scaleTo(kBreathSeconds, float(double(rest) * kBreathScale)),
                               scaleTo(kBreathSeconds, rest))));
    return true;
}

// Only the three men answer taps; the curtain, the fires and the shadows get no handler.
void E07S07C01Layer::registerTouches() {
    listen(node(Miskel), &E07S07C01Layer::onMiskelTouched);
    listen(node(Tarnol), &E07S07C01Layer::onTarnolTouched);
    listen(node(Dorvek), &E07S07C01Layer::onDorvekTouched);
}

void E07S07C01Layer::initAnimations() {
    for (int id : {Dorvek, Tarnol, Miskel}) {
        // The men are brought to rest and held until startAnimations. The fires and shadows are
        // left as they are.
        settle(node(id));
        node(id).pause();
    }
}

// Only the curtain's size moves; its drawing stays still.
void E07S07C01Layer::startAnimations() {
    for (int id : {Tarnol, Miskel, Dorvek, Fire, SecondFire, Shadows}) {
        node(id).resume();
    }
}

void E07S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    // The lines run Tarnol, Dorvek, Miskel, Tarnol, Dorvek, Tarnol, Dorvek, Miskel, Dorvek for
    // chapters 1 to 9. Moving a chapter here also means changing the say() callback of the chapter
    // before it.
    switch (chapter()) {
    case 0:
        onTarnolTurn();
        break;
    case 1:
    case 4:
    case 6:
        showTarnolText();
        break;
    case 2:
    case 5:
    case 7:
    case 9:
        showDorvekText();
        break;
    case 3:
    case 8:
        showMiskelText();
        break;
    }
}

// Each of Tarnol's lines is followed by Dorvek: chapters 1, 4 and 6 lead to 2, 5 and 7.
void E07S07C01Layer::showTarnolText() {
    AnimationNode& tarnol = node(Tarnol);
    switch (chapter()) {
    case 1:
        tarnol.play("Active1", Loop::No);
        say(&E07S07C01Layer::onDorvekTurn);
        break;
    case 4:
        tarnol.play("Active2", Loop::No);
        say(&E07S07C01Layer::onDorvekTurn);
        break;
    case 6:
        tarnol.play("Active3", Loop::No);
        say(&E07S07C01Layer::onDorvekTurn);
        break;
    }
    // He stops listening for the length of his line, so a tap cannot replace the section he speaks
    // in; its end registers him again.
    tarnol.unregisterTouch();
}

// Dorvek's next speaker varies: Miskel after chapters 2 and 7, Tarnol after 5. Chapter 9 closes
// the talk, so it goes to onNext and gives no turn.
void E07S07C01Layer::showDorvekText() {
    AnimationNode& dorvek = node(Dorvek);
    switch (chapter()) {
    case 2:
        dorvek.play("Active1", Loop::No);
        say(&E07S07C01Layer::onMiskelTurn);
        break;
    case 5:
        dorvek.play("Active2", Loop::No);
        say(&E07S07C01Layer::onTarnolTurn);
        break;
    case 7:
        dorvek.play("Active3", Loop::No);
        say(&E07S07C01Layer::onMiskelTurn);
        break;
    case 9:
        dorvek.play("Active4", Loop::No);
        say(&E07S07C01Layer::onNext);
        break;
    }
    dorvek.unregisterTouch();
}

// Miskel hands over to Tarnol after chapter 3 and to Dorvek after chapter 8.
void E07S07C01Layer::showMiskelText() {
    AnimationNode& miskel = node(Miskel);
    switch (chapter()) {
    case 3:
        miskel.play("Active1", Loop::No);
        say(&E07S07C01Layer::onTarnolTurn);
        break;
    case 8:
        miskel.play("Active2", Loop::No);
        say(&E07S07C01Layer::onDorvekTurn);
        break;
    }
    miskel.unregisterTouch();
}

void E07S07C01Layer::onDorvekTurn() {
    giveTurn(DorvekBubble, &E07S07C01Layer::onDorvekSmallBubbleTouched);
}

void E07S07C01Layer::onTarnolTurn() {
    giveTurn(TarnolBubble, &E07S07C01Layer::onTarnolSmallBubbleTouched);
}

void E07S07C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E07S07C01Layer::onMiskelSmallBubbleTouched);
}

// The handler receives the arrow's node; the man's own is passed on, so that he is the one who
// reacts.
void E07S07C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E07S07C01Layer::onTarnolSmallBubbleTouched(AnimationNode&) { onTarnolTouched(node(Tarnol)); }

void E07S07C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E07S07C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    onSpeakerTouched(dorvek, DorvekBubble);
}

void E07S07C01Layer::onTarnolTouched(AnimationNode& tarnol) {
    onSpeakerTouched(tarnol, TarnolBubble);
}

void E07S07C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble);
}

void E07S07C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

void E07S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Any other section of a man, a line or "NT", ends in rest. Nodes without a case below, such
    // as the fires, need nothing done.
    if (section == "Idle1") {
        return;
    }
    switch (id) {
    case Dorvek:
        rest(node(Dorvek), &E07S07C01Layer::onDorvekTouched);
        break;
    case Miskel:
        rest(node(Miskel), &E07S07C01Layer::onMiskelTouched);
        break;
    case Tarnol:
        rest(node(Tarnol), &E07S07C01Layer::onTarnolTouched);
        break;
    }
}

}  // namespace mokt
