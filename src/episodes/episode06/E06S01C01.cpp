/*
 * Opens the episode with a drop from the sky into the camp, then lets the four children talk in
 * turn. The end of the drop gives Quen his turn; from there startChapter picks a show method, the
 * end of its text or chorus gives the next child the turn or calls onNext, and a tap on the child
 * whose turn it is moves the story on. OnAnimSectionEnd brings each child back to rest with his
 * tap handler, and passes the ends of the bird and the jar to their own methods.
 */
#include "episodes/episode06/E06S01C01.h"

#include "platform/level/ParallaxNode.h"

namespace mokt {
namespace {

using namespace camp;

// The camp's second child is Quen in this episode.
constexpr NodeId Quen = Hesk;

// The 4 passed to buildCamp equals the number of these ids.
enum BubbleId { TeloBubble, QuenBubble, SornBubble, LudraBubble };

constexpr const char* kFolder = "Episode06/Scene01";
constexpr const char* kPeople = "E06S01C01_sh01.plist";
// Every line's bubble stands here unless its text places it.
constexpr Point kLinePoint{322, 253};
// Where the drop ends, and how far the layer sinks while the zoom brings it in.
constexpr float kLandedLayerY = kCampLayerYFullDrop;
constexpr float kZoomSink = 432;
// The voice of Sorn and Ludra together; other languages than Arabic add their code.
constexpr const char* kDuet = "E06S01C01_sornandludra";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E06S01C01_quen", .sheet = kPeople},
    {.id = Telo, .voiced = "E06S01C01_telo", .sheet = kPeople},
    kBird,
    {.id = Ludra, .voiced = "E06S01C01_ludra", .sheet = kPeople},
    kJar,
    {.id = Sorn, .voiced = "E06S01C01_sorn", .sheet = kPeople},
    kSun,
    kSunRay,
    kTent,
    kLeftTree,
    kRightTree,
};

}  // namespace

bool E06S01C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() || !buildCamp(kFolder, kNodes, 4)) {
        return false;
    }
    // Reached only when buildCamp has succeeded, so the camp's nodes exist by now.
    saveCampNodes();
    return true;
}

// Also called by onZoomEnded, so it has to bear being run more than once on the same nodes.
void E06S01C01Layer::registerTouches() {
    listen(node(Telo), &E06S01C01Layer::onTeloTouched);
    listen(node(Quen), &E06S01C01Layer::onQuenTouched);
    listen(node(Ludra), &E06S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E06S01C01Layer::onSornTouched);
    listen(node(Jar), &E06S01C01Layer::onJaraTouched);
    listen(node(Bird), &E06S01C01Layer::onBirdTouched);
}

// The bird, the jar and the tent keep whatever they are doing.
void E06S01C01Layer::initAnimations() {
    parallax_->setPosition(0, 0);
    for (int id : {Quen, Telo, Ludra, Sorn}) {
        node(id).setPosition(origin());
        settle(node(id));
        // The pause comes last so that it holds whatever section settle has left the child in.
        node(id).pause();
    }
    restSunAndPalms();
    setPosition(0, 0);
}

void E06S01C01Layer::startAnimations() { wakeCamp(); }

void E06S01C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        frameSky();
        break;
    default:
        // Every chapter after the drop shows the camp as the drop left it, also when the
        // story comes back to it or resumes there.
        frameCamp(kLandedLayerY);
        break;
    }
}

void E06S01C01Layer::moveDown() {
    dropIntoCamp(Callback<>(this, &E06S01C01Layer::onZoomEnded), kZoomSink);
}

// Chapter 0 has no line. This turn is its way on: the tap on Quen that ends it leads to chapter 1.
void E06S01C01Layer::onZoomEnded() {
    onQuenTurn();
    registerTouches();
}

void E06S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        moveDown();
        break;
    case 1:
    case 3:
    case 6:
    case 8:
    case 9:
        showQuenText();
        break;
    case 2:
        showLudraandSornText();
        break;
    case 4:
        showLudraText();
        break;
    case 5:
        showSornText();
        break;
    case 7:
        showTeloText();
        break;
    }
}

void E06S01C01Layer::showQuenText() {
    AnimationNode& quen = node(Quen);
    switch (chapter()) {
    case 1:
        quen.play("Active1", Loop::No);
        // Chapter 2 belongs to two voices at once and has no single speaker to tap, so the story
        // goes on without a turn.
        say(&E06S01C01Layer::onNext, ArrowLeftEnd, kLinePoint);
        break;
    case 3:
        say(&E06S01C01Layer::onLudraTurn, ArrowLeftEnd, kLinePoint);
        quen.play("Active2", Loop::No);
        break;
    case 6:
        say(&E06S01C01Layer::onTeloTurn, ArrowLeftEnd, kLinePoint);
        quen.play("Active3", Loop::No);
        break;
    case 8:
        // Quen speaks in chapter 9 as well, so his two lines follow each other without a tap.
        say(&E06S01C01Layer::onNext, ArrowLeftEnd, kLinePoint);
        quen.play("Active4", Loop::No);
        break;
    case 9:
        say(&E06S01C01Layer::onNext, ArrowLeftEnd, kLinePoint);
        quen.play("Active5", Loop::No);
        break;
    }
    quen.unregisterTouch();
}

