/*
 * Leads four children through seven lines by the camp, in chapters 1 to 7, after a chapter 0 that
 * only gives Sorn his turn. The speakers are Sorn, Hesk, Telo, Hesk, Sorn, Ludra and Hesk. After a
 * line say calls the next child's turn method, and the tap that ends the turn opens the chapter
 * with that child's line; the last line leads to zoomOut. Hesk has two resting poses, "Idle1" and
 * "Idle2", so his touches and section ends depend on which one he is in. The bird, the jar and the
 * tent are left to ClosingCampLayer.
 */
#include "episodes/episode02/E02S09C01.h"

#include "platform/render/SpriteFrame.h"

namespace mokt {
namespace {

enum NodeId { Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent };
// Not in step with NodeId: Sorn is node 5 but bubble 2. giveTurn and endTurn take these ids,
// node() takes the others.
enum BubbleId { TeloBubble, HeskBubble, SornBubble, LudraBubble };

constexpr const char* kPeople = "E02S09C01_01_sh01.plist";
// Telo is made second, so without a z of his own the figures made later would be drawn over him.
constexpr int kTeloZ = 5;

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E02S09C01_hesk", .sheet = kPeople},
    {.id = Telo, .voiced = "E02S09C01_telo", .sheet = kPeople, .z = kTeloZ},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E02S09C01_ludra", .sheet = kPeople},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E02S09C01_sorn", .sheet = kPeople},
    campTentRow(Tent),
};

// The bird's rest after its first startle loops in this camp.
constexpr ClosingCampLayer::Cast kCast{.children = {Telo, Hesk, Ludra, Sorn},
                                       .bird = Bird,
                                       .jar = Jar,
                                       .tent = Tent,
                                       .birdRest = Loop::Yes};

constexpr Point kSornAt{350, 190};
constexpr Point kHeskAt{330, 253};
constexpr Point kTeloAt{200, 180};
constexpr Point kLudraAt{130, 190};
constexpr bool kFlipped = true;
constexpr bool kUnflipped = false;

}  // namespace

bool E02S09C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer()) {
        return false;
    }
    // The bird, the jar and the tent are the opening camp's, in its prop sheet.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kCampPropSheet);
    // The prop sheet has to be in the cache by now, because the rows of the bird, the jar and the
    // tent use its frames. The 4 is the number of ids in BubbleId.
    if (!buildClosingCamp("Episode02/Scene09", kNodes, 4, kCast)) {
        return false;
    }
    // The arrows ride along with the children.
    for (const auto& bubble : touchBubbles) {
        rideAlong(*bubble);
    }
    return true;
}

void E02S09C01Layer::registerTouches() {
    listen(node(Telo), &E02S09C01Layer::onTeloTouched);
    listen(node(Hesk), &E02S09C01Layer::onHeskTouched);
    listen(node(Ludra), &E02S09C01Layer::onLudraTouched);
    listen(node(Sorn), &E02S09C01Layer::onSornTouched);
    listenToProps();
}

void E02S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    // A line's chapter number is one more than that of the turn before it: Hesk is given his turn
    // in chapter 1 and speaks in chapter 2.
    switch (chapter()) {
    case 0:
        onSornTurn();
        break;
    case 1:
    case 5:
        showSornText();
        break;
    case 2:
    case 4:
    case 7:
        showHeskText();
        break;
    case 3:
        showTeloText();
        break;
    case 6:
        showLudraText();
        break;
    }
}

void E02S09C01Layer::showSornText() {
    AnimationNode& hesk = node(Hesk);
    // "NT1" is his reaction in the "Idle1" pose, so it counts as facing away too. In "Idle2" or
    // "NT2" he is turned already and is not started again.
    if (hesk.currentSection() == "Idle1" || hesk.currentSection() == "NT1") {
        hesk.play("Idle2", Loop::Yes);  // he turns to Sorn
    }
    AnimationNode& sorn = node(Sorn);
    sorn.unregisterTouch();
    // Sorn speaks twice: chapter 1 hands over to Hesk, chapter 5 to Ludra.
    if (chapter() == 1) {
        sorn.play("Active1", Loop::No);
        say(&E02S09C01Layer::onHeskTurn, ArrowLeftThird, kSornAt, kUnflipped);
    } else {
        sorn.play("Active2", Loop::No);
        say(&E02S09C01Layer::onLudraTurn, ArrowLeftThird, kSornAt, kUnflipped);
    }
}

