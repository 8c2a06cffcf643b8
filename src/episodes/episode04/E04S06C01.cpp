/*
 * Stages a talk among three speakers in eight chapters, one line to a chapter after a silent first
 * one. startChapter() picks the speaker's show method, which plays his section and tells say()
 * whose turn comes next; a tap on that speaker or on his arrow ends in onSpeakerTouched(). The
 * lines run Miskel, Dorvek, Miskel, Dorvek, Tarnol, Miskel, Dorvek, and the last one calls
 * onNext() directly. Cups, lamps and window are left to the CouncilLayer base, which is given
 * their ids and sees each section end first.
 */
#include "episodes/episode04/E04S06C01.h"

namespace mokt {
namespace {

// The order matters: startAnimations() counts from Dorvek to Window, so a new node belongs between
// these two or it will not be resumed there.
enum NodeId {
    Dorvek,
    Miskel,
    Tarnol,
    Ambient,
    Cup1,
    Cup2,
    Cup3,
    Fire,
    LighterL,
    LighterR,
    Table,
    Window
};
enum BubbleId { MiskelBubble, DorvekBubble, TarnolBubble };

constexpr const char* kSheet1 = "E04S06C01_01_sh01.plist";
constexpr const char* kSheet2 = "E04S06C01_02_sh02.plist";
constexpr const char* kSheet3 = "E04S06C01_03_sh03.plist";

constexpr NodeRow kNodes[] = {
    {.id = Dorvek, .voiced = "E04S06C01_dorvek", .sheet = kSheet2, .z = 110},
    {.id = Miskel, .voiced = "E04S06C01_miskel", .sheet = kSheet1, .z = 100},
    {.id = Tarnol, .voiced = "E04S06C01_tarnol", .sheet = kSheet1, .z = 100},
    {.id = Ambient, .file = "Episode04/Scene06/E04S06C01_ambient.sam", .sheet = kSheet2, .z = 100},
    {.id = Cup1, .file = "Episode04/Scene06/E04S06C01_cup1.sam", .sheet = kSheet2, .z = 120},
    {.id = Cup2, .file = "Episode04/Scene06/E04S06C01_cup2.sam", .sheet = kSheet2, .z = 120},
    {.id = Cup3, .file = "Episode04/Scene06/E04S06C01_cup3.sam", .sheet = kSheet2, .z = 120},
    {.id = Fire, .file = "Episode04/Scene06/E04S06C01_fire.sam", .sheet = kSheet3, .z = 80},
    {.id = LighterL,
     .file = "Episode04/Scene06/E04S06C01_lighterL.sam",
     .sheet = kSheet2,
     .z = 120},
    {.id = LighterR,
     .file = "Episode04/Scene06/E04S06C01_lighterR.sam",
     .sheet = kSheet2,
     .z = 120},
    {.id = Table, .file = "Episode04/Scene06/E04S06C01_table.sam", .sheet = kSheet3, .z = 100},
    {.id = Window, .file = "Episode04/Scene06/E04S06C01_window.sam", .sheet = kSheet3, .z = 110},
};

// Ids and not nodes, because the base receives them in the constructor, before setUpLayer() has
// built anything.
constexpr CouncilLayer::Props kCouncilProps{.cups = {Cup1, Cup2, Cup3},
                                            .lamps = {LighterL, LighterR},
                                            .window = Window,
                                            .windowSound = "E04S06C01_window"};

// The one framing of the council, whoever speaks.
constexpr float kCouncilScale = 0.5f;
constexpr Point kCouncilPosition{-154, -13.5f};

// Two blanks before the date, as the file is named.
constexpr const char* kDramaMusic = "E04S06C01_Mokt - Drama - War 2 (Drums + Wind)  12-17-14";

}  // namespace

E04S06C01Layer::E04S06C01Layer() : Creatable(kCouncilProps) {}

bool E04S06C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E04S06C01.plhs", "Episode04/Scene06", kNodes, 3);
}

void E04S06C01Layer::registerTouches() {
    listen(node(Tarnol), &E04S06C01Layer::onTarnolTouched);
    listen(node(Dorvek), &E04S06C01Layer::onDorvekTouch);
    listen(node(Miskel), &E04S06C01Layer::onMiskelTouched);
    listenToProps();
}

void E04S06C01Layer::initAnimations() {
    // Cups, ambient, fire and table are not in the list and keep the section they were built with.
    // The six named here are held on "Idle1" until startAnimations() resumes them with the others.
    for (int id : {Tarnol, Miskel, Dorvek, LighterL, LighterR, Window}) {
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
}

void E04S06C01Layer::startAnimations() {
    for (int id = Dorvek; id <= Window; ++id) {
        node(id).resume();
    }
}

void E04S06C01Layer::initChapter() {
    // Each chapter sets the scale and position again, so a chapter entered out of order does not
    // depend on what an earlier one left behind.
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        setScale(kCouncilScale);
        setPosition(kCouncilPosition);
        break;
    case 2:
    case 4:
    case 5:
    // Chapter 5 is Tarnol's line; he has no camera method of his own and shares this one.
    case 7:
        moveCameraToDorvek();
        break;
    case 1:
    case 3:
    case 6:
        moveCameraToMiskel();
        break;
    }
}

// Both speakers are seen from the same place.
void E04S06C01Layer::moveCameraToDorvek() {
    setScale(kCouncilScale);
    setPosition(kCouncilPosition);
}

void E04S06C01Layer::moveCameraToMiskel() {
    setScale(kCouncilScale);
    setPosition(kCouncilPosition);
}

