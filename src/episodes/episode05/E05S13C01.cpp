/*
 * Plays the scene as a relay of taps: startChapter picks the speaker's show method, line says the
 * text and plays his section, and the end of the text gives the next speaker his turn, whose tap
 * leads to the next chapter. Section ends arrive in OnAnimSectionEnd, which sends a node to rest
 * and hands its tap handler back. In chapter 1 it is section ends, not the end of a text, that
 * carry the story on. initAnimations pauses the cast and startAnimations resumes it, while
 * queenRests_ carries the queen's pose from one chapter to the next.
 */
#include "episodes/episode05/E05S13C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The order counts: OnAnimSectionEnd returns at once for ids above Queen (7), which leaves out
// WindowLight (8) and WindowLight2 (9). A node added after Queen would not come back to rest when
// its section ends.
enum NodeId { Ird, Box, Guard1, Guard2, Lesmar, Corvath, Preast, Queen, WindowLight, WindowLight2 };
// One id for each voiced row of kNodes; the 5 passed to buildScene equals their number.
enum BubbleId { IrdBubble, Guard1Bubble, LesmarBubble, CorvathBubble, PreastBubble };

constexpr const char* kSheet1 = "E05S13C01_01_sh01.plist";
constexpr const char* kSheet2 = "E05S13C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Ird, .voiced = "E05S13C01_ird", .sheet = kSheet2, .z = 5},
    {.id = Box, .file = "Episode05/Scene13/E05S13C01_box.sam", .sheet = kSheet1},
    {.id = Guard1, .voiced = "E05S13C01_guard1", .sheet = kSheet1},
    {.id = Guard2, .file = "Episode05/Scene13/E05S13C01_guard2.sam", .sheet = kSheet1},
    {.id = Lesmar, .voiced = "E05S13C01_lesmar", .sheet = kSheet2},
    {.id = Corvath, .voiced = "E05S13C01_corvath", .sheet = kSheet2},
    // The priest's files are spelt "preast".
    {.id = Preast, .voiced = "E05S13C01_preast", .sheet = kSheet2},
    {.id = Queen, .file = "Episode05/Scene13/E05S13C01_queen.sam", .sheet = kSheet2},
    // Two lights drawn from one file.
    {.id = WindowLight,
     .file = "Episode05/Scene13/E05S13C01_windowLight.sam",
     .sheet = kSheet2,
     .z = 10},
    {.id = WindowLight2,
     .file = "Episode05/Scene13/E05S13C01_windowLight.sam",
     .sheet = kSheet2,
     .z = 11},
};

constexpr Point kCeiling{8, -30};
// The tilt ends at this point and initChapter sets it for every chapter after 0, together with
// kHallScale. Were the two places to differ, the picture would jump when chapter 1 begins.
constexpr Point kHall{8, 80};
constexpr float kHallScale = 0.51f;
constexpr float kTiltSeconds = 5;
constexpr float kTiltRate = 1;
// Added to the 5 seconds of the tilt, this gives the guard his turn 15 seconds into chapter 0.
constexpr float kZoomSeconds = 10;

}  // namespace

bool E05S13C01Layer::setUpLayer() {
    // The build runs only if the base set-up succeeded. When either fails, no crowd sound has
    // started and crowdSound_ keeps its -1.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S13C01.plhs", "Episode05/Scene13", kNodes, 5)) {
        return false;
    }
    crowdSound_ = AudioManager::sharedManager()->playEffect("E05S13C01_crowds");
    return true;
}

void E05S13C01Layer::registerTouches() {
    listen(node(Queen), &E05S13C01Layer::onQueenTouched);
    listen(node(Ird), &E05S13C01Layer::onIrdTouched);
    listen(node(Guard1), &E05S13C01Layer::onGuard1Touched);
    listen(node(Guard2), &E05S13C01Layer::onGuard2Touched);
    listen(node(Lesmar), &E05S13C01Layer::onLesmarTouched);
    listen(node(Corvath), &E05S13C01Layer::onCorvathTouched);
    listen(node(Preast), &E05S13C01Layer::onPreastTouched);
    listen(node(Box), &E05S13C01Layer::onBoxTouched);
}

// Ird keeps his "Active1" of the first chapter; the queen keeps the pose she was left in.
void E05S13C01Layer::initAnimations() {
    AnimationNode& ird = node(Ird);
    // An Ird in "Active1" is neither replayed nor paused, so the bow begun in chapter 1 is not cut
    // off. Any other section but "Idle1", say an unfinished "Active3", gives way to a paused
    // "Idle1".
    if (ird.currentSection() != "Active1" && ird.currentSection() != "Idle1") {
        ird.play("Idle1", Loop::Yes);
        ird.pause();
    }
    settlePaused({Guard1, Guard2, Lesmar, Corvath, Preast});
    // The flag changes when the queen begins to turn, not when she has turned. If the chapter
    // changes halfway through "Active1", it is already false, and she goes straight to "Idle2",
    // the pose she was turning to.
    const char* queenRest = queenRests_ ? "Idle1" : "Idle2";
    if (node(Queen).currentSection() != queenRest) {
        node(Queen).play(queenRest, Loop::Yes);
        node(Queen).pause();
    }
}