// His "Active3" is not played in this camp.
void E02S09C01Layer::showHeskText() {
    AnimationNode& hesk = node(Hesk);
    // No tap may break into his line. OnAnimSectionEnd does not restore his touch after a line, as
    // it does for the other children.
    hesk.unregisterTouch();
    switch (chapter()) {
    case 2:
        hesk.play("Active1", Loop::No);
        say(&E02S09C01Layer::onTeloTurn, ArrowLeftEnd, kHeskAt, kUnflipped);
        break;
    case 4:
        hesk.play("Active2", Loop::No);
        say(&E02S09C01Layer::onSornTurn, ArrowLeftEnd, kHeskAt, kUnflipped);
        break;
    case 7:
        hesk.play("Active4", Loop::No);
        // The conversation ends here, so no child gets a turn.
        say(&E02S09C01Layer::zoomOut, ArrowLeftEnd, kHeskAt, kUnflipped);
        break;
    }
}

void E02S09C01Layer::heskFacesTheOthers() {
    AnimationNode& hesk = node(Hesk);
    // Undoes the turn made in showSornText. "NT2" is included because it is his reaction in the
    // "Idle2" pose.
    if (hesk.currentSection() == "Idle2" || hesk.currentSection() == "NT2") {
        hesk.play("Idle1", Loop::Yes);
    }
}

void E02S09C01Layer::showTeloText() {
    heskFacesTheOthers();
    node(Telo).unregisterTouch();
    node(Telo).play("Active1", Loop::No);
    say(&E02S09C01Layer::onHeskTurn, ArrowLeftEnd, kTeloAt, kFlipped);
}

void E02S09C01Layer::showLudraText() {
    // Hesk may still be turned to Sorn from chapter 5, the line before this one.
    heskFacesTheOthers();
    node(Ludra).unregisterTouch();
    node(Ludra).play("Active1", Loop::No);
    say(&E02S09C01Layer::onHeskTurn, ArrowLeftEnd, kLudraAt, kFlipped);
}

void E02S09C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E02S09C01Layer::onSornSmallBubbleTouched);
}

void E02S09C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E02S09C01Layer::onHeskSmallBubbleTouched);
}

void E02S09C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E02S09C01Layer::onTeloSmallBubbleTouched);
}

void E02S09C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E02S09C01Layer::onLudraSmallBubbleTouched);
}

// The arrow's tap goes through the child's own handler, so either one can end the turn.
void E02S09C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E02S09C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E02S09C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E02S09C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E02S09C01Layer::onTeloTouched(AnimationNode& telo) {
    if (endTurn(TeloBubble) && (chapter() == 2 || chapter() == 6)) {
        onNext();
    } else {
        react(telo, "NT1");
    }
}

void E02S09C01Layer::onHeskTouched(AnimationNode& hesk) {
    // He needs no chapter test: his turns, in chapters 1, 3 and 6, each come right before a line
    // of his.
    if (endTurn(HeskBubble)) {
        onNext();
    } else if (hesk.currentSection() == "Idle1") {
        // The reaction has to fit the pose he rests in. In any other section, such as a line, the
        // tap does nothing.
        react(hesk, "NT1");
    } else if (hesk.currentSection() == "Idle2") {
        react(hesk, "NT2");
    }
}

void E02S09C01Layer::onLudraTouched(AnimationNode& ludra) {
    nextOrReact(ludra, LudraBubble, "NT1");
}

void E02S09C01Layer::onSornTouched(AnimationNode& sorn) { nextOrReact(sorn, SornBubble, "NT1"); }

void E02S09C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // "NT2" is left out because only Hesk has it, and it must end in another pose than the rest.
    const bool lineOrNT = oneOf(section, {"Active1", "Active2", "Active3", "Active4", "NT1"});
    switch (id) {
    case Telo:
        if (lineOrNT) {
            rest(node(Telo), &E02S09C01Layer::onTeloTouched);
        }
        break;
    case Hesk:
        if (section == "NT1") {
            rest(node(Hesk), &E02S09C01Layer::onHeskTouched);
        } else if (section == "NT2") {
            // Back to "Idle2", or a tap would turn him away from Sorn in the middle of Sorn's
            // line.
            rest(node(Hesk), &E02S09C01Layer::onHeskTouched, "Idle2");
        } else if (lineOrNT) {
            node(Hesk).play("Idle1", Loop::Yes);  // listening again with the next turn
        }
        break;
    case Ludra:
        if (lineOrNT) {
            rest(node(Ludra), &E02S09C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (lineOrNT) {
            rest(node(Sorn), &E02S09C01Layer::onSornTouched);
        }
        break;
    default:
        // The props are not children of the conversation; the base class ends their sections.
        propSectionEnded(id, section);
        break;
    }
}

void E02S09C01Layer::leaveScene() {
    // The counterpart of the load in setUpLayer: this scene added the prop sheet itself, so it
    // takes the frames out before the base class leaves.
    SpriteFrameCache::shared().removeSpriteFramesFromFile(kCampPropSheet);
    ClosingCampLayer::leaveScene();
}

void E02S09C01::onValueChanged(Color4B) {}

}  // namespace mokt
