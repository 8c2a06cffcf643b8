/*
 * Leads a talk in which Quen answers three children, one line or one turn per chapter.
 * startChapter picks the line or the first turn; a line hands over to the next child's turn, and a
 * tap on that child or the bubble calls onNext, which opens the chapter with the child's line.
 * Each figure's section ends come back through OnAnimSectionEnd, which puts it to rest with its
 * touch handler. The last line leads to the zoom instead of a turn.
 */
#include "episodes/episode04/E04S13C01.h"

namespace mokt {
namespace {

// Ids only, not the drawing order: Telo is 0 and Quen 1, yet the table makes Quen first, so he
// lies under Telo.
enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum BubbleId { TeloBubble, QuenBubble, LudraBubble, SornBubble };

constexpr const char* kChildren = "E04S13C01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E04S13C01_quen", .sheet = kChildren},
    {.id = Telo, .voiced = "E04S13C01_telo", .sheet = kChildren},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E04S13C01_ludra", .sheet = kChildren},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E04S13C01_sorn", .sheet = kChildren},
    campTentRow(Tent),
};

// Tells the shared camp code which ids are the speaking children and which are props; the props'
// section ends go back to it through propSectionEnded.
constexpr ClosingCampLayer::Cast kCast{.children = {Telo, Quen, Ludra, Sorn},
                                       .bird = Bird,
                                       .jar = Jar,
                                       .tent = Tent,
                                       .birdRest = Loop::Yes};

// Where the bubbles of the children on the left and of Quen stand.
constexpr Point kLeftAt{119, 215};
constexpr Point kQuenAt{335, 253};

// The chapter in which a tap on each child moves the story on.
constexpr int kSornsTurn = 0;
// A turn falls in the chapter before the child's own line: Telo is tapped in chapter 2 and speaks
// in 3, Ludra is tapped in 4 and speaks in 5.
constexpr int kTelosTurn = 2;
constexpr int kLudrasTurn = 4;
bool quensTurn(int chapter) { return chapter == 1 || chapter == 3 || chapter == 5 || chapter == 6; }

}  // namespace

bool E04S13C01Layer::setUpLayer() {
    // The 4 matches the four BubbleId values, one for each child.
    return SceneLayer::setUpLayer() && buildClosingCamp("Episode04/Scene13", kNodes, 4, kCast);
}

void E04S13C01Layer::registerTouches() {
    listen(node(Telo), &E04S13C01Layer::onTeloTouched);
    listen(node(Quen), &E04S13C01Layer::onQuenTouched);
    listen(node(Ludra), &E04S13C01Layer::onLudraTouched);
    listen(node(Sorn), &E04S13C01Layer::onSornTouched);
    listenToProps();
}

// A chapter set up again after the closing move was cut short (the previous button during the
// zoom) finds the fronds where the move stopped; the move brings them back by a fixed offset,
// so they go back out of the picture first, or it would leave them short of their places.
void E04S13C01Layer::initChapter() {
    SceneLayer::initChapter();
    placeFrontsOut();
}

void E04S13C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // The only chapter that opens with a turn instead of a line: the child taps Sorn first,
        // and chapter 1 is her line.
        onSornTurn();
        break;
    case 1:
        showSornText();
        break;
    case 2:
    case 4:
    case 6:
    case 7:
        // Four chapters share this call; showQuenText looks at the chapter again to choose his
        // section and what follows the line.
        showQuenText();
        break;
    case 3:
        showTeloText();
        break;
    case 5:
        showLudraText();
        break;
    }
}

void E04S13C01Layer::showSornText() {
    node(Sorn).unregisterTouch();
    say(&E04S13C01Layer::onQuenTurn, ArrowRightEnd, kLeftAt);
    // His answer in chapter 2 ends in this same "Idle2", so he stays turned to her after it.
    node(Quen).play("Idle2", Loop::No);  // he turns to her
    node(Sorn).play("Active1", Loop::No);
}

