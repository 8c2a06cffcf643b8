#include "episodes/episode07/E07S01C01.h"

#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/level/ParallaxNode.h"

namespace mokt {
namespace {

using namespace camp;

// The camp's second child is Quen in this episode.
constexpr NodeId Quen = Hesk;

enum BubbleId { TeloBubble, QuenBubble, LudraBubble };

constexpr const char* kFolder = "Episode07/Scene01";
constexpr const char* kPeople = "E07S01C01_sh01.plist";
// Every line's bubble stands here unless its text places it.
constexpr Point kLinePoint{322, 253};
// Where the drop ends, and how far the layer sinks while the zoom brings it in.
constexpr float kLandedLayerY = kCampLayerYFullDrop;
constexpr float kZoomSink = 432;
// The children answering Quen together; other languages than Arabic add their code.
constexpr const char* kKids = "E07S01C01_kids";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E07S01C01_quen", .sheet = kPeople},
    {.id = Telo, .voiced = "E07S01C01_telo", .sheet = kPeople},
    kBird,
    {.id = Ludra, .voiced = "E07S01C01_ludra", .sheet = kPeople},
    kJar,
    {.id = Sorn, .voiced = "E07S01C01_sorn", .sheet = kPeople},
    kSun,
    kSunRay,
    kTent,
    kLeftTree,
    kRightTree,
};

}  // namespace

bool E07S01C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() || !buildCamp(kFolder, kNodes, 3)) {
        return false;
    }
    saveCampNodes();
    // Spelt so in the log since the first version.
    log("writeablePAth is %s", FileUtils::shared().writablePath().c_str());
    return true;
}

void E07S01C01Layer::registerTouches() {
    listen(node(Telo), &E07S01C01Layer::onTeloTouched);
    listen(node(Quen), &E07S01C01Layer::onQuenTouched);
    listen(node(Ludra), &E07S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E07S01C01Layer::onSornTouched);
    listen(node(Jar), &E07S01C01Layer::onJaraTouched);
    listen(node(Bird), &E07S01C01Layer::onBirdTouched);
}

// The whole camp at rest; only the tent keeps what it is doing. The palms stand at their
// table places, whatever the drop's set-up made of them.
void E07S01C01Layer::initAnimations() {
    parallax_->setPosition(0, 0);
    setPosition(0, 0);
    setScale(1);
    for (int id : {Quen, Telo, Ludra, Sorn}) {
        node(id).setPosition(origin());
        settle(node(id));
        node(id).pause();
    }
    node(Bird).setPosition(origin());
    node(Bird).play("Idle0", Loop::Yes);
    node(Bird).pause();
    node(Jar).play("Idle1", Loop::No);
    node(Jar).pause();
    restSunAndPalms();
    setPosition(0, 0);
}

// The jar, the tent and the sun's ray stay still.
void E07S01C01Layer::startAnimations() {
    wake({Telo, Quen, Ludra, Sorn});
    for (int id : {Sun, Bird, LeftTree, RightTree}) {
        node(id).resume();
    }
}

void E07S01C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        frameSky();
        break;
    default:
        // Every chapter after the drop shows the camp as the drop left it, also when the
        // story comes back to it or resumes there.
        initDown();
        break;
    }
}

void E07S01C01Layer::initDown() { frameCamp(kLandedLayerY); }

void E07S01C01Layer::moveDown() {
    dropIntoCamp(Callback<>(this, &E07S01C01Layer::onZoomEnded), kZoomSink);
}

void E07S01C01Layer::onZoomEnded() {
    registerTouches();
    onQuenTurn();
}

void E07S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        moveDown();
        break;
    case 1:
    case 2:
    case 4:
    case 6:
    case 8:
        showQuenText();
        break;
    case 3:
    case 5:
        showTeloText();
        break;
    case 7:
        showLudraText();
        break;
    }
}

void E07S01C01Layer::showQuenText() {
    AnimationNode& quen = node(Quen);
    quen.unregisterTouch();
    switch (chapter()) {
    case 1:
        quen.play("Active1", Loop::No);
        say(&E07S01C01Layer::playKidsSound, ArrowLeftEnd, kLinePoint);
        break;
    case 2:
        quen.play("Active2", Loop::No);
        say(&E07S01C01Layer::onTeloTurn, ArrowLeftEnd, kLinePoint);
        break;
    case 4:
        quen.play("Active3", Loop::No);
        say(&E07S01C01Layer::onTeloTurn, ArrowLeftEnd, kLinePoint);
        break;
    case 6:
        quen.play("Active4", Loop::No);
        say(&E07S01C01Layer::onLudraTurn, ArrowLeftEnd, kLinePoint);
        break;
    case 8:
        quen.play("Active5", Loop::No);
        say(&E07S01C01Layer::onNext, ArrowLeftEnd, kLinePoint);
        break;
    }
}

void E07S01C01Layer::showTeloText() {
    AnimationNode& telo = node(Telo);
    telo.unregisterTouch();
    switch (chapter()) {
    case 3:
        telo.play("Active1", Loop::No);
        say(&E07S01C01Layer::onQuenTurn, ArrowLeftEnd, kLinePoint);
        break;
    case 5:
        telo.play("Active2", Loop::No);
        say(&E07S01C01Layer::onQuenTurn, ArrowLeftEnd, kLinePoint);
        break;
    }
}

void E07S01C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    if (chapter() == 7) {
        node(Ludra).play("Active2", Loop::No);
        say(&E07S01C01Layer::onQuenTurn, ArrowLeftEnd, kLinePoint);
    }
}

// The others answer Quen together, heard without a bubble.
void E07S01C01Layer::playKidsSound() {
    for (int id : {Sorn, Ludra, Telo}) {
        node(id).unregisterTouch();
    }
    node(Sorn).play("Active1", Loop::No);
    node(Ludra).play("Active1", Loop::No);
    node(Telo).play("Active3", Loop::No);
    playChorus(kKids, Callback<>(this, &E07S01C01Layer::onQuenTurn));
}

void E07S01C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E07S01C01Layer::onTeloSmallBubbleTouched);
}

void E07S01C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E07S01C01Layer::onQuenSmallBubbleTouched);
}

void E07S01C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E07S01C01Layer::onLudraSmallBubbleTouched);
}

void E07S01C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E07S01C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E07S01C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E07S01C01Layer::onTeloTouched(AnimationNode& telo) { nextOrReact(telo, TeloBubble, "NT1"); }

void E07S01C01Layer::onQuenTouched(AnimationNode& quen) { nextOrReact(quen, QuenBubble, "NT1"); }

void E07S01C01Layer::onLudraTouched(AnimationNode& ludra) {
    nextOrReact(ludra, LudraBubble, "NT1");
}

// Sorn never has the turn.
void E07S01C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E07S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (oneOf(section, {"Active1", "Active2", "Active3", "NT1"})) {
            rest(node(Telo), &E07S01C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        if (oneOf(section, {"Active1", "Active2", "Active3", "Active4", "Active5", "NT1"})) {
            rest(node(Quen), &E07S01C01Layer::onQuenTouched);
        }
        break;
    case Bird:
        onBirdSectionEnd(section);
        break;
    case Ludra:
        if (oneOf(section, {"NT1", "Active1", "Active2"})) {
            rest(node(Ludra), &E07S01C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        onJarSectionEnd(section);
        break;
    case Sorn:
        if (oneOf(section, {"NT1", "Active1"})) {
            rest(node(Sorn), &E07S01C01Layer::onSornTouched);
        }
        break;
    }
}

}  // namespace mokt
