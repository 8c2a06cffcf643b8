/*
 * Stages a closing camp scene in which two children talk by turns and two others then speak
 * together. Chapter 0 gives Quen the turn; Quen speaks in chapters 1, 3 and 5 and Telo in 2 and 4,
 * with a tap between one line and the next. Chapter 5 leads straight on to chapter 6, where Sorn
 * and Ludra share one recording whose end calls onSceneFinished. The cat and the bird are run by
 * the base class, which gets their ids and sounds in the constructor and sees section ends before
 * this class does.
 */
#include "episodes/episode06/E06S16C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// Ids do not follow the drawing order: Telo is 0 here, yet Quen's row comes first in kNodes.
// Reordering the rows changes what covers what, and leaves the ids alone.
enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat };
enum BubbleId { TeloBubble, QuenBubble };

constexpr const char* kSheet = "E06S16C01_sh01.plist";

// Made in this order, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E06S16C01_quen", .sheet = kSheet},
    {.id = Telo, .voiced = "E06S16C01_telo", .sheet = kSheet},
    {.id = Bird,
     .file = "Episode06/Scene16/E06S16C01_bird.sam",
     .sheet = kSheet,
     .z = 10,
     .offset = {15, 0}},
    {.id = Ludra, .voiced = "E06S16C01_ludra", .sheet = kSheet},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E06S16C01_sorn", .sheet = kSheet},
    campTentRow(Tent),
    {.id = Cat, .file = "Episode06/Scene16/E06S16C01_cat.sam", .sheet = kSheet, .z = 20},
};

// The dusk tint's place on the level layer. Nothing fades this scene out; the
// fade is there as in the other closing scenes.
constexpr int kTintZ = 25;

// Where the children's lines stand when their texts do not say.
constexpr Point kLineAt{335, 253};

// A base name; languageVoice turns it into the voice to play when the line starts.
constexpr const char* kDuet = "E06S16C01_sornandludra";

constexpr CampCatSounds kCatSounds = {
    .stretch = "E06S16C01_cat2",
    .pounce = "E06S16C01_cat3",
    .cry = "E05S01C01_cat1",
    .birdFlight = "E06S16C01_BirdRtoL",
};

}  // namespace

E06S16C01Layer::E06S16C01Layer() : Creatable(kCatSounds, Cat, Bird) {}

bool E06S16C01Layer::setUpLayer() {
    // The level file bears another scene's name while the nodes come from Episode06/Scene16, so an
    // edit to E01S11C01.plhs changes this scene too.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S11C01.plhs", "Episode06/Scene16", kNodes, 2)) {
        return false;
    }
    saveNodesInOrder({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat});
    // The cat stays where it is; the fronds stand large and dark in front of the camp.
    return setUpClosingCamp({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}, kTintZ);
}

// Seven of the eight nodes answer taps; the tent does not.
void E06S16C01Layer::registerTouches() {
    listen(node(Telo), &E06S16C01Layer::onTeloTouched);
    listen(node(Quen), &E06S16C01Layer::onQuenTouched);
    listen(node(Bird), &E06S16C01Layer::onBirdTouched);
    listen(node(Ludra), &E06S16C01Layer::onLudraTouched);
    listen(node(Jar), &E06S16C01Layer::onJaraTouched);
    listen(node(Sorn), &E06S16C01Layer::onSornTouched);
    listen(node(Cat), &E06S16C01Layer::onCatTouched);
}

void E06S16C01Layer::initAnimations() {
    // Scale, position and fade are put back to their starting values, so nothing left from an
    // earlier run of the layer shows when a chapter is set up.
    setScale(1);
    setPosition(0, 0);
    settlePaused({Quen, Telo, Ludra, Sorn});
    // Loaded and stopped at once, so the jar stands ready at the start of Idle1. startAnimations
    // leaves it out, or it would move without a tap.
    node(Jar).play("Idle1", Loop::No);
    node(Jar).pause();
    clearFade();
}

// The cat and the jar keep still until tapped.
void E06S16C01Layer::startAnimations() {
    wake({Telo, Quen, Ludra, Sorn});
    node(Tent).resume();
    node(Bird).resume();
}