void E05S13C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setPosition(kCeiling);
        setScale(1);
        // initAnimations leaves the box out, so an opened box stays open from chapter to chapter
        // until a tap shuts it or chapter 0 sets it back here.
        node(Box).play("Idle1", Loop::Yes);
    } else {
        // Done on entry to every chapter but 0, so the murmur ends even when the story enters at a
        // chapter later than 1.
        AudioManager::sharedManager()->stopEffect(crowdSound_);
        setPosition(kHall);
        setScale(kHallScale);
    }
}

void E05S13C01Layer::startAnimations() {
    for (int id :
         {Ird, Box, Guard1, Guard2, Lesmar, Corvath, Preast, Queen, WindowLight, WindowLight2}) {
        node(id).resume();
    }
}

void E05S13C01Layer::startChapter() {
    SceneLayer::startChapter();
    // These lists have to agree with the switches in the show methods. A chapter sent to
    // showCorvathText without a case there would say nothing, only take away his touch, and the
    // story would stop.
    switch (chapter()) {
    case 0:
        tiltDown();
        break;
    case 1:
        showGuard1Text();
        break;
    case 2:
    case 9:
    case 10:
    case 12:
    case 14:
    case 16:
    case 18:
    case 20:
    case 23:
        showCorvathText();
        break;
    case 3:
    case 7:
    case 11:
    case 13:
    case 17:
    case 19:
    case 21:
        showLesmarText();
        break;
    case 4:
    case 6:
    case 8:
    case 15:
        showIrdText();
        break;
    case 5:
        showPreastText();
        break;
    case 22:
        // Nobody gets a turn after this chapter: the narration leads on to chapter 23 by itself,
        // and the court's sections have no part in that.
        narrate(&E05S13C01Layer::onNext);
        courtReacts();
        break;
    }
}

// From the painted ceiling down to the hall, then back to see the whole court.
void E05S13C01Layer::tiltDown() {
    inChapter(this, sequence(easeInOut(moveTo(kTiltSeconds, kHall), kTiltRate),
                             call(this, &E05S13C01Layer::zoomOut)));
}

// Only the scale changes, from 1 to 0.51, since the tilt has already brought the layer to kHall.
void E05S13C01Layer::zoomOut() {
    inChapter(this, sequence(scaleTo(kZoomSeconds, kHallScale),
                             call(this, &E05S13C01Layer::onGuard1Turn)));
}

// `next` has to suit the following chapter. Chapter 2 passes onLesmarTurn because chapter 3 is
// Lesmar's; where the same speaker goes on or the narrator follows, onNext is passed and no tap is
// needed.
void E05S13C01Layer::line(int speaker, const char* section, void (E05S13C01Layer::*next)()) {
    say(next);
    node(speaker).play(section, Loop::No);
}

// The guard's announcement calls nobody: the second guard and Ird answer it, and Ird's bow
// gives the king his turn.
void E05S13C01Layer::showGuard1Text() {
    if (chapter() == 1) {
        // The empty callback leaves the next step to OnAnimSectionEnd: the end of this "Active2"
        // starts "Active1" of Guard2 and Ird, and the end of Ird's "Active1" calls onCorvathTurn.
        // Renaming one of these sections would break the chain.
        if (PelkScene* scene = storyScene()) {
            scene->addText(Callback<>(), {}, 0, false);
        }
        node(Guard1).play("Active2", Loop::No);
    }
    // The guard can't be tapped while he speaks; OnAnimSectionEnd hands onGuard1Touched back
    // through rest when his section ends. The other show methods close in the same way.
    node(Guard1).unregisterTouch();
}

void E05S13C01Layer::showIrdText() {
    switch (chapter()) {
    case 4:
        line(Ird, "Active2", &E05S13C01Layer::onPreastTurn);
        break;
    case 6:
        line(Ird, "Active3", &E05S13C01Layer::onLesmarTurn);
        // A box that a tap has already opened, or that is just moving, is left as it is; playing
        // "Active1" then would open it a second time.
        if (node(Box).currentSection() == "Idle1") {
            node(Box).play("Active1", Loop::No);  // the gift is shown
        }
        break;
    case 8:
        line(Ird, "Active4", &E05S13C01Layer::onCorvathTurn);
        break;
    case 15:
        line(Ird, "Active5", &E05S13C01Layer::onCorvathTurn);
        break;
    }
    node(Ird).unregisterTouch();
}

