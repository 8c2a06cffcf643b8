/*
 * Alternates turns and lines around the camp: Quen has the lines of chapters 1, 3 and 5, Sorn that
 * of 2 and Telo that of 4. Each line's callback gives the next speaker the turn, and a tap on that
 * speaker or the bubble moves the story on. The last line leads to zoomOut instead of a turn. The
 * handlers of the jar, the bird and the cat are inherited, and the cat's base sees each section
 * end before this class does.
 */
#include "episodes/episode07/E07S14C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat };
enum BubbleId { TeloBubble, QuenBubble, SornBubble };

constexpr const char* kSheet = "E07S14C01_sh01.plist";

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E07S14C01_quen", .sheet = kSheet},
    {.id = Telo, .voiced = "E07S14C01_telo", .sheet = kSheet},
    {.id = Bird,
     .file = "Episode07/Scene14/E07S14C01_bird.sam",
     .sheet = kSheet,
     .z = 10,
     .offset = {15, 0},
     .paused = false},
    {.id = Ludra, .voiced = "E07S14C01_ludra", .sheet = kSheet},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E07S14C01_sorn", .sheet = kSheet},
    {.id = Tent,
     .file = "Episode01/Scene01/E01S01C01_tent.sam",
     .sheet = kCampPropSheet,
     .section = "idle1",
     .paused = false},
    {.id = Cat,
     .file = "Episode07/Scene14/E07S14C01_cat.sam",
     .sheet = kSheet,
     .z = 20,
     .paused = false},
};

// The dusk tint's place on the level layer, above the children.
constexpr int kTintZ = 25;

constexpr int kLastChapter = 5;

// Lives as long as the program, so it outlasts the layers whose base is constructed with it.
constexpr CampCatSounds kCatSounds = {
    .stretch = "E07S14C01_cat2",
    .pounce = "E07S14C01_cat3",
    .cry = "E07S14C01_cat1",
    .birdFlight = "E07S14C01_BirdRtoL",
};

}  // namespace

E07S14C01Layer::E07S14C01Layer() : Creatable(kCatSounds, Cat, Bird) {}

bool E07S14C01Layer::setUpLayer() {
    // The order matters: buildScene runs only if the base was set up, and the nodes named below
    // exist only once it has succeeded.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S11C01.plhs", "Episode07/Scene14", kNodes, 3)) {
        return false;
    }
    // Follows the order of NodeId, not that of kNodes, where Quen comes before Telo. Keep the two
    // lists apart when adding a figure.
    saveNodesInOrder({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat});
    // The cat stays where it is when the camp moves.
    return setUpClosingCamp({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}, kTintZ);
}

void E07S14C01Layer::registerTouches() {
    listen(node(Telo), &E07S14C01Layer::onTeloTouched);
    listen(node(Quen), &E07S14C01Layer::onQuenTouched);
    listen(node(Ludra), &E07S14C01Layer::onLudraTouched);
    listen(node(Sorn), &E07S14C01Layer::onSornTouched);
    listen(node(Jar), &E07S14C01Layer::onJaraTouched);
    listen(node(Bird), &E07S14C01Layer::onBirdTouched);
    listen(node(Cat), &E07S14C01Layer::onCatTouched);
}

// Clears what the closing move leaves behind: the layer's scale and position and the fade. Without
// this a chapter replayed after the ending would start from the drawn-back, darkened picture.
void E07S14C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    settlePaused({Quen, Telo, Ludra, Sorn});
    stillJar(node(Jar));
    // The tent's section is spelled with a small i, unlike the Idle1 of the figures, so it has to
    // be named here.
    settle(node(Tent), "idle1");
    clearFade();
}

// Wakes just the four people. The bird, the tent and the cat are built unpaused, and the jar
// stands still between taps.
void E07S14C01Layer::startAnimations() { wake({Telo, Quen, Ludra, Sorn}); }

// A replayed chapter puts the fronds back out of the picture; they keep their size and
// colour, which only the closing move changes.
void E07S14C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() <= kLastChapter) {
        placeFrontsOut();
    }
}

void E07S14C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onQuenTurn();
        break;
    case 1:
    case 3:
    case kLastChapter:
        showQuenText();
        break;
    case 2:
        showSornText();
        break;
    case 4:
        showTeloText();
        break;
    }
}