void E04S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Chapter 0 has no line to wait for, so Miskel is offered his turn at once; his first line
        // is chapter 1.
        chooseCharacter();
        break;
    case 1:
    case 3:
    case 6:
        showMiskelText();
        break;
    case 2:
    case 4:
    case 7:
        showDorvekText();
        break;
    case 5:
        showTarnolText();
        break;
    }
}

void E04S06C01Layer::chooseCharacter() {
    switch (chapter()) {
    case 0:
    case 2:
    case 6:
        onMiskelTurn();
        break;
    case 1:
    case 3:
        onDorvekTurn();
        break;
    case 4:
        onTarnolTurn();
        break;
    }
}

void E04S06C01Layer::showMiskelText() {
    // Without this, a tap during the line could play "NT" over it. His handler is handed to rest()
    // again in OnAnimSectionEnd(), once the section has ended.
    node(Miskel).unregisterTouch();
    // The section number counts his own lines, not the chapters: chapters 1, 3 and 6 play
    // "Active1", "Active2" and "Active3".
    switch (chapter()) {
    case 1:
        node(Miskel).play("Active1", Loop::No);
        say(&E04S06C01Layer::onDorvekTurn);
        break;
    case 3:
        node(Miskel).play("Active2", Loop::No);
        say(&E04S06C01Layer::onDorvekTurn);
        break;
    case 6:
        node(Miskel).play("Active3", Loop::No);
        say(&E04S06C01Layer::onDorvekTurn);
        // Coming back to this line while the music plays leaves it playing.
        drama_.playMusic(kDramaMusic);
        break;
    }
}

void E04S06C01Layer::showDorvekText() {
    node(Dorvek).unregisterTouch();
    switch (chapter()) {
    case 2:
        // OnAnimSectionEnd() compares against the same spelling. The name has to change in the
        // animation file and in both places together, or the end of this line would go unnoticed
        // and Dorvek would not come to rest.
        node(Dorvek).play("Actvie1", Loop::No);  // misspelt in his file
        say(&E04S06C01Layer::onMiskelTurn);
        break;
    case 4:
        node(Dorvek).play("Active2", Loop::No);
        say(&E04S06C01Layer::onTarnolTurn);
        break;
    case 7:
        node(Dorvek).play("Active3", Loop::No);
        // The last line has no turn after it, so its end leads on without a tap.
        say(&E04S06C01Layer::onNext);
        break;
    }
}

void E04S06C01Layer::showTarnolText() {
    node(Tarnol).unregisterTouch();
    if (chapter() == 5) {
        node(Tarnol).play("Active1", Loop::No);
        // Tarnol speaks once. Miskel follows with chapter 6, the line that brings in the music.
        say(&E04S06C01Layer::onMiskelTurn);
    }
}

void E04S06C01Layer::onDorvekTurn() {
    giveTurn(DorvekBubble, &E04S06C01Layer::onDorvekSmallBubbleTouched);
}

void E04S06C01Layer::onMiskelTurn() {
    giveTurn(MiskelBubble, &E04S06C01Layer::onMiskelSmallBubbleTouched);
}

void E04S06C01Layer::onTarnolTurn() {
    giveTurn(TarnolBubble, &E04S06C01Layer::onTarnolSmallBubbleTouched);
}

// A tap on the arrow takes the same path as a tap on the man, so the two cannot come to differ;
// the other two speakers work alike.
void E04S06C01Layer::onDorvekSmallBubbleTouched(AnimationNode&) { onDorvekTouch(node(Dorvek)); }

void E04S06C01Layer::onMiskelSmallBubbleTouched(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E04S06C01Layer::onTarnolSmallBubbleTouched(AnimationNode&) { onTarnolTouched(node(Tarnol)); }

void E04S06C01Layer::onDorvekTouch(AnimationNode& dorvek) {
    onSpeakerTouched(dorvek, DorvekBubble, "E04S06C01_swallow");
}

void E04S06C01Layer::onMiskelTouched(AnimationNode& miskel) {
    onSpeakerTouched(miskel, MiskelBubble, "E03S04C01_badManDrinkngWine");
}

void E04S06C01Layer::onTarnolTouched(AnimationNode& tarnol) {
    onSpeakerTouched(tarnol, TarnolBubble, "E03S04C01_badManDrinkngWine");
}

// One path for all three: the handler adds the bubble that marks the man's turn and the sound that
// goes with his "NT".
void E04S06C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble, const char* sound) {
    nextOrReact(speaker, bubble, "NT", sound);
}

void E04S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // The props come first: when the base reports the section as one of its own, the speakers'
    // cases are skipped.
    if (propSectionEnded(id, section)) {
        return;
    }
    switch (id) {
    case Dorvek:
        // Spoken lines and "NT" end alike: the speaker goes to rest with his own handler. The
        // story does not move on from here; that is left to the callbacks given to say().
        if (section == "Actvie1" || section == "Active2" || section == "Active3" ||
            section == "NT") {
            rest(node(Dorvek), &E04S06C01Layer::onDorvekTouch);
        }
        break;
    case Miskel:
        if (section == "Active1" || section == "Active2" || section == "Active3" ||
            section == "NT") {
            rest(node(Miskel), &E04S06C01Layer::onMiskelTouched);
        }
        break;
    case Tarnol:
        if (section == "Active1" || section == "NT") {
            rest(node(Tarnol), &E04S06C01Layer::onTarnolTouched);
        }
        break;
    }
}

}  // namespace mokt
