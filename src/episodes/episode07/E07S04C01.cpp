/*
 * Runs a tapped conversation of three speakers after an opening camera move. startChapter picks
 * the step from chapter(): a show...Text method plays the speaker's section and hands say() the
 * turn method of the next speaker, giveTurn is given that speaker's bubble, and a tap on the arrow
 * or on the man ends in onSpeakerTouched. OnAnimSectionEnd closes the circle by bringing a
 * finished figure back to rest with its handler. miskelSeat_ is worked out once in setUpLayer;
 * initChapter and zoomOut both build on it.
 */
#include "episodes/episode07/E07S04C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel, Tarnol, Carpet, Cup1, Cup2, Cup3, Lights, Table };
// These numbers do not follow NodeId: Dorvek is node 0 but bubble 1, Miskel is node 1 but bubble
// 0. Bubbles travel as plain int, so a mix-up would still compile.
enum BubbleId { MiskelBubble, DorvekBubble, TarnolBubble };

constexpr const char* kSheet = "E07S04C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E07S04C01_dorvek", .sheet = kSheet},
    {.id = Miskel, .voiced = "E07S04C01_miskel", .sheet = kSheet, .z = 15},
    {.id = Tarnol, .voiced = "E07S04C01_tarnol", .sheet = kSheet},
    {.id = Carpet, .file = "Episode07/Scene04/E07S04C01_carpet.sam", .sheet = kSheet},
    {.id = Cup1, .file = "Episode07/Scene04/E07S04C01_cup1.sam", .sheet = kSheet, .z = 5},
    {.id = Cup2, .file = "Episode07/Scene04/E07S04C01_cup2.sam", .sheet = kSheet, .z = 5},
    {.id = Cup3, .file = "Episode07/Scene04/E07S04C01_cup3.sam", .sheet = kSheet, .z = 5},
    {.id = Lights, .file = "Episode07/Scene04/E07S04C01_lights.sam", .sheet = kSheet},
    {.id = Table, .file = "Episode07/Scene04/E07S04C01_table.sam", .sheet = kSheet, .z = 3},
};

// The cups stand on the carpet in front of the men and keep their taps from them.
constexpr int kCupPriority = -5;
// Miskel sits this far left of where his file puts him, and walks in from further right.
constexpr Point kSeatOffset{-30, 0};
// Added to the seat, not to the file's place: with Miskel at x 400 in his file, he sits at 370 and
// starts from 670.
constexpr Point kWalkInOffset{300, 0};
// The first framing: close and shifted, drawing back to the whole room.
constexpr float kCloseScale = 1.5f;
constexpr Point kClosePosition{100, 0};
constexpr float kZoomSeconds = 10;
// Miskel listens only once he has sat down and spoken.
constexpr int kMiskelListensFrom = 2;

}  // namespace

bool E07S04C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S04C01.plhs", "Episode07/Scene04", kNodes, 3)) {
        return false;
    }
    // Read here, before initChapter moves him; taken later, the seat would include the walk-in
    // offset.
    miskelSeat_ = node(Miskel).position() + kSeatOffset;
    return true;
}

void E07S04C01Layer::registerTouches() {
    listen(node(Tarnol), &E07S04C01Layer::onTarnolTouched);
    listen(node(Dorvek), &E07S04C01Layer::onDorvekTouched);
    for (int id : {Cup1, Cup2, Cup3}) {
        listen(node(id), &E07S04C01Layer::onCupTouched, kCupPriority, Swallow::Yes);
    }
    listen(node(Carpet), &E07S04C01Layer::onCarpetTouched);
    // In chapter 0 he is still walking, so afterZoomOutFinished gives him his handler; in chapter
    // 1 the end of his own line does.
    if (chapter() >= kMiskelListensFrom) {
        listen(node(Miskel), &E07S04C01Layer::onMiskelTouched);
    }
}

void E07S04C01Layer::initAnimations() {
    for (int id : {Dorvek, Tarnol, Miskel}) {
        // The three speakers are brought to rest and held there until startAnimations resumes
        // them.
        settle(node(id));
        node(id).pause();
    }
}

// The table stands still.
void E07S04C01Layer::startAnimations() {
    for (int id : {Tarnol, Miskel, Dorvek, Cup1, Cup2, Cup3, Carpet, Lights}) {
        node(id).resume();
    }
}

void E07S04C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setScale(kCloseScale);
        setPosition(kClosePosition);
        node(Miskel).setPosition(miskelSeat_ + kWalkInOffset);
    } else {
        // Set outright, so a chapter that follows an unfinished zoom still begins with the whole
        // room and Miskel in his seat.
        setScale(1);
        setPosition(0, 0);
        node(Miskel).setPosition(miskelSeat_);
    }
}

void E07S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zoomOut();
        break;
    case 1:
        showMiskelText();
        break;
    case 2:
    case 4:
        showDorvekText();
        break;
    case 3:
        showTarnolText();
        break;
    }
}

