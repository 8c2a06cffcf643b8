/*
 * Runs a conversation in which the end of each chapter hands the turn to the next speaker.
 * startChapter plays the drop or a line; when that is over, its callback shows the next speaker's
 * arrow, and a tap on the arrow or on the speaker calls onNext. The last line calls onNext by
 * itself. A tap out of turn plays at most a short reaction, after which OnAnimSectionEnd puts the
 * node back to rest and listening. The chapter index picks the line, the section and whose turn
 * may end.
 */
#include "episodes/episode01/E01S01C01.h"

namespace mokt {
namespace {

using namespace camp;

// These values are the arrow index k that giveTurn and endTurn take, separate from the node ids:
// Hesk's arrow is 1 whatever his node id is.
enum BubbleId { TeloBubble, HeskBubble, SornBubble };

constexpr const char* kPeople = "E01S01C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E01S01C01_hesk", .sheet = kPeople},
    {.id = Telo, .voiced = "E01S01C01_telo", .sheet = kPeople},
    kBird,
    {.id = Ludra, .file = "Episode01/Scene01/E01S01C01_ludra.sam", .sheet = kPeople},
    kJar,
    {.id = Sorn, .voiced = "E01S01C01_sorn", .sheet = kPeople},
    kSun,
    kTent,
    kLeftTree,
    kRightTree,
    kSunRay,
};

struct Line {
    int chapter;
    const char* section;
};

}  // namespace

bool E01S01C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildCamp("Episode01/Scene01", kNodes, 3);
}

void E01S01C01Layer::registerTouches() {
    listen(node(Telo), &E01S01C01Layer::onTeloTouched);
    listen(node(Hesk), &E01S01C01Layer::onHeskTouched);
    listen(node(Ludra), &E01S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E01S01C01Layer::onSornTouched);
    listen(node(Jar), &E01S01C01Layer::onJaraTouched);
    listen(node(Bird), &E01S01C01Layer::onBirdTouched);
}

void E01S01C01Layer::startAnimations() { wakeCamp(); }

void E01S01C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        frameSky();
        break;
    default:
        // Every chapter after the drop shows the camp as the drop left it, also when the
        // story comes back to it or resumes there.
        frameCamp();
        break;
    }
}

void E01S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        dropIntoCamp(Callback<>(this, &E01S01C01Layer::onTeloTurn));
        break;
    case 1:
    case 3:
    case 6:
        showTeloText();
        break;
    case 2:
    case 4:
    case 7:
        showHeskText();
        break;
    case 5:
        showSornText();
        break;
    }
}

void E01S01C01Layer::showTeloText() {
    AnimationNode& hesk = node(Hesk);
    // Chapter 5 leaves Hesk looping Idle2, and a tap there may have him in NT2, so chapter 6
    // brings him back to Idle1 as Telo speaks.
    if (hesk.currentSection() == "Idle2" || hesk.currentSection() == "NT2") {
        hesk.play("Idle1", Loop::Yes);
    }
    constexpr Line kLines[] = {{1, "Active1"}, {3, "Active2"}, {6, "Active3"}};
    for (const Line& line : kLines) {
        if (chapter() == line.chapter) {
            say(&E01S01C01Layer::onHeskTurn, ArrowRightEnd, {119, 215});
            node(Telo).play(line.section, Loop::No);
        }
    }
}

void E01S01C01Layer::showHeskText() {
    switch (chapter()) {
    case 2:
        say(&E01S01C01Layer::onTeloTurn, ArrowLeftEnd, {322, 253});
        node(Hesk).play("Active1", Loop::No);
        break;
    case 4:
        say(&E01S01C01Layer::onSornTurn, ArrowLeftEnd, {322, 253});
        node(Hesk).play("Active2", Loop::No);
        break;
    case 7:
        say(&E01S01C01Layer::onNext, ArrowLeftEnd, {322, 253});
        node(Hesk).play("Active3", Loop::No);
        break;
    }
}

void E01S01C01Layer::showSornText() {
    if (chapter() == 5) {
        say(&E01S01C01Layer::onTeloTurn, ArrowLeftThird, {371, 203});
        node(Sorn).play("Active1", Loop::No);
        // Hesk keeps this other rest loop while Sorn speaks. onHeskTouched and OnAnimSectionEnd
        // tell it from Idle1, so that a reaction returns to the loop it came from.
        node(Hesk).play("Idle2", Loop::Yes);
    }
}

void E01S01C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E01S01C01Layer::onTeloSmallBubbleTouched);
}

void E01S01C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E01S01C01Layer::onHeskSmallBubbleTouched);
}

void E01S01C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E01S01C01Layer::onSornSmallBubbleTouched);
}

// The speaker's node is passed on, not the arrow, because the shared handler reads the section of
// the node it gets.
void E01S01C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E01S01C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E01S01C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E01S01C01Layer::onTeloTouched(AnimationNode& telo) {
    if (endTurn(TeloBubble)) {
        onNext();
    } else if (telo.currentSection() == "Idle1") {
        react(telo, "NT1");
    }
}

void E01S01C01Layer::onHeskTouched(AnimationNode& hesk) {
    // Hesk answers Telo's lines, so his turn comes at the end of chapters 1, 3 and 6; his own
    // lines are chapters 2, 4 and 7.
    const bool hisChapter = chapter() == 1 || chapter() == 3 || chapter() == 6;
    // endTurn comes first because it also hides the arrow and stops it listening. With the chapter
    // test in front, the call could be skipped and the arrow would stay.
    if (endTurn(HeskBubble) && hisChapter) {
        onNext();
    } else if (hesk.currentSection() == "Idle1") {
        react(hesk, "NT1");
    } else if (hesk.currentSection() == "Idle2") {
        react(hesk, "NT2");
    }
}

void E01S01C01Layer::onSornTouched(AnimationNode& sorn) {
    if (endTurn(SornBubble) && chapter() == 4) {
        onNext();
    } else if (sorn.currentSection() == "Idle1") {
        react(sorn, "NT1");
    }
}

// The section is not tested here: react stops Ludra listening until NT1 ends, so a second tap does
// not restart the reaction.
void E01S01C01Layer::onLudraTouched(AnimationNode& ludra) { react(ludra, "NT1"); }

void E01S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    const bool line = section == "Active1" || section == "Active2" || section == "Active3";
    switch (id) {
    case Telo:
        if (line || section == "NT1") {
            rest(node(Telo), &E01S01C01Layer::onTeloTouched);
        }
        break;
    case Hesk:
        if (line || section == "NT1") {
            // rest also registers the touch that react took away; without it Hesk would react once
            // and then ignore taps.
            rest(node(Hesk), &E01S01C01Layer::onHeskTouched);
        } else if (section == "NT2") {
            rest(node(Hesk), &E01S01C01Layer::onHeskTouched, "Idle2");
        }
        break;
    case Bird:
        onBirdSectionEnd(section);
        break;
    case Ludra:
        if (section == "NT1") {
            rest(node(Ludra), &E01S01C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        onJarSectionEnd(section);
        break;
    case Sorn:
        if (section == "Active1" || section == "NT1") {
            rest(node(Sorn), &E01S01C01Layer::onSornTouched);
        }
        break;
    }
}

}  // namespace mokt
