/*
 * Plays a desert conversation in which the tap on a speaker, not the end of a line, changes the
 * chapter. A finished line gives the next speaker his turn, a tap on him or his bubble ends that
 * turn and calls onNext, and the new chapter starts his line. The one exception is Miskel's
 * entrance: the line before it starts his walk, and the end of the walk gives him his turn. His
 * current section doubles as the record of whether he has arrived, and windId_ holds the one wind
 * effect that the dust keeps renewing.
 */
#include "episodes/episode04/E04S09C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Dorvek, Miskel, Clouds, Dust, Men, Pemrick };
enum BubbleId { DorvekBubble, MiskelBubble, PemrickBubble };

constexpr const char* kSheet = "E04S09C01_sh01.plist";
constexpr const char* kWind = "E04S09C01_windall";

// In the order they are made, so Dorvek is drawn on top.
constexpr NodeRow kNodes[] = {
    {.id = Clouds, .file = "Episode04/Scene09/E04S09C01_clouds.sam", .sheet = kSheet},
    {.id = Men, .file = "Episode04/Scene09/E04S09C01_men.sam", .sheet = kSheet},
    {.id = Dust, .file = "Episode04/Scene09/E04S09C01_dust.sam", .sheet = kSheet},
    {.id = Pemrick, .voiced = "E04S09C01_pemrick", .sheet = kSheet},
    // His walk in, held on its first frame off stage until the sixth line has been said.
    {.id = Miskel,
     .voiced = "E04S09C01_miskel",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Dorvek, .voiced = "E04S09C01_dorvek", .sheet = kSheet},
};

// From this chapter on Miskel stands with the others.
constexpr int kMiskelHere = 7;

}  // namespace

bool E04S09C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E04S09C01.plhs", "Episode04/Scene09", kNodes, 3)) {
        return false;
    }
    // Listed in the order of NodeId, which differs from the drawing order of the table above.
    saveNodesInOrder({Dorvek, Miskel, Clouds, Dust, Men, Pemrick});
    return true;
}

// Active1 is kept for the walk in, both while he is held on its first frame and while he moves;
// his lines use Active2 to Active4. Playing Active1 for anything else would make him count as
// absent and block his taps.
bool E04S09C01Layer::miskelArriving() { return node(Miskel).currentSection() == "Active1"; }

void E04S09C01Layer::registerTouches() {
    listen(node(Dorvek), &E04S09C01Layer::onDorvekTouched);
    // A tap during his walk in would cut it short, and his turn would never come.
    if (!miskelArriving()) {
        listen(node(Miskel), &E04S09C01Layer::onMiskelTouched);
    }
    listen(node(Pemrick), &E04S09C01Layer::onPemrickTouched);
    listen(node(Men), &E04S09C01Layer::onMenTouched);
}

void E04S09C01Layer::initAnimations() {
    settle(node(Dorvek));
    node(Dorvek).pause();
    AnimationNode& miskel = node(Miskel);
    AnimationNode& pemrick = node(Pemrick);
    // Chapter 6 still rewinds Miskel to the start of his walk, because he enters only after its
    // line. From chapter 7 on he is put at rest in place, and Pemrick takes the Idle2 pose.
    if (chapter() >= kMiskelHere) {
        settle(miskel);
        settle(pemrick, "Idle2");
    } else {
        miskel.play("Active1", Loop::No);  // back to the start of his walk in
        miskel.unregisterTouch();
        settle(pemrick);
    }
    miskel.pause();
    pemrick.pause();
}

void E04S09C01Layer::startAnimations() {
    for (int id : {Dorvek, Miskel, Clouds, Dust, Men, Pemrick}) {
        node(id).resume();
    }
    // The loop above has resumed Miskel too, so this pause must come after it or he would walk in
    // before his cue.
    if (chapter() < kMiskelHere) {
        node(Miskel).pause();  // he waits off stage
    }
}

void E04S09C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        desert_.playBgEffect(kDesertLoop);
        // A negative id means that no wind has been started yet. The test keeps a repeated chapter
        // 0 from laying a second wind over the first.
        if (windId_ < 0) {
            windId_ = AudioManager::sharedManager()->playEffect(kWind);
        }
    }
}

void E04S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Nobody speaks in the opening chapter; it only waits for the tap on Dorvek that leads to
        // his first line in chapter 1.
        onDorvekTurn();
        break;
    case 1:
    case 3:
    case 5:
    case 8:
    case 11:
        showDorvekText();
        break;
    case 2:
    case 4:
    case 6:
    case 9:
        showPemrickText();
        break;
    case 7:
    case 10:
    case 12:
        showMiskelText();
        break;
    }
}

void E04S09C01Layer::showDorvekText() {
    // A tap outside his turn plays NT, which would break off the line's section. The section's end
    // brings the touch back through rest.
    node(Dorvek).unregisterTouch();
    switch (chapter()) {
    case 1:
        node(Dorvek).play("Active1", Loop::No);
        say(&E04S09C01Layer::onPemrickTurn);
        break;
    case 3:
        node(Dorvek).play("Active2", Loop::No);
        say(&E04S09C01Layer::onPemrickTurn);
        break;
    case 5:
        node(Dorvek).play("Active3", Loop::No);
        say(&E04S09C01Layer::onPemrickTurn);
        break;
    case 8:
        node(Dorvek).play("Active4", Loop::No);
        say(&E04S09C01Layer::onPemrickTurn);
        break;
    case 11:
        node(Dorvek).play("Active5", Loop::No);
        say(&E04S09C01Layer::onMiskelTurn);
        break;
    }
}