void E06S01C01Layer::showLudraandSornText() {
    if (chapter() == 2) {
        // Both lose their touch before either section starts, so a tap on one can't break up the
        // duet.
        node(Sorn).unregisterTouch();
        node(Ludra).unregisterTouch();
        node(Sorn).play("Active1", Loop::No);
        node(Ludra).play("Active1", Loop::No);
        // One recording serves both children, and Quen's turn hangs on this callback, not on the
        // end of either "Active1".
        playChorus(kDuet, Callback<>(this, &E06S01C01Layer::onQuenTurn));
    }
}

void E06S01C01Layer::showLudraText() {
    if (chapter() == 4) {
        node(Ludra).play("Active2", Loop::No);
        say(&E06S01C01Layer::onSornTurn, ArrowLeftEnd, kLinePoint);
    }
    node(Ludra).unregisterTouch();
}

void E06S01C01Layer::showSornText() {
    if (chapter() == 5) {
        node(Sorn).play("Active2", Loop::No);
        // Quen reacts while Sorn speaks. "NT2" ends in "Idle2", not "Idle1", which is why
        // onQuenTouched knows two resting sections.
        node(Quen).play("NT2", Loop::No);
        say(&E06S01C01Layer::onQuenTurn, ArrowLeftEnd, kLinePoint);
    }
    node(Sorn).unregisterTouch();
}

void E06S01C01Layer::showTeloText() {
    if (chapter() == 7) {
        // Spelt so in the file.
        node(Telo).play("ACtive1", Loop::No);
        // "NT1" takes Quen back to the usual rest, unlike the "NT2" of chapter 5.
        node(Quen).play("NT1", Loop::No);
        say(&E06S01C01Layer::onQuenTurn, ArrowLeftEnd, kLinePoint);
    }
    node(Telo).unregisterTouch();
}

void E06S01C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E06S01C01Layer::onTeloSmallBubbleTouched);
}

void E06S01C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E06S01C01Layer::onQuenSmallBubbleTouched);
}

void E06S01C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E06S01C01Layer::onSornSmallBubbleTouched);
}

void E06S01C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E06S01C01Layer::onLudraSmallBubbleTouched);
}

void E06S01C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E06S01C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E06S01C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E06S01C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E06S01C01Layer::onTeloTouched(AnimationNode& telo) {
    // endTurn is asked first, so a tap in Telo's turn moves the story on whatever section he is
    // in. Out of turn he reacts only from "Idle1"; a tap during "ACtive1" does nothing.
    if (endTurn(TeloBubble)) {
        onNext();
    } else if (telo.currentSection() == "Idle1") {
        react(telo, "NT");
    }
}

void E06S01C01Layer::onQuenTouched(AnimationNode& quen) {
    if (endTurn(QuenBubble)) {
        onNext();
    } else if (quen.currentSection() == "Idle1") {
        // The reaction keeps to the pose: from "Idle1" he plays "NT1" and returns there, from
        // "Idle2" he plays "NT2" and ends in "Idle2" again.
        react(quen, "NT1");
    } else if (quen.currentSection() == "Idle2") {
        react(quen, "NT2");
    }
}

void E06S01C01Layer::onSornTouched(AnimationNode& sorn) { nextOrReact(sorn, SornBubble, "NT2"); }

void E06S01C01Layer::onLudraTouched(AnimationNode& ludra) {
    nextOrReact(ludra, LudraBubble, "NT1");
}

void E06S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        // Comparing with "Idle1" alone covers "NT" and the oddly spelt "ACtive1" without naming
        // them.
        if (section != "Idle1") {
            rest(node(Telo), &E06S01C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        // Quen's sections are named one by one because he has two rests, and the end of "Idle2"
        // must not send him to the other. A new line of his has to be added here, or he would not
        // come back to rest after it.
        if (oneOf(section, {"NT1", "Active1", "Active2", "Active3", "Active4", "Active5"})) {
            rest(node(Quen), &E06S01C01Layer::onQuenTouched);
        } else if (section == "NT2") {
            rest(node(Quen), &E06S01C01Layer::onQuenTouched, "Idle2");
        }
        break;
    case Bird:
        onBirdSectionEnd(section);
        break;
    case Ludra:
        if (section != "Idle1") {
            rest(node(Ludra), &E06S01C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        onJarSectionEnd(section);
        break;
    case Sorn:
        if (section != "Idle1") {
            rest(node(Sorn), &E06S01C01Layer::onSornTouched);
        }
        break;
    }
}

}  // namespace mokt