void E05S13C01Layer::showPreastText() {
    if (chapter() == 5) {
        line(Preast, "Active1", &E05S13C01Layer::onIrdTurn);
    }
    node(Preast).unregisterTouch();
}

void E05S13C01Layer::showLesmarText() {
    // The section number counts Lesmar's own lines, not the chapters: chapter 11 holds his third
    // line and plays "Active3".
    switch (chapter()) {
    case 3:
        line(Lesmar, "Active1", &E05S13C01Layer::onIrdTurn);
        break;
    case 7:
        line(Lesmar, "Active2", &E05S13C01Layer::onIrdTurn);
        break;
    case 11:
        line(Lesmar, "Active3", &E05S13C01Layer::onCorvathTurn);
        break;
    case 13:
        line(Lesmar, "Active4", &E05S13C01Layer::onCorvathTurn);
        break;
    case 17:
        line(Lesmar, "Active5", &E05S13C01Layer::onCorvathTurn);
        break;
    case 19:
        line(Lesmar, "Active6", &E05S13C01Layer::onCorvathTurn);
        break;
    case 21:
        line(Lesmar, "Active7", &E05S13C01Layer::onNext);
        break;
    }
    node(Lesmar).unregisterTouch();
}

void E05S13C01Layer::showCorvathText() {
    switch (chapter()) {
    case 2:
        line(Corvath, "Active1", &E05S13C01Layer::onLesmarTurn);
        break;
    case 9:
        // Chapter 10 is Corvath's too, so the story runs on into "Active3" without a turn in
        // between.
        line(Corvath, "Active2", &E05S13C01Layer::onNext);
        break;
    case 10:
        line(Corvath, "Active3", &E05S13C01Layer::onLesmarTurn);
        break;
    case 12:
        line(Corvath, "Active4", &E05S13C01Layer::onLesmarTurn);
        break;
    case 14:
        line(Corvath, "Active5", &E05S13C01Layer::onIrdTurn);
        break;
    case 16:
        line(Corvath, "Active6", &E05S13C01Layer::onLesmarTurn);
        break;
    case 18:
        line(Corvath, "Active7", &E05S13C01Layer::onLesmarTurn);
        break;
    case 20:
        line(Corvath, "Active8", &E05S13C01Layer::onLesmarTurn);
        break;
    case 23:
        line(Corvath, "Active9", &E05S13C01Layer::onNext);
        break;
    }
    node(Corvath).unregisterTouch();
}

void E05S13C01Layer::courtReacts() {
    // Taps are taken from all five before their sections start, so none can break into the common
    // answer. Ird and Lesmar have no part in it and keep theirs.
    for (int id : {Corvath, Queen, Preast, Guard2, Guard1}) {
        node(id).unregisterTouch();
    }
    node(Corvath).play("Active10", Loop::No);
    node(Preast).play("Active2", Loop::No);
    AnimationNode& queen = node(Queen);
    // Each pose has its own answer, and each leads back to the pose it came from, so queenRests_
    // stays true to it. A queen caught in the middle of a turn just finishes it.
    if (queen.currentSection() == "Idle1") {
        queen.play("Active3", Loop::No);
    } else if (queen.currentSection() == "Idle2") {
        queen.play("Active4", Loop::No);
    }
    node(Guard1).play("Active3", Loop::No);
    node(Guard2).play("Active2", Loop::No);
}

void E05S13C01Layer::onIrdTurn() { giveTurn(IrdBubble, &E05S13C01Layer::onIrdSmallBubbleTouched); }

// His arrow is the chapter's active one like every other, so the chapter's end puts it away.
void E05S13C01Layer::onGuard1Turn() {
    giveTurn(Guard1Bubble, &E05S13C01Layer::onGuard1SmallBubbleTouched);
}

void E05S13C01Layer::onLesmarTurn() {
    giveTurn(LesmarBubble, &E05S13C01Layer::onLesmarSmallBubbleTouched);
}

void E05S13C01Layer::onCorvathTurn() {
    giveTurn(CorvathBubble, &E05S13C01Layer::onCorvathSmallBubbleTouched);
}

void E05S13C01Layer::onPreastTurn() {
    giveTurn(PreastBubble, &E05S13C01Layer::onPreastSmallBubbleTouched);
}

// A tap on an arrow goes through the speaker's own handler, so both places have the same effect.
void E05S13C01Layer::onIrdSmallBubbleTouched(AnimationNode&) { onIrdTouched(node(Ird)); }

void E05S13C01Layer::onGuard1SmallBubbleTouched(AnimationNode&) { onGuard1Touched(node(Guard1)); }

void E05S13C01Layer::onLesmarSmallBubbleTouched(AnimationNode&) { onLesmarTouched(node(Lesmar)); }

