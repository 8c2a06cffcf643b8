/*
 * Plays a conversation as a chain of chapters: startChapter begins a narration or a line, and the
 * callback given to narrate or say hands the turn to the next speaker. A tap on a speaker's bubble
 * ends in the same handler as a tap on the speaker. The man breaks the pattern, because the end of
 * Hesk's line starts his walk and the end of that walk gives him the turn. OnAnimSectionEnd brings
 * the figures back to rest and gives rest the handler for their next tap.
 */
#include "episodes/episode07/E07S12C01.h"

namespace mokt {
namespace {

enum NodeId { Hesk, Durvan, Jars, Man };
enum BubbleId { HeskBubble, DurvanBubble, ManBubble };

constexpr const char* kSheet = "E07S12C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E07S12C01_hesk", .sheet = kSheet},
    {.id = Durvan, .voiced = "E07S12C01_durvan", .sheet = kSheet},
    {.id = Jars, .file = "Episode07/Scene12/E07S12C01_jars.sam", .sheet = kSheet},
    // His entrance, held on its first frame until Hesk has spoken.
    {.id = Man, .voiced = "E07S12C01_man", .sheet = kSheet, .section = "Active1", .loop = Loop::No},
};

}  // namespace

bool E07S12C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E07S12C01.plhs", "Episode07/Scene12", kNodes, 3);
}

// The man is left out on purpose: his handler goes to rest in OnAnimSectionEnd, first when his
// entrance ends.
void E07S12C01Layer::registerTouches() {
    listen(node(Hesk), &E07S12C01Layer::onHeskTouched);
    listen(node(Durvan), &E07S12C01Layer::onDurvanTouched);
    listen(node(Jars), &E07S12C01Layer::onJarsTouched);
}

void E07S12C01Layer::initAnimations() {
    settle(node(Hesk));
    settle(node(Durvan));
    AnimationNode& man = node(Man);
    // His entrance belongs to the end of chapter 2. A replay of chapter 2 must rewind it, while
    // chapters 3 and 4 begin with him already on stage.
    if (chapter() >= 3) {
        settle(man);
    } else {
        // Off stage until his entrance; nobody can tap him before it has ended.
        man.play("Active1", Loop::No);
        man.pause();
        man.unregisterTouch();
    }
}

// The man must not be resumed here: in chapters 0 to 2 that would start his entrance before Hesk
// has finished.
void E07S12C01Layer::startAnimations() {
    node(Hesk).resume();
    node(Durvan).resume();
    node(Jars).resume();
}

void E07S12C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E07S12C01Layer::onDurvanTurn);
        break;
    case 1:
    case 4:
        showDurvanText();
        break;
    case 2:
        showHeskText();
        break;
    case 3:
        showManText();
        break;
    }
}

// Durvan speaks in chapters 1 and 4, with a section and a follow-up for each. His touch is off
// during the line, and the end of the section passes his handler to rest.
void E07S12C01Layer::showDurvanText() {
    switch (chapter()) {
    case 1:
        say(&E07S12C01Layer::onHeskTurn);
        node(Durvan).play("Active1", Loop::No);
        break;
    case 4:
        say(&E07S12C01Layer::onNext);
        node(Durvan).play("Active2", Loop::No);
        break;
    }
    node(Durvan).unregisterTouch();
}

void E07S12C01Layer::showHeskText() {
    if (chapter() == 2) {
        say(&E07S12C01Layer::enterMan);
        node(Hesk).play("Active1", Loop::No);
    }
    node(Hesk).unregisterTouch();
}

void E07S12C01Layer::showManText() {
    if (chapter() == 3) {
        say(&E07S12C01Layer::onDurvanTurn);
        node(Man).play("Active2", Loop::No);
    }
    node(Man).unregisterTouch();
}

// Lets the entrance that initAnimations paused run on. The turn is not given here but when Active1
// ends, so his bubble waits until he has arrived.
void E07S12C01Layer::enterMan() { node(Man).resume(); }

void E07S12C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E07S12C01Layer::onHeskSmallBubbleTouched);
}

void E07S12C01Layer::onDurvanTurn() {
    giveTurn(DurvanBubble, &E07S12C01Layer::onDurvanSmallBubbleTouched);
}

void E07S12C01Layer::onManTurn() { giveTurn(ManBubble, &E07S12C01Layer::onManSmallBubbleTouched); }

void E07S12C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E07S12C01Layer::onDurvanSmallBubbleTouched(AnimationNode&) { onDurvanTouched(node(Durvan)); }

void E07S12C01Layer::onManSmallBubbleTouched(AnimationNode&) { onManTouched(node(Man)); }

void E07S12C01Layer::onHeskTouched(AnimationNode& hesk) { onSpeakerTouched(hesk, HeskBubble); }

void E07S12C01Layer::onDurvanTouched(AnimationNode& durvan) {
    onSpeakerTouched(durvan, DurvanBubble);
}

void E07S12C01Layer::onManTouched(AnimationNode& man) { onSpeakerTouched(man, ManBubble); }

void E07S12C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

// A tap counts just while the jars idle, so tapping again during Active1 does not start the sound
// and the movement over.
void E07S12C01Layer::onJarsTouched(AnimationNode& jars) {
    if (jars.currentSection() == "Idle1") {
        react(jars, "Active1", "E01S01C01_pot");
    }
}

void E07S12C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Hesk:
        if (section != "Idle1") {
            rest(node(Hesk), &E07S12C01Layer::onHeskTouched);
        }
        break;
    case Durvan:
        if (section != "Idle1") {
            rest(node(Durvan), &E07S12C01Layer::onDurvanTouched);
        }
        break;
    case Jars:
        if (section != "Idle1") {
            rest(node(Jars), &E07S12C01Layer::onJarsTouched);
        }
        break;
    case Man:
        // Active1 is the entrance and gives the turn; Active2 is his line and must not, or he
        // would be asked to speak again after chapter 3.
        if (section == "Active1") {
            rest(node(Man), &E07S12C01Layer::onManTouched);
            onManTurn();
        } else if (section == "Active2" || section == "NT") {
            rest(node(Man), &E07S12C01Layer::onManTouched);
        }
        break;
    }
}

}  // namespace mokt