void E06S16C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onQuenTurn();
        break;
    case 1:
    case 3:
    case 5:
        showQuenText();
        break;
    case 2:
    case 4:
        showTeloText();
        break;
    case 6:
        // Reached through onNext at the end of Quen's last line, so no bubble is shown for Sorn
        // and Ludra.
        showSornAndLudraText();
        break;
    }
}

void E06S16C01Layer::showQuenText() {
    AnimationNode& quen = node(Quen);
    quen.unregisterTouch();
    switch (chapter()) {
    case 1:
        // Sections and chapters go in step: Quen's Active1, Active2 and Active3 belong to chapters
        // 1, 3 and 5, and Telo's Active1 and Active2 to chapters 2 and 4.
        quen.play("Active1", Loop::No);
        say(&E06S16C01Layer::onTeloTurn, 0, kLineAt);
        break;
    case 3:
        quen.play("Active2", Loop::No);
        say(&E06S16C01Layer::onTeloTurn, 0, kLineAt);
        break;
    case 5:
        quen.play("Active3", Loop::No);
        say(&E06S16C01Layer::onNext, 0, kLineAt);
        break;
    }
}

void E06S16C01Layer::showTeloText() {
    AnimationNode& telo = node(Telo);
    telo.unregisterTouch();
    switch (chapter()) {
    case 2:
        telo.play("Active1", Loop::No);
        say(&E06S16C01Layer::onQuenTurn, 0, kLineAt);
        break;
    case 4:
        telo.play("Active2", Loop::No);
        say(&E06S16C01Layer::onQuenTurn, 0, kLineAt);
        break;
    }
}

// Sorn and Ludra speak together through the verse channel, which silences the rest first.
void E06S16C01Layer::showSornAndLudraText() {
    // Both stop taking taps before they start, so a tap cannot replace the speaking section with
    // "NT1" halfway through.
    node(Sorn).unregisterTouch();
    node(Ludra).unregisterTouch();
    node(Sorn).play("Active1", Loop::No);
    node(Ludra).play("Active1", Loop::No);
    const std::string voice = languageVoice(kDuet);
    if (PelkScene* scene = storyScene()) {
        // The one recording covers both voices, so a single callback ends the chapter for the two
        // of them, whichever animation finishes first.
        scene->playAya(voice, Callback<const std::string&>(this, &E06S16C01Layer::onSceneFinished));
    }
}

void E06S16C01Layer::onSceneFinished(const std::string&) {
    // The cat can be tapped during the last line, so it is quietened before the story moves on.
    cat_.fallQuiet();
    onNext();
}

void E06S16C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E06S16C01Layer::onQuenSmallBubbleTouched);
}

void E06S16C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E06S16C01Layer::onTeloSmallBubbleTouched);
}

void E06S16C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E06S16C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E06S16C01Layer::onTeloTouched(AnimationNode& telo) { nextOrReact(telo, TeloBubble, "NT1"); }

void E06S16C01Layer::onQuenTouched(AnimationNode& quen) { nextOrReact(quen, QuenBubble, "NT1"); }

// Sorn and Ludra have no bubble and no turn, so a tap plays their reaction and cannot move the
// story on, unlike a tap on Telo or Quen.
void E06S16C01Layer::onLudraTouched(AnimationNode& ludra) { react(ludra, "NT1"); }

void E06S16C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E06S16C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // A true result means the event is dealt with. Cat and Bird have no case below for that
    // reason.
    if (catSectionEnded(id, section)) {
        return;
    }
    switch (id) {
    case Telo:
        if (oneOf(section, {"Active1", "Active2", "NT1"})) {
            rest(node(Telo), &E06S16C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        if (oneOf(section, {"Active1", "Active2", "Active3", "NT1"})) {
            rest(node(Quen), &E06S16C01Layer::onQuenTouched);
        }
        break;
    case Ludra:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Ludra), &E06S16C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        // Idle1 is the jar's moving section here: once it ends, the jar is stilled and made to
        // listen again, ready for another tap.
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E06S16C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Sorn), &E06S16C01Layer::onSornTouched);
        }
        break;
    }
}

}  // namespace mokt
