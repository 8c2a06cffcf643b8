/*
 * Runs a conversation of nine lines and a closing narration as chapters 0 to 10. In a middle
 * chapter one man speaks, say then hands over to the other's turn method, and giveTurn offers that
 * man's bubble. A tap on him or on his bubble ends the turn and calls onNext, and the chapter that
 * follows opens with his line. Taps at other times get a short reaction. OnAnimSectionEnd closes
 * the loop by resting the speakers and stopping the props, each with its touch handler set again.
 */
#include "episodes/episode02/E02S06C01.h"

namespace mokt {
namespace {

// registerTouches loops from Wendrik to Books, so a new id must lie between them.
enum NodeId { Wendrik, Ismold, Lights, Fronts, BackJars, Books };
// These ids are for giveTurn and endTurn; buildScene is given their number, 2.
enum BubbleId { WendrikBubble, IsmoldBubble };

constexpr const char* kSheet = "E02S06C01_sh01.plist";
// The pots and the jars stand in front of the two speakers.
constexpr int kFrontZ = 20;

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Wendrik, .voiced = "E02S06C01_wendrik", .sheet = kSheet},
    {.id = Ismold, .voiced = "E02S06C01_ismold", .sheet = kSheet},
    {.id = Lights, .file = "Episode02/Scene06/E02S06C01_lights.sam", .sheet = kSheet},
    {.id = Books,
     .file = "Episode02/Scene06/E02S06C01_books.sam",
     .sheet = kSheet,
     .loop = Loop::No},
    {.id = Fronts,
     .file = "Episode02/Scene06/E02S06C01_fronts.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No,
     .z = kFrontZ},
    {.id = BackJars,
     .file = "Episode02/Scene06/E02S06C01_backjars.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No,
     .z = kFrontZ},
};

// Ismold's first line, in chapter 1, has its own place, 75 points to the right of his later ones.
constexpr Point kIsmoldFirstAt{165, 280};
constexpr Point kIsmoldAt{90, 280};
constexpr Point kWendrikAt{350, 300};
constexpr bool kFlipped = true;

// The chapters in which each one's tap moves the story on.
bool isIsmoldsTurn(int chapter) { return chapter % 2 == 0 && chapter <= 8; }
// The turn falls in the chapter before the line: Ismold speaks in chapter 1, Wendrik is tapped
// while it is still 1, and his answer is chapter 2.
bool isWendriksTurn(int chapter) { return chapter % 2 == 1 && chapter <= 9; }

}  // namespace

bool E02S06C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E02S06C01.plhs", "Episode02/Scene06", kNodes, 2)) {
        return false;
    }
    saveNodesInOrder({Wendrik, Ismold, Lights, Fronts, BackJars, Books});
    return true;
}

void E02S06C01Layer::registerTouches() {
    for (int id = Wendrik; id <= Books; ++id) {
        node(id).unregisterTouch();
    }
    // The bubbles are cleared too, so none keeps a handler from an earlier turn; giveTurn names
    // the handler when a turn comes.
    for (const auto& bubble : touchBubbles) {
        bubble->unregisterTouch();
    }
    listen(node(Wendrik), &E02S06C01Layer::onWendrikTouched);
    listen(node(Ismold), &E02S06C01Layer::onIsmoldTouched);
    listen(node(Fronts), &E02S06C01Layer::onFrontsTouched);
    listen(node(Books), &E02S06C01Layer::onBooksTouched);
    listen(node(BackJars), &E02S06C01Layer::onBackJarsTouched);
}

// The books, the pots and the jars stay still until they are tapped.
void E02S06C01Layer::startAnimations() {
    // Only the speakers are settled first, since a line or a reaction may have been their last
    // section; the lights are never given another section here.
    for (int id : {Wendrik, Ismold}) {
        settle(node(id));
        node(id).resume();
    }
    node(Lights).resume();
}

void E02S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    // Chapter 0 has no line: it only waits for the tap that lets Ismold begin.
    case 0:
        onIsmoldTurn();
        break;
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
        showIsmoldText();
        break;
    case 2:
    case 4:
    case 6:
    case 8:
        showWendrikText();
        break;
    case 10:
        narrate(&E02S06C01Layer::onNext);
        break;
    }
}