// His touch stays on while he speaks.
void E04S09C01Layer::showMiskelText() {
    switch (chapter()) {
    case 7:
        node(Miskel).play("Active2", Loop::No);
        say(&E04S09C01Layer::onDorvekTurn);
        break;
    case 10:
        node(Miskel).play("Active3", Loop::No);
        say(&E04S09C01Layer::onDorvekTurn);
        break;
    case 12:
        node(Miskel).play("Active4", Loop::No);
        say(&E04S09C01Layer::onNext);
        break;
    }
}

// His section starts right after his bubble; his touch stays on.
void E04S09C01Layer::showPemrickText() {
    switch (chapter()) {
    case 2:
        say(&E04S09C01Layer::onDorvekTurn);
        node(Pemrick).play("Active1", Loop::No);
        break;
    case 4:
        say(&E04S09C01Layer::onDorvekTurn);
        node(Pemrick).play("Active2", Loop::No);
        break;
    case 6:
        // This line leads to the walk instead of a turn. Miskel's turn comes when the walk ends,
        // and his tap then opens chapter 7.
        say(&E04S09C01Layer::enterMiskel);
        node(Pemrick).play("Active3", Loop::No);
        break;
    case 9:
        say(&E04S09C01Layer::onMiskelTurn);
        node(Pemrick).play("Active4", Loop::No);
        break;
    }
}

// Starts the walk without changing the chapter. The touch goes off first, and the rest at the end
// of Active1 turns it on again.
void E04S09C01Layer::enterMiskel() {
    node(Miskel).unregisterTouch();
    node(Miskel).play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("E04S09C01_miskel_walk");
}

void E04S09C01Layer::onDorvekTurn() { giveTurn(DorvekBubble, &E04S09C01Layer::onDorvekSmallTouch); }

void E04S09C01Layer::onMiskelTurn() { giveTurn(MiskelBubble, &E04S09C01Layer::onMiskelSmallTouch); }

void E04S09C01Layer::onPemrickTurn() {
    giveTurn(PemrickBubble, &E04S09C01Layer::onPemrickSmallTouch);
}

void E04S09C01Layer::onDorvekSmallTouch(AnimationNode&) { onDorvekTouched(node(Dorvek)); }

void E04S09C01Layer::onMiskelSmallTouch(AnimationNode&) { onMiskelTouched(node(Miskel)); }

void E04S09C01Layer::onPemrickSmallTouch(AnimationNode&) { onPemrickTouched(node(Pemrick)); }

void E04S09C01Layer::onDorvekTouched(AnimationNode& dorvek) {
    // endTurn tells whether the tap answered his turn: if so the story moves on, if not he plays
    // NT.
    if (endTurn(DorvekBubble)) {
        onNext();
    } else {
        dorvek.play("NT", Loop::No);
    }
    dorvek.unregisterTouch();
}

void E04S09C01Layer::onMiskelTouched(AnimationNode& miskel) {
    // During the walk the tap is dropped before endTurn is asked, so it can neither use up a turn
    // nor replace Active1, whose end has to give him his turn.
    if (miskelArriving()) {
        miskel.unregisterTouch();
        return;
    }
    if (endTurn(MiskelBubble)) {
        onNext();
    } else {
        miskel.play("NT", Loop::No);
    }
    miskel.unregisterTouch();
}

void E04S09C01Layer::onPemrickTouched(AnimationNode& pemrick) {
    if (endTurn(PemrickBubble)) {
        // The reaction has to fit the pose he is in: NT1 from Idle1, NT2 from Idle2. In any other
        // section, such as one of his lines, a tap leaves the animation running and only takes his
        // touch off.
        onNext();
    } else if (pemrick.currentSection() == "Idle1") {
        pemrick.play("NT1", Loop::No);
    } else if (pemrick.currentSection() == "Idle2") {
        pemrick.play("NT2", Loop::No);
    }
    pemrick.unregisterTouch();
}

void E04S09C01Layer::onMenTouched(AnimationNode& men) {
    if (men.currentSection() == "Idle1") {
        men.play("Active1", Loop::No);
    }
    men.unregisterTouch();
}

void E04S09C01Layer::blowWind() {
    AudioManager* audio = AudioManager::sharedManager();
    // windId_ remembers a single effect, so the old one is stopped before its id is overwritten;
    // otherwise the two would overlap and the first could no longer be stopped from here.
    audio->stopEffect(windId_);
    windId_ = audio->playEffect(kWind);
}

void E04S09C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dorvek:
        // Lines and NT alike lead back to rest, while the end of the idle itself asks for nothing.
        if (section != "Idle1") {
            rest(node(Dorvek), &E04S09C01Layer::onDorvekTouched);
        }
        break;
    case Miskel:
        if (node(Miskel).currentSection() == "Active1") {
            // Rest comes before the turn because it takes him out of Active1. As long as that
            // section is current, onMiskelTouched returns early and his turn could not be
            // answered.
            rest(node(Miskel), &E04S09C01Layer::onMiskelTouched);
            onMiskelTurn();
        } else if (section != "Idle1") {
            rest(node(Miskel), &E04S09C01Layer::onMiskelTouched);
        }
        break;
    case Dust:
        blowWind();  // every pass of the dust
        break;
    case Men:
        if (node(Men).currentSection() == "Active1") {
            rest(node(Men), &E04S09C01Layer::onMenTouched);
        }
        break;
    case Pemrick:
        // NT2 is played only from Idle2, so he is sent back to that pose by name.
        if (section == "NT2") {
            rest(node(Pemrick), &E04S09C01Layer::onPemrickTouched, "Idle2");
        } else if (section != "Idle1") {
            rest(node(Pemrick), &E04S09C01Layer::onPemrickTouched);
        }
        break;
    }
}

}  // namespace mokt