void E07S04C01Layer::zoomOut() {
    // The scale, the layer's move and Miskel's walk run side by side, but only the scale's
    // sequence carries the callback. All three must keep the same duration, or Miskel's turn would
    // come while something still moves.
    inChapter(this, sequence(scaleTo(kZoomSeconds, 1.0f),
                             call(this, &E07S04C01Layer::afterZoomOutFinished)));
    inChapter(this, moveTo(kZoomSeconds, {0, 0}));
    inChapter(&node(Miskel), moveTo(kZoomSeconds, miskelSeat_));
}

void E07S04C01Layer::afterZoomOutFinished() {
    // registerTouches left him out in this chapter, so he gets his handler just before his turn;
    // from then on the man and his arrow lead to the same method.
    listen(node(Miskel), &E07S04C01Layer::onMiskelTouched);
    onMiskelTurn();
}

void E07S04C01Layer::showMiskelText() {
    if (chapter() == 1) {
        node(Miskel).play("Active1", Loop::No);
        say(&E07S04C01Layer::onDorvekTurn);
    }
    // He stops listening while he speaks, so a tap cannot cut into the line. The end of "Active1"
    // hands his handler back through rest().
    node(Miskel).unregisterTouch();
}

// After chapter 2 the turn goes to Tarnol; after chapter 4 the talk is over, so say() leads to
// onNext with no further arrow.
void E07S04C01Layer::showDorvekText() {
    switch (chapter()) {
    case 2:
        node(Dorvek).play("Active1", Loop::No);
        say(&E07S04C01Layer::onTarnolTurn);
        break;
    case 4:
        node(Dorvek).play("Active2", Loop::No);
        say(&E07S04C01Layer::onNext);
        break;
    }
    node(Dorvek).unregisterTouch();
}

void E07S04C01Layer::showTarnolText() {
    if (chapter() == 3) {
        node(Tarnol).play("Active1", Loop::No);
        say(&E07S04C01Layer::onDorvekTurn);
    }
    node(Tarnol).unregisterTouch();
}

void E07S04C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E07S04C01Layer::onMiskelSmallBubbleTouched);
}

// A tap on Dorvek's arrow goes straight to his own handler.
void E07S04C01Layer::onDorvekTurn() { giveTurn(DorvekBubble, &E07S04C01Layer::onDorvekTouched); }

void E07S04C01Layer::onTarnolTurn() {
    giveTurn(TarnolBubble, &E07S04C01Layer::onTarnolSmallBubbleTouched);
}

void E07S04C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E07S04C01Layer::onTarnolSmallBubbleTouched(AnimationNode&) { onTarnolTouched(node(Tarnol)); }

// Also reached with the arrow's node when his arrow is tapped.
void E07S04C01Layer::onDorvekTouched(AnimationNode&) {
    onSpeakerTouched(node(Dorvek), DorvekBubble);
}

void E07S04C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble);
}

void E07S04C01Layer::onTarnolTouched(AnimationNode& tarnol) {
    onSpeakerTouched(tarnol, TarnolBubble);
}

void E07S04C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

// A tap while the carpet or a cup still moves takes its touch away until the next chapter.
void E07S04C01Layer::onCarpetTouched(AnimationNode& carpet) {
    carpet.unregisterTouch();
    // Only a carpet in "Idle1" answers, so a running "Active1" is not started over with its sound.
    if (carpet.currentSection() == "Idle1") {
        react(carpet, "Active1", "E01S02C01_carpet");
    }
}

void E07S04C01Layer::onCupTouched(AnimationNode& cup) {
    cup.unregisterTouch();
    if (cup.currentSection() == "Idle1") {
        react(cup, "Active1", "E01S01C01_pot");
    }
}

void E07S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dorvek:
        // The test is against "Idle1" and not against the names of the lines, so "Active1",
        // "Active2" and "NT" all lead back to rest.
        if (section != "Idle1") {
            rest(node(Dorvek), &E07S04C01Layer::onDorvekTouched);
        }
        break;
    case Miskel:
        if (section != "Idle1") {
            rest(node(Miskel), &E07S04C01Layer::onMiskelTouched);
        }
        break;
    case Tarnol:
        if (section != "Idle1") {
            rest(node(Tarnol), &E07S04C01Layer::onTarnolTouched);
        }
        break;
    case Carpet:
        if (section == "Active1") {
            rest(node(Carpet), &E07S04C01Layer::onCarpetTouched);
        }
        break;
    case Cup1:
    case Cup2:
    case Cup3:
        if (section == "Active1") {
            // Written out because rest() is given only a node and a handler here. The cup needs
            // the same priority and Swallow::Yes as in registerTouches, or after its first answer
            // it would no longer keep taps from the men.
            node(id).play("Idle1", Loop::Yes);
            listen(node(id), &E07S04C01Layer::onCupTouched, kCupPriority, Swallow::Yes);
        }
        break;
    }
}

}  // namespace mokt
