#include "episodes/episode05/E05S14C01.h"

namespace mokt {
namespace {

enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum BubbleId { LudraBubble, QuenBubble };

constexpr const char* kChildren = "E05S14C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Telo, .file = "Episode05/Scene14/E05S14C01_telo.sam", .sheet = kChildren},
    {.id = Quen, .voiced = "E05S14C01_quen", .sheet = kChildren},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E05S14C01_ludra", .sheet = kChildren},
    campJarRow(Jar),
    {.id = Sorn, .file = "Episode05/Scene14/E05S14C01_sorn.sam", .sheet = kChildren},
    campTentRow(Tent),
};

// Startled once, the bird keeps watch, looping, until it is tapped again.
constexpr ClosingCampLayer::Cast kCast{.children = {Telo, Quen, Ludra, Sorn},
                                       .bird = Bird,
                                       .jar = Jar,
                                       .tent = Tent,
                                       .birdRest = Loop::Yes};

// Where a line without a bubble place of its own is shown.
constexpr Point kLineAt{335, 253};

}  // namespace

// The fade stays clear: the episode ends without a closing move.
bool E05S14C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildClosingCamp("Episode05/Scene14", kNodes, 2, kCast);
}

void E05S14C01Layer::registerTouches() {
    listen(node(Telo), &E05S14C01Layer::onTeloTouched);
    listen(node(Quen), &E05S14C01Layer::onQuenTouched);
    listen(node(Ludra), &E05S14C01Layer::onLudraTouched);
    listen(node(Sorn), &E05S14C01Layer::onSornTouched);
    listenToProps();
}

// Only the children are set, and only those that show another section; the bird, the jar and
// the tent go on from where they are.
void E05S14C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    settlePaused({Quen, Telo, Ludra, Sorn});
}

void E05S14C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onQuenTurn();
        break;
    case 1:
    case 3:
        showQuenText();
        break;
    case 2:
        showLudraText();
        break;
    }
}

void E05S14C01Layer::showQuenText() {
    switch (chapter()) {
    case 1:
        say(&E05S14C01Layer::onLudraTurn, 0, kLineAt);
        node(Quen).play("Active1", Loop::No);
        break;
    case 3:
        say(&E05S14C01Layer::onNext, 0, kLineAt);  // past the episode's last chapter
        node(Quen).play("Active2", Loop::No);
        break;
    }
    node(Quen).unregisterTouch();
}

void E05S14C01Layer::showLudraText() {
    if (chapter() == 2) {
        say(&E05S14C01Layer::onQuenTurn, 0, kLineAt);
        node(Ludra).play("Active1", Loop::No);
    }
    node(Ludra).unregisterTouch();
}

void E05S14C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E05S14C01Layer::onQuenSmallBubbleTouched);
}

void E05S14C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E05S14C01Layer::onLudraSmallBubbleTouched);
}

void E05S14C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E05S14C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E05S14C01Layer::onQuenTouched(AnimationNode& quen) { onSpeakerTouched(quen, QuenBubble); }

void E05S14C01Layer::onLudraTouched(AnimationNode& ludra) { onSpeakerTouched(ludra, LudraBubble); }

void E05S14C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT1");
}

// Telo and Sorn have no turn; a tap on them leaves the speaker's arrow as it is.
void E05S14C01Layer::onTeloTouched(AnimationNode& telo) { react(telo, "NT1"); }

void E05S14C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E05S14C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (section == "NT1") {
            rest(node(Telo), &E05S14C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        if (section == "Active1" || section == "Active2" || section == "NT1") {
            rest(node(Quen), &E05S14C01Layer::onQuenTouched);
        }
        break;
    case Ludra:
        if (section == "Active1" || section == "NT1") {
            rest(node(Ludra), &E05S14C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (section == "NT1") {
            rest(node(Sorn), &E05S14C01Layer::onSornTouched);
        }
        break;
    default:
        propSectionEnded(id, section);
        break;
    }
}

}  // namespace mokt