void E04S13C01Layer::showQuenText() {
    AnimationNode& quen = node(Quen);
    quen.unregisterTouch();
    switch (chapter()) {
    case 2:
        quen.play("Active1", Loop::No);
        say(&E04S13C01Layer::onTeloTurn, ArrowLeftEnd, kQuenAt);
        break;
    case 4:
        quen.play("Active2", Loop::No);
        say(&E04S13C01Layer::onLudraTurn, ArrowLeftEnd, kQuenAt);
        break;
    case 6:
        quen.play("Active3", Loop::No);
        // No turn follows: chapter 7 is Quen's as well, so his two lines run on without a tap.
        say(&E04S13C01Layer::onNext, ArrowLeftEnd, kQuenAt);
        break;
    case 7:
        quen.play("Active5", Loop::No);
        // The end of the talk: the line leads to the closing move and not to onNext.
        say(&E04S13C01Layer::zoomOut, ArrowLeftEnd, kQuenAt);
        break;
    }
}

void E04S13C01Layer::showTeloText() {
    // No taps while Telo speaks, or one would put "NT1" in place of "Active1". The end of the
    // section passes the handler to rest again.
    node(Telo).unregisterTouch();
    say(&E04S13C01Layer::onQuenTurn, ArrowRightEnd, kLeftAt);
    node(Telo).play("Active1", Loop::No);
}

void E04S13C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    say(&E04S13C01Layer::onQuenTurn, ArrowRightEnd, kLeftAt);
    node(Ludra).play("Active1", Loop::No);
}

void E04S13C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E04S13C01Layer::onTeloSmallBubbleTouched);
}

void E04S13C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E04S13C01Layer::onQuenSmallBubbleTouched);
}

void E04S13C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E04S13C01Layer::onLudraSmallBubbleTouched);
}

void E04S13C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E04S13C01Layer::onSornSmallBubbleTouched);
}

// The child's own node is passed on, since the reaction has to play on the figure and not on the
// bubble.
void E04S13C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E04S13C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E04S13C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E04S13C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E04S13C01Layer::onTeloTouched(AnimationNode& telo) {
    // endTurn stands first so that it runs on every tap; with the chapter test in front, a tap in
    // another chapter would skip it. Both must hold: an ended turn in chapter 3, say, gives only
    // the reaction.
    if (endTurn(TeloBubble) && chapter() == kTelosTurn) {
        onNext();
    } else {
        react(telo, "NT1");
    }
}

void E04S13C01Layer::onQuenTouched(AnimationNode& quen) {
    if (endTurn(QuenBubble) && quensTurn(chapter())) {
        onNext();
    } else if (quen.currentSection() == "Idle1") {
        // Quen has two resting poses and a reaction for each. In any other section neither test
        // matches, so a tap cannot break into his line.
        react(quen, "NT1");
    } else if (quen.currentSection() == "Idle2") {
        react(quen, "NT2");
    }
}

void E04S13C01Layer::onLudraTouched(AnimationNode& ludra) {
    if (endTurn(LudraBubble) && chapter() == kLudrasTurn) {
        onNext();
    } else {
        react(ludra, "NT1");
    }
}

void E04S13C01Layer::onSornTouched(AnimationNode& sorn) {
    if (endTurn(SornBubble) && chapter() == kSornsTurn) {
        onNext();
    } else {
        react(sorn, "NT1");
    }
}

void E04S13C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Shared by Telo, Ludra and Sorn, who each have one line and one reaction. Quen needs his own
    // tests, because his "Active1" ends in "Idle2".
    const bool spoke = section == "Active1" || section == "NT1";
    switch (id) {
    case Telo:
        if (spoke) {
            rest(node(Telo), &E04S13C01Layer::onTeloTouched);
        }
        break;
    case Ludra:
        if (spoke) {
            rest(node(Ludra), &E04S13C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (spoke) {
            rest(node(Sorn), &E04S13C01Layer::onSornTouched);
        }
        break;
    case Quen:
        if (section == "Active3") {
            node(Quen).play("Active4", Loop::Yes);  // its first pass ends in "Idle1" below
        } else if (section == "Active1" || section == "NT2") {
            // "NT2" returns to the pose it was played from, as "NT1" does below; mixing them up
            // would turn him away from Sorn after a tap.
            rest(node(Quen), &E04S13C01Layer::onQuenTouched, "Idle2");
        } else if (section == "Active2" || section == "Active4" || section == "Active5" ||
                   section == "NT1") {
            rest(node(Quen), &E04S13C01Layer::onQuenTouched);
        }
        break;
    default:
        // The bird, the jar and the tent: their sections belong to the shared camp code.
        propSectionEnded(id, section);
        break;
    }
}

}  // namespace mokt