void E02S06C01Layer::showIsmoldText() {
    AnimationNode& ismold = node(Ismold);
    // He takes no tap while he speaks, or "NT" would replace the section of his line. The end of
    // that section makes him listen again.
    ismold.unregisterTouch();
    switch (chapter()) {
    case 1:
        ismold.play("Active1", Loop::No);
        say(&E02S06C01Layer::onWendrikTurn, ArrowRightEnd, kIsmoldFirstAt, kFlipped);
        break;
    case 3:
        ismold.play("Active2", Loop::No);
        say(&E02S06C01Layer::onWendrikTurn, ArrowRightEnd, kIsmoldAt, kFlipped);
        break;
    case 5:
        ismold.play("Active3", Loop::No);
        say(&E02S06C01Layer::onWendrikTurn, ArrowRightEnd, kIsmoldAt, kFlipped);
        break;
    case 7:
        ismold.play("Active4", Loop::No);
        say(&E02S06C01Layer::onWendrikTurn, ArrowRightEnd, kIsmoldAt, kFlipped);
        break;
    case 9:
        ismold.play("Active5", Loop::No);
        // The last line gives Wendrik no turn but leads straight to the narration of chapter 10.
        say(&E02S06C01Layer::onNext, ArrowRightEnd, kIsmoldAt, kFlipped);
        break;
    }
}

void E02S06C01Layer::showWendrikText() {
    AnimationNode& wendrik = node(Wendrik);
    wendrik.unregisterTouch();
    switch (chapter()) {
    case 2:
        wendrik.play("Active1", Loop::No);
        break;
    case 4:
        wendrik.play("Active2", Loop::No);
        break;
    case 6:
        wendrik.play("Actvie3", Loop::No);  // so spelt in his animation file
        break;
    case 8:
        wendrik.play("Active4", Loop::No);
        break;
    }
    // All four of his lines share this place and hand the turn to Ismold, so only the section
    // differs above.
    say(&E02S06C01Layer::onIsmoldTurn, ArrowLeftEnd, kWendrikAt, kFlipped);
}

void E02S06C01Layer::onIsmoldTurn() {
    giveTurn(IsmoldBubble, &E02S06C01Layer::onIsmoldSmallTouched);
}

void E02S06C01Layer::onWendrikTurn() {
    giveTurn(WendrikBubble, &E02S06C01Layer::onWendrikSmallBubbleTouched);
}

// The bubble passes its tap to the figure's handler, so both ways of answering meet the same test.
void E02S06C01Layer::onIsmoldSmallTouched(AnimationNode&) { onIsmoldTouched(node(Ismold)); }

void E02S06C01Layer::onWendrikSmallBubbleTouched(AnimationNode&) {
    onWendrikTouched(node(Wendrik));
}

void E02S06C01Layer::onIsmoldTouched(AnimationNode& ismold) {
    // endTurn stands first, so it runs on each tap, whatever the chapter. Without a turn to end,
    // the tap only brings the reaction.
    if (endTurn(IsmoldBubble) && isIsmoldsTurn(chapter())) {
        onNext();
    } else {
        react(ismold, "NT");
    }
}

void E02S06C01Layer::onWendrikTouched(AnimationNode& wendrik) {
    if (endTurn(WendrikBubble) && isWendriksTurn(chapter())) {
        onNext();
    } else {
        react(wendrik, "NT");
    }
}

void E02S06C01Layer::onFrontsTouched(AnimationNode& fronts) {
    react(fronts, "Active1", "E02S06C01_PotsOnTable");
}

void E02S06C01Layer::onBooksTouched(AnimationNode& books) {
    // For the books "Idle1" is the answer to a tap, not a resting loop.
    react(books, "Idle1", "E02S06C01_Book");
}

void E02S06C01Layer::onBackJarsTouched(AnimationNode& jars) {
    react(jars, "Active1", "E02S06C01_Vases");
}

void E02S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Wendrik:
        // "Idle1" is skipped because it is the resting section itself; the end of a line or of
        // "NT" leads back to rest.
        if (section != "Idle1") {
            rest(node(Wendrik), &E02S06C01Layer::onWendrikTouched);
        }
        break;
    case Ismold:
        if (section != "Idle1") {
            rest(node(Ismold), &E02S06C01Layer::onIsmoldTouched);
        }
        break;
    // The props rest on their last frame until the next tap.
    case Fronts:
        // No section is tested for the props, as each one plays a single section in this scene.
        node(Fronts).pause();
        listen(node(Fronts), &E02S06C01Layer::onFrontsTouched);
        break;
    case BackJars:
        node(BackJars).pause();
        listen(node(BackJars), &E02S06C01Layer::onBackJarsTouched);
        break;
    case Books:
        node(Books).pause();
        listen(node(Books), &E02S06C01Layer::onBooksTouched);
        break;
    }
}

}  // namespace mokt
