/*
 * Runs a conversation of thirteen chapters that moves on by taps. startChapter picks the speaker's
 * show method, which drops that figure's touch, says the line and plays the talking section. The
 * callback given with the line opens the next speaker's turn, and a tap on that figure or its
 * bubble ends the turn and calls onNext. The order of speakers thus stands in two places that must
 * agree: the callbacks in the show methods and the chapters tested in the touch handlers.
 */
#include "episodes/episode01/E01S11C01.h"

namespace mokt {
namespace {

// These values are ids, not positions in kNodes: Telo is 0 here but stands second in the table, so
// reordering the table changes the drawing and not the ids.
enum NodeId { Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent };
// Numbered apart from NodeId: Sorn's node is 5 and her bubble 2, so one must not be passed for the
// other.
enum BubbleId { TeloBubble, HeskBubble, SornBubble, LudraBubble };

constexpr const char* kPeople = "E01S11C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E01S11C01_hesk", .sheet = kPeople},
    {.id = Telo, .voiced = "E01S11C01_telo", .sheet = kPeople},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E01S11C01_ludra", .sheet = kPeople},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E01S11C01_sorn", .sheet = kPeople},
    campTentRow(Tent),
};

// Tells the shared camp layer which of this file's ids are the children and which are the props.
constexpr ClosingCampLayer::Cast kCast{
    .children = {Telo, Hesk, Ludra, Sorn}, .bird = Bird, .jar = Jar, .tent = Tent};

constexpr Point kTeloAt{119, 215};
constexpr Point kHeskAt{322, 253};
constexpr Point kLudraAt{65, 210};

// The speaker's section of each chapter's line.
constexpr const char* kLineSections[] = {nullptr,   "Active1", "Active1", "Active1", "Active2",
                                         "Active2", "Active1", "Active3", "Active2", "Active4",
                                         "Active2", "Active3", "Active5"};
// Also the last index of kLineSections; a chapter added at the end needs an entry there and a case
// in startChapter.
constexpr int kLastChapter = 12;

bool inChapters(int chapter, std::initializer_list<int> chapters) {
    for (int c : chapters) {
        if (chapter == c) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool E01S11C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildClosingCamp("Episode01/Scene11", kNodes, 4, kCast);
}

void E01S11C01Layer::registerTouches() {
    listen(node(Telo), &E01S11C01Layer::onTeloTouched);
    listen(node(Hesk), &E01S11C01Layer::onHeskTouched);
    listen(node(Ludra), &E01S11C01Layer::onLudraTouched);
    listen(node(Sorn), &E01S11C01Layer::onSornTouched);
    listenToProps();
}

void E01S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onTeloTurn();
        break;
    case 1:
    case 5:
        showTeloText();
        break;
    case 2:
    case 4:
    case 7:
    case 9:
    case 12:
        showHeskText();
        break;
    case 3:
    case 10:
        showSornText();
        break;
    case 6:
    case 8:
    case 11:
        showLudraText();
        break;
    }
}

// The section comes from the current chapter, not from the speaker, so a speaker must match the
// chapter's entry. Chapter 0 has a null entry and must not get here.
template <class Next>
void E01S11C01Layer::line(int speaker, Next next, int arrowDirection, Point at) {
    say(next, arrowDirection, at);
    node(speaker).play(kLineSections[chapter()], Loop::No);
}

void E01S11C01Layer::showTeloText() {
    node(Telo).unregisterTouch();
    AnimationNode& hesk = node(Hesk);
    // Hesk turns back from Sorn only if he is idling or reacting in that pose; in another section
    // he is left as he is.
    if (hesk.currentSection() == "Idle2" || hesk.currentSection() == "NT2") {
        hesk.play("Idle1", Loop::No);
    }
    if (chapter() == 1) {
        line(Telo, &E01S11C01Layer::onHeskTurn, ArrowRightEnd, kTeloAt);
    } else {
        line(Telo, &E01S11C01Layer::onLudraTurn, ArrowRightEnd, kTeloAt);
    }
}

// The chapter decides who is given the turn after Hesk: Sorn after 2 and 9, Telo after 4, Ludra
// after 7. The last line gives no turn and leads to the zoom.
void E01S11C01Layer::showHeskText() {
    node(Hesk).unregisterTouch();
    switch (chapter()) {
    case 2:
        line(Hesk, &E01S11C01Layer::onSornTurn, ArrowLeftEnd, kHeskAt);
        break;
    case 4:
        line(Hesk, &E01S11C01Layer::onTeloTurn, ArrowLeftEnd, kHeskAt);
        break;
    case 7:
        line(Hesk, &E01S11C01Layer::onLudraTurn, ArrowLeftEnd, kHeskAt);
        break;
    case 9:
        line(Hesk, &E01S11C01Layer::onSornTurn, ArrowLeftEnd, kHeskAt);
        break;
    case kLastChapter:
        line(Hesk, &E01S11C01Layer::zoomOut, ArrowLeftEnd, kHeskAt);
        break;
    }
}

