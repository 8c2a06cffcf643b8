/*
 * Runs a talk of six chapters, numbered 0 to 5, in which a tap on the man whose turn it is starts
 * his line. Chapter 0 has no line and just gives Miskel the turn; then Miskel, the man, Dorvek and
 * Miskel speak in chapters 1 to 4, and the end of a line gives the turn to the next. Chapter 5
 * follows chapter 4 without a tap, as both are Miskel's and end in onNext. The caravan keeps its
 * own course beside the talk: waiting, setting off in chapter 2, then travelling.
 */
#include "episodes/episode06/E06S15C01.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel, Caravan, Man };
// The values are positions in the order of creation, so they must keep step with kArrowIds:
// DorvekBubble is 0 and his arrow, id 5, is made first.
enum BubbleId { DorvekBubble, MiskelBubble, ManBubble };
// The arrows' animation ids, in the order they are made (Dorvek's, Miskel's, the man's).
constexpr int kArrowIds[] = {5, 4, 6};

constexpr const char* kSheet = "E06S15C01_sh01.plist";

// The man at -5 is drawn over the caravan at -10.
constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E06S15C01_dorvek", .sheet = kSheet},
    {.id = Miskel, .voiced = "E06S15C01_miskel", .sheet = kSheet},
    {.id = Caravan, .file = "Episode06/Scene15/E06S15C01_caravan.sam", .sheet = kSheet, .z = -10},
    {.id = Man, .voiced = "E06S15C01_man", .sheet = kSheet, .z = -5},
};

}  // namespace

bool E06S15C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S15C01.plhs", "Episode06/Scene15", kNodes, 0)) {
        return false;
    }
    // The arrows are made here one by one, while buildScene gets 0 as its last argument. Their ids
    // 4 to 6 lie clear of the node ids 0 to 3, so no case in OnAnimSectionEnd matches them.
    for (int id : kArrowIds) {
        if (!createTouchBubble(id, this)) {
            return false;
        }
    }
    return true;
}

void E06S15C01Layer::registerTouches() {
    listen(node(Dorvek), &E06S15C01Layer::onDorvekTouched);
    listen(node(Miskel), &E06S15C01Layer::onMiskelTouched);
    listen(node(Man), &E06S15C01Layer::onManTouched);
}

void E06S15C01Layer::initAnimations() {
    AnimationNode& caravan = node(Caravan);
    // Chapter 2 falls in neither branch, because startChapter plays the departure there itself. A
    // chapter from 3 on finds the caravan already in Idle2, as if the departure had been seen.
    if (chapter() <= 1) {
        caravan.play("Idle1", Loop::Yes);
    } else if (chapter() >= 3) {
        // Under way since the man spoke.
        settle(caravan, "Idle2");
    }
    settlePaused({Dorvek, Miskel, Man});
}

void E06S15C01Layer::startAnimations() {
    for (int id : {Dorvek, Miskel, Caravan, Man}) {
        node(id).resume();
    }
}

void E06S15C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onMiskelTurn();
        break;
    case 1:
    case 4:
    case 5:
        showMiskelText();
        break;
    case 2:
        showManText();
        // Plays once beside the man's line; its end in OnAnimSectionEnd switches the caravan to
        // the travelling loop.
        node(Caravan).play("Active1", Loop::No);
        break;
    case 3:
        showDorvekText();
        break;
    }
}

void E06S15C01Layer::showMiskelText() {
    AnimationNode& miskel = node(Miskel);
    miskel.unregisterTouch();
    switch (chapter()) {
    case 1:
        miskel.play("Active1", Loop::No);
        say(&E06S15C01Layer::onManTurn);
        break;
    case 4:
        miskel.play("Active2", Loop::No);
        say(&E06S15C01Layer::onNext);
        break;
    case 5:
        miskel.play("Active3", Loop::No);
        say(&E06S15C01Layer::onNext);
        break;
    }
}

void E06S15C01Layer::showManText() {
    AnimationNode& man = node(Man);
    man.unregisterTouch();
    // The man has a line in this chapter alone, and its end passes the turn to Dorvek.
    if (chapter() == 2) {
        man.play("Active1", Loop::No);
        say(&E06S15C01Layer::onDorvekTurn);
    }
}

void E06S15C01Layer::showDorvekText() {
    AnimationNode& dorvek = node(Dorvek);
    dorvek.unregisterTouch();
    if (chapter() == 3) {
        dorvek.play("Active1", Loop::No);
        say(&E06S15C01Layer::onMiskelTurn);
    }
}

// A tap on Dorvek's arrow goes straight to his own handler, which sees his arrow up.
void E06S15C01Layer::onDorvekTurn() { giveTurn(DorvekBubble, &E06S15C01Layer::onDorvekTouched); }

void E06S15C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E06S15C01Layer::onMiskelSmallBubbleTouched);
}

void E06S15C01Layer::onManTurn() { giveTurn(ManBubble, &E06S15C01Layer::onManSmallBubbleTouched); }

void E06S15C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E06S15C01Layer::onManSmallBubbleTouched(AnimationNode&) { onManTouched(node(Man)); }

void E06S15C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    onSpeakerTouched(dorvek, DorvekBubble);
}

void E06S15C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble);
}

void E06S15C01Layer::onManTouched(AnimationNode& man) { onSpeakerTouched(man, ManBubble); }

void E06S15C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

void E06S15C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    switch (id) {
    case Dorvek:
        // Any section but Idle1 counts as something finished, so Active1 and the "NT" reaction
        // both lead back to rest without being listed. A new section for a speaker needs no change
        // here.
        if (node(Dorvek).currentSection() != "Idle1") {
            rest(node(Dorvek), &E06S15C01Layer::onDorvekTouched);
        }
        break;
    case Miskel:
        if (node(Miskel).currentSection() != "Idle1") {
            rest(node(Miskel), &E06S15C01Layer::onMiskelTouched);
        }
        break;
    case Man:
        if (node(Man).currentSection() != "Idle1") {
            rest(node(Man), &E06S15C01Layer::onManTouched);
        }
        break;
    case Caravan:
        // The ends of the two idle loops pass by unhandled; the departure alone changes the
        // section.
        if (node(Caravan).currentSection() == "Active1") {
            node(Caravan).play("Idle2", Loop::Yes);
        }
        break;
    }
}

}  // namespace mokt
