/*
 * Follows a narration with eight lines that two boys speak in turns, as chapters 0 to 8. Boy01 has
 * the odd chapters and Boy02 the even ones from 2. When a line is over, say calls the other boy's
 * turn method, giveTurn offers his bubble, and a tap on the boy or the bubble calls onNext, so the
 * next chapter starts with his line. The barrel, the camel and the dealer can be tapped alongside,
 * without moving the story. OnAnimSectionEnd returns each figure to its resting state and makes it
 * listen again.
 */
#include "episodes/episode02/E02S07C01.h"

namespace mokt {
namespace {

// registerTouches loops from Barrel to RedCover, so a new id belongs between them. The order here
// is not the drawing order, which kNodes sets.
enum NodeId { Barrel, Boy01, Boy02, BarrelCover, Camel, Dealer, Dust, RedCover };
enum BubbleId { Boy01Bubble, Boy02Bubble };

constexpr const char* kSheet = "E02S07C01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    // The barrel rests on the first frame of its roll until it is tapped.
    {.id = Barrel,
     .file = "Episode02/Scene07/E02S07C01_barmeel.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = BarrelCover, .file = "Episode02/Scene07/E02S07C01_br_cover.sam", .sheet = kSheet},
    {.id = Dealer, .file = "Episode02/Scene07/E02S07C01_dealer.sam", .sheet = kSheet},
    {.id = RedCover, .file = "Episode02/Scene07/E02S07C01_red_cover.sam", .sheet = kSheet},
    {.id = Camel, .file = "Episode02/Scene07/E02S07C01_camel.sam", .sheet = kSheet},
    {.id = Boy01, .voiced = "E02S07C01_boy1", .sheet = kSheet},
    {.id = Boy02, .voiced = "E02S07C01_boy2", .sheet = kSheet},
    {.id = Dust, .file = "Episode02/Scene07/E02S07C01_dust.sam", .sheet = kSheet},
};

constexpr Point kBoy01At{90, 200};
constexpr Point kBoy02At{339, 217};
// Passed to say with each line: Boy01's lines are flipped, Boy02's are not.
constexpr bool kFlipped = true;
constexpr bool kUnflipped = false;

// Tested in the chapter before the boy's own line: a tap on Boy01 in chapter 2 opens chapter 3,
// where he speaks. His last turn is in chapter 6, ahead of chapter 7.
bool isBoy01sTurn(int chapter) { return chapter % 2 == 0 && chapter <= 6; }
// Boy02 is tapped in chapters 1, 3, 5 and 7 and speaks in 2, 4, 6 and 8.
bool isBoy02sTurn(int chapter) { return chapter % 2 == 1 && chapter <= 7; }

}  // namespace

bool E02S07C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E02S07C01.plhs", "Episode02/Scene07", kNodes, 2)) {
        return false;
    }
    saveNodesInOrder({Barrel, Boy01, Boy02, BarrelCover, Camel, Dealer, Dust, RedCover});
    return true;
}

void E02S07C01Layer::registerTouches() {
    // Everything is silenced before the five figures below are given handlers; the two covers and
    // the dust stay without one.
    for (int id = Barrel; id <= RedCover; ++id) {
        node(id).unregisterTouch();
    }
    for (const auto& bubble : touchBubbles) {
        bubble->unregisterTouch();
    }
    listen(node(Boy01), &E02S07C01Layer::onBoy01Touched);
    listen(node(Boy02), &E02S07C01Layer::onBoy02Touched);
    listen(node(Barrel), &E02S07C01Layer::onBarmeelTouched);
    listen(node(Camel), &E02S07C01Layer::onCamelTouched);
    listen(node(Dealer), &E02S07C01Layer::onDealerTouched);
}

void E02S07C01Layer::startAnimations() {
    // The boys may have been left in a line or a reaction, so they are settled before they run on.
    for (int id : {Boy01, Boy02}) {
        settle(node(id));
        node(id).resume();
    }
    // The barrel is missing from this list on purpose: resumed here, it would roll without a tap.
    for (int id : {BarrelCover, Camel, Dealer, Dust, RedCover}) {
        node(id).resume();
    }
}

void E02S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // The first turn is given only when the narration is over.
        narrate(&E02S07C01Layer::onBoy01Turn);
        break;
    case 1:
    case 3:
    case 5:
    case 7:
        showBoy01Text();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
        showBoy02Text();
        break;
    }
}