void E05S13C01Layer::onCorvathSmallBubbleTouched(AnimationNode&) {
    onCorvathTouched(node(Corvath));
}

void E05S13C01Layer::onPreastSmallBubbleTouched(AnimationNode&) { onPreastTouched(node(Preast)); }

void E05S13C01Layer::onIrdTouched(AnimationNode& ird) { onSpeakerTouched(ird, IrdBubble); }

void E05S13C01Layer::onLesmarTouched(AnimationNode& lesmar) {
    onSpeakerTouched(lesmar, LesmarBubble);
}

void E05S13C01Layer::onCorvathTouched(AnimationNode& corvath) {
    onSpeakerTouched(corvath, CorvathBubble);
}

void E05S13C01Layer::onPreastTouched(AnimationNode& priest) {
    onSpeakerTouched(priest, PreastBubble);
}

// Shared by the four speakers whose section for a tap out of turn is "NT"; the guard calls
// nextOrReact himself because he has another section and a sound.
void E05S13C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

// Out of turn the guard knocks his staff on the floor.
void E05S13C01Layer::onGuard1Touched(AnimationNode& guard) {
    nextOrReact(guard, Guard1Bubble, "Active1", "E05S13C01_guardhitGround");
}

void E05S13C01Layer::onGuard2Touched(AnimationNode& guard) {
    // Touch goes first, whatever he is doing. A tap during "Active1" or "Active2" therefore starts
    // nothing, and the handler comes back when that section ends.
    guard.unregisterTouch();
    if (guard.currentSection() == "Idle1") {
        guard.play("Active1", Loop::No);
    }
}

void E05S13C01Layer::onBoxTouched(AnimationNode& box) {
    box.unregisterTouch();
    if (box.currentSection() == "Idle1") {
        react(box, "Active1", "E05S13C01_Box");
    } else if (box.currentSection() == "Idle2") {
        react(box, "Active2", "E05S13C01_Box");
    }
}

void E05S13C01Layer::onQueenTouched(AnimationNode& queen) {
    queen.unregisterTouch();
    if (queen.currentSection() == "Idle1") {
        queen.play("Active1", Loop::No);
        // Set together with the play, so a tap in the middle of a turn, which plays nothing,
        // leaves the flag alone too.
        queenRests_ = false;
    } else if (queen.currentSection() == "Idle2") {
        queen.play("Active2", Loop::No);
        queenRests_ = true;
    }
}

void E05S13C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    if (id > Queen) {
        return;  // the window lights and the touch arrows
    }
    // The section passed in is not used; the cases test the one the node itself reports.
    AnimationNode& n = node(id);
    const std::string& section = n.currentSection();
    switch (id) {
    case Ird:
        // initAnimations lets the bow run on across a chapter change, so it may end later than
        // chapter 1. Without the chapter test the king would then get a turn in the middle of
        // somebody else's line.
        if (section == "Active1" && chapter() == 1) {
            onCorvathTurn();
        }
        if (section != "Idle1") {
            rest(n, &E05S13C01Layer::onIrdTouched);
        }
        break;
    case Box:
        if (section == "Active1") {
            rest(n, &E05S13C01Layer::onBoxTouched, "Idle2");
        } else if (section == "Active2") {
            rest(n, &E05S13C01Layer::onBoxTouched);
        }
        break;
    case Guard1:
        if (section == "Active2") {
            node(Guard2).play("Active1", Loop::No);
            // A tap must not replace the bow: "NT" would end without calling onCorvathTurn, and
            // chapter 1 would have no way on.
            node(Ird).unregisterTouch();
            node(Ird).play("Active1", Loop::No);
        }
        // Also reached after "Active2", so the guard himself goes to rest while the other two
        // answer him.
        if (section != "Idle1") {
            rest(n, &E05S13C01Layer::onGuard1Touched);
        }
        break;
    case Guard2:
        if (section != "Idle1") {
            rest(n, &E05S13C01Layer::onGuard2Touched);
        }
        break;
    case Lesmar:
        if (section != "Idle1") {
            rest(n, &E05S13C01Layer::onLesmarTouched);
        }
        break;
    case Corvath:
        if (section != "Idle1") {
            rest(n, &E05S13C01Layer::onCorvathTouched);
        }
        break;
    case Preast:
        if (section != "Idle1") {
            rest(n, &E05S13C01Layer::onPreastTouched);
        }
        break;
    case Queen:
        // "Active1" turns the queen and "Active4" is her answer while turned, so both end in
        // "Idle2". "Active2" and "Active3" end in the first pose.
        if (section == "Active1" || section == "Active4") {
            rest(n, &E05S13C01Layer::onQueenTouched, "Idle2");
        } else if (section == "Active2" || section == "Active3") {
            rest(n, &E05S13C01Layer::onQueenTouched);
        }
        break;
    }
}

}  // namespace mokt