// Quen has a section and a follow-up for each of her chapters: after 1 Sorn gets the turn, after 3
// Telo, and after 5 the camp closes. Her touch is off until the section ends.
void E07S14C01Layer::showQuenText() {
    node(Quen).unregisterTouch();
    switch (chapter()) {
    case 1:
        node(Quen).play("Active1", Loop::No);
        say(&E07S14C01Layer::onSornTurn);
        break;
    case 3:
        node(Quen).play("Active2", Loop::No);
        say(&E07S14C01Layer::onTeloTurn);
        break;
    case kLastChapter:
        node(Quen).play("Active3", Loop::No);
        say(&E07S14C01Layer::zoomOut);
        break;
    }
}

void E07S14C01Layer::showSornText() {
    node(Sorn).unregisterTouch();
    if (chapter() == 2) {
        node(Sorn).play("Active1", Loop::No);
        say(&E07S14C01Layer::onQuenTurn);
        node(Quen).play("Idle2", Loop::Yes);  // she turns to Sorn
    }
}

void E07S14C01Layer::showTeloText() {
    node(Telo).unregisterTouch();
    if (chapter() == 4) {
        node(Telo).play("Active1", Loop::No);
        say(&E07S14C01Layer::onQuenTurn);
    }
}

void E07S14C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E07S14C01Layer::onTeloSmallBubbleTouched);
}

void E07S14C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E07S14C01Layer::onQuenSmallBubbleTouched);
}

void E07S14C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E07S14C01Layer::onSornSmallBubbleTouched);
}

void E07S14C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E07S14C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E07S14C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E07S14C01Layer::onTeloTouched(AnimationNode& telo) { nextOrReact(telo, TeloBubble, "NT1"); }

void E07S14C01Layer::onSornTouched(AnimationNode& sorn) { nextOrReact(sorn, SornBubble, "NT1"); }

// Her turn is tested first, since it moves the story on whichever idle she is in. Out of turn, the
// answer fits her pose: NT1 from Idle1, or NT2 from Idle2, the pose she holds from Sorn's line.
// During other sections the tap has no effect.
void E07S14C01Layer::onQuenTouched(AnimationNode& quen) {
    if (endTurn(QuenBubble)) {
        onNext();
    } else if (quen.currentSection() == "Idle1") {
        react(quen, "NT1");
    } else if (quen.currentSection() == "Idle2") {
        react(quen, "NT2");
    }
}

// Ludra has no bubble and no line, so a tap on her can never move the story on.
void E07S14C01Layer::onLudraTouched(AnimationNode& ludra) { react(ludra, "NT1"); }

void E07S14C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // A true result means that the section end has been dealt with, and the switch is skipped. The
    // switch itself has no case for the cat or the bird.
    if (catSectionEnded(id, section)) {
        return;
    }
    switch (id) {
    case Telo:
        if (section == "Active1" || section == "NT1") {
            rest(node(Telo), &E07S14C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        // NT2 returns to Idle2 and not to the default rest, so that a tap does not make her turn
        // away from Sorn.
        if (section == "NT2") {
            rest(node(Quen), &E07S14C01Layer::onQuenTouched, "Idle2");
        } else if (section == "Active1" || section == "Active2" || section == "Active3" ||
                   section == "NT1") {
            rest(node(Quen), &E07S14C01Layer::onQuenTouched);
        }
        break;
    case Ludra:
        if (section == "NT1") {
            rest(node(Ludra), &E07S14C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        // For the jar Idle1 is a movement that ends, not a resting loop: it is stilled again and
        // its handler put back for the next tap.
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E07S14C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (section == "Active1" || section == "NT1") {
            rest(node(Sorn), &E07S14C01Layer::onSornTouched);
        }
        break;
    }
}

// The closing move of the first episodes; the cat falls quiet and the bird and the cat stop
// answering.
void E07S14C01Layer::zoomOut() {
    // The class name is needed: a plain zoomOut() would call this method again without end.
    ClosingCampLayer::zoomOut();
    cat_.fallQuiet();
    node(Cat).unregisterTouch();
    node(Bird).unregisterTouch();
}

}  // namespace mokt