void E02S07C01Layer::showBoy01Text() {
    AnimationNode& boy = node(Boy01);
    // A tap during the line would start "NT1" over it, so he is deaf until OnAnimSectionEnd rests
    // him.
    boy.unregisterTouch();
    switch (chapter()) {
    case 1:
        boy.play("Active1", Loop::No);
        break;
    case 3:
        boy.play("Active2", Loop::No);
        break;
    case 5:
        boy.play("Active3", Loop::No);
        break;
    case 7:
        boy.play("Active4", Loop::No);
        break;
    }
    // Each of his lines is followed by Boy02's turn, so one call after the switch serves all four.
    say(&E02S07C01Layer::onBoy02Turn, ArrowRightEnd, kBoy01At, kFlipped);
}

void E02S07C01Layer::showBoy02Text() {
    AnimationNode& boy = node(Boy02);
    boy.unregisterTouch();
    switch (chapter()) {
    case 2:
        boy.play("Active1", Loop::No);
        say(&E02S07C01Layer::onBoy01Turn, ArrowLeftEnd, kBoy02At, kUnflipped);
        break;
    case 4:
        boy.play("Active2", Loop::No);
        say(&E02S07C01Layer::onBoy01Turn, ArrowLeftEnd, kBoy02At, kUnflipped);
        break;
    case 6:
        boy.play("Active3", Loop::No);
        say(&E02S07C01Layer::onBoy01Turn, ArrowLeftEnd, kBoy02At, kUnflipped);
        break;
    case 8:
        boy.play("Active3", Loop::No);  // his last line plays his chapter-6 section again
        // Nobody answers the last line, so it calls onNext itself instead of giving a turn.
        say(&E02S07C01Layer::onNext, ArrowLeftEnd, kBoy02At, kUnflipped);
        break;
    }
}

void E02S07C01Layer::onBoy01Turn() {
    giveTurn(Boy01Bubble, &E02S07C01Layer::onBoy01SmallBubbleTouched);
}

void E02S07C01Layer::onBoy02Turn() {
    giveTurn(Boy02Bubble, &E02S07C01Layer::onBoy02SmallBubbleTouched);
}

// A tap on the bubble counts as a tap on the boy, which keeps the turn logic in one handler.
void E02S07C01Layer::onBoy01SmallBubbleTouched(AnimationNode&) { onBoy01Touched(node(Boy01)); }

void E02S07C01Layer::onBoy02SmallBubbleTouched(AnimationNode&) { onBoy02Touched(node(Boy02)); }

void E02S07C01Layer::onBoy01Touched(AnimationNode& boy) {
    // endTurn is asked before the chapter, so the turn is closed even if the chapter test then
    // fails. Both must hold for the story to move.
    if (endTurn(Boy01Bubble) && isBoy01sTurn(chapter())) {
        onNext();
    } else {
        react(boy, "NT1");
    }
}

void E02S07C01Layer::onBoy02Touched(AnimationNode& boy) {
    if (endTurn(Boy02Bubble) && isBoy02sTurn(chapter())) {
        onNext();
    } else {
        react(boy, "NT1");
    }
}

void E02S07C01Layer::onBarmeelTouched(AnimationNode& barrel) {
    react(barrel, "Active1", "E02S07C01_Barrell");
}

void E02S07C01Layer::onCamelTouched(AnimationNode& camel) {
    react(camel, "Active1", "E02S07C01_camel");
}

void E02S07C01Layer::onDealerTouched(AnimationNode& dealer) {
    react(dealer, "Active1", "E02S07C01_Man");
}

void E02S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Barrel:
        // Back on the first frame of its roll, still until the next tap.
        node(Barrel).play("Active1", Loop::No);
        // play goes back to the start and pause holds it there; pause alone would leave the barrel
        // at the end of its roll.
        node(Barrel).pause();
        listen(node(Barrel), &E02S07C01Layer::onBarmeelTouched);
        break;
    case Boy01:
        // The end of the resting section "Idle1" asks for nothing. Lines and "NT1" end in rest,
        // which also names the handler for the next tap.
        if (section != "Idle1") {
            rest(node(Boy01), &E02S07C01Layer::onBoy01Touched);
        }
        break;
    case Boy02:
        if (section != "Idle1") {
            rest(node(Boy02), &E02S07C01Layer::onBoy02Touched);
        }
        break;
    case Camel:
        if (section != "Idle1") {
            rest(node(Camel), &E02S07C01Layer::onCamelTouched);
        }
        break;
    case Dealer:
        if (section != "Idle1") {
            rest(node(Dealer), &E02S07C01Layer::onDealerTouched);
        }
        break;
    }
}

}  // namespace mokt