void E01S11C01Layer::showSornText() {
    node(Sorn).unregisterTouch();
    AnimationNode& hesk = node(Hesk);
    if (hesk.currentSection() == "Idle1" || hesk.currentSection() == "NT1") {
        hesk.play("Idle2", Loop::No);  // he turns to Sorn
    }
    // Her second line stands a little further right.
    const Point at = chapter() == 3 ? Point{371, 203} : Point{385, 203};
    if (chapter() == 3) {
        line(Sorn, &E01S11C01Layer::onHeskTurn, ArrowLeftThird, at);
    } else {
        line(Sorn, &E01S11C01Layer::onLudraTurn, ArrowLeftThird, at);
    }
}

void E01S11C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    line(Ludra, &E01S11C01Layer::onHeskTurn, ArrowRightEnd, kLudraAt);
}

void E01S11C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E01S11C01Layer::onTeloSmallBubbleTouched);
}

void E01S11C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E01S11C01Layer::onHeskSmallBubbleTouched);
}

void E01S11C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E01S11C01Layer::onSornSmallBubbleTouched);
}

void E01S11C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E01S11C01Layer::onLudraSmallBubbleTouched);
}

// A tap on a bubble counts as a tap on its figure, so the handlers below get the figure's node and
// not the bubble's.
void E01S11C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E01S11C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E01S11C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E01S11C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E01S11C01Layer::onTeloTouched(AnimationNode& telo) {
    // endTurn stands first so that it runs on every tap, whatever the chapter. The chapters listed
    // are those before Telo's lines: a tap in 4 leads to the line of 5.
    if (endTurn(TeloBubble) && inChapters(chapter(), {0, 4})) {
        onNext();
    } else {
        react(telo, "NT1");
    }
}

void E01S11C01Layer::onHeskTouched(AnimationNode& hesk) {
    if (endTurn(HeskBubble) && inChapters(chapter(), {1, 3, 6, 8, 11})) {
        // Without a turn to take, the reaction follows Hesk's pose, NT1 from Idle1 and NT2 from
        // Idle2. In another section, such as a line, the tap plays nothing.
        onNext();
    } else if (hesk.currentSection() == "Idle1") {
        react(hesk, "NT1");
    } else if (hesk.currentSection() == "Idle2") {
        react(hesk, "NT2");
    }
}

void E01S11C01Layer::onSornTouched(AnimationNode& sorn) {
    if (endTurn(SornBubble) && inChapters(chapter(), {2, 9})) {
        onNext();
    } else {
        react(sorn, "NT1");
    }
}

void E01S11C01Layer::onLudraTouched(AnimationNode& ludra) {
    const bool herTurn = endTurn(LudraBubble);
    // The section is that of the line the tap leads to: a tap in chapter 7 starts Active2, which
    // is also kLineSections[8]. It must be kept in step with that table.
    const char* answer = chapter() == 5    ? "Active1"
                         : chapter() == 7  ? "Active2"
                         : chapter() == 10 ? "Active3"
                                           : nullptr;
    if (herTurn && answer) {
        ludra.play(answer, Loop::No);
        onNext();
    } else {
        react(ludra, "NT1");
    }
}

void E01S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    const bool child = oneOf(section, {"Active1", "Active2", "Active3", "Active4", "NT1"});
    switch (id) {
    case Telo:
        if (child) {
            rest(node(Telo), &E01S11C01Layer::onTeloTouched);
        }
        break;
    case Hesk:
        // NT2 belongs to the pose towards Sorn, so Hesk goes back to Idle2 after it; showTeloText
        // and onHeskTouched read that section later.
        if (section == "NT2") {
            rest(node(Hesk), &E01S11C01Layer::onHeskTouched, "Idle2");
        } else if (child || section == "Active5") {
            rest(node(Hesk), &E01S11C01Layer::onHeskTouched);
        }
        break;
    case Ludra:
        if (child) {
            rest(node(Ludra), &E01S11C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (child) {
            rest(node(Sorn), &E01S11C01Layer::onSornTouched);
        }
        break;
    default:
        propSectionEnded(id, section);
        break;
    }
}

void E01S11C01::onValueChanged(Color4B) {}

}  // namespace mokt
