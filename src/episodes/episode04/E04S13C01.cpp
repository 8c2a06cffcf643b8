#include "episodes/episode04/E04S13C01.h"

#include "story/position/EpisodeManager.h"

namespace mokt {
namespace {

enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum BubbleId { TeloBubble, QuenBubble, LudraBubble, SornBubble };

constexpr const char* kChildren = "E04S13C01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E04S13C01_quen", .sheet = kChildren},
    {.id = Telo, .voiced = "E04S13C01_telo", .sheet = kChildren},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E04S13C01_ludra", .sheet = kChildren},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E04S13C01_sorn", .sheet = kChildren},
    campTentRow(Tent),
};

constexpr int kTintZ = 10;
// The camera draws back for 5 s; the fade starts 2 s in and lasts 3 s.
constexpr ClosingCampLayer::ClosingMove kClosingMove{
    .seconds = 5, .scale = 0.668f, .rise = {0, 40}, .fadeWait = 2, .fadeSeconds = 3};

// Where the bubbles of the children on the left and of Quen stand.
constexpr Point kLeftAt{119, 215};
constexpr Point kQuenAt{335, 253};

// The chapter in which a tap on each child moves the story on.
constexpr int kSornsTurn = 0;
constexpr int kTelosTurn = 2;
constexpr int kLudrasTurn = 4;
bool quensTurn(int chapter) { return chapter == 1 || chapter == 3 || chapter == 5 || chapter == 6; }

}  // namespace

E04S13C01Layer::E04S13C01Layer()
    : bird_([this](AnimationNode& bird) { listen(bird, &E04S13C01Layer::onBirdTouched); }) {}

bool E04S13C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S11C01.plhs", "Episode04/Scene13", kNodes, 4)) {
        return false;
    }
    saveNodesInOrder({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent});
    return setUpClosingCamp({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}, kTintZ);
}

void E04S13C01Layer::registerTouches() {
    listen(node(Telo), &E04S13C01Layer::onTeloTouched);
    listen(node(Quen), &E04S13C01Layer::onQuenTouched);
    listen(node(Ludra), &E04S13C01Layer::onLudraTouched);
    listen(node(Sorn), &E04S13C01Layer::onSornTouched);
    listen(node(Jar), &E04S13C01Layer::onJaraTouched);
    listen(node(Bird), &E04S13C01Layer::onBirdTouched);
}

// Every chapter starts from the same picture; the fronds stay where they are.
void E04S13C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    for (int id : {Quen, Telo, Ludra, Sorn}) {
        node(id).play("Idle1", Loop::Yes);
    }
    node(Bird).play("Idle0", Loop::Yes);
    node(Jar).play("Idle1", Loop::No);
    node(Tent).play("idle1", Loop::Yes);
    for (int id : {Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}) {
        node(id).pause();
    }
    clearFade();
}

void E04S13C01Layer::startAnimations() {
    for (int id : {Telo, Quen, Ludra, Sorn}) {
        if (node(id).currentSection() == "Idle1") {
            node(id).resume();
        } else {
            node(id).play("Idle1", Loop::Yes);
        }
    }
    // The jar stays still until it is tapped.
    node(Tent).resume();
    node(Bird).resume();
}

void E04S13C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onSornTurn();
        break;
    case 1:
        showSornText();
        break;
    case 2:
    case 4:
    case 6:
    case 7:
        showQuenText();
        break;
    case 3:
        showTeloText();
        break;
    case 5:
        showLudraText();
        break;
    }
}

void E04S13C01Layer::showSornText() {
    node(Sorn).unregisterTouch();
    say(&E04S13C01Layer::onQuenTurn, ArrowRightEnd, kLeftAt);
    node(Quen).play("Idle2", Loop::No);  // he turns to her
    node(Sorn).play("Active1", Loop::No);
}

void E04S13C01Layer::showQuenText() {
    AnimationNode& quen = node(Quen);
    quen.unregisterTouch();
    switch (chapter()) {
    case 2:
        quen.play("Active1", Loop::No);
        say(&E04S13C01Layer::onTeloTurn, ArrowLeftEnd, kQuenAt);
        break;
    case 4:
        quen.play("Active2", Loop::No);
        say(&E04S13C01Layer::onLudraTurn, ArrowLeftEnd, kQuenAt);
        break;
    case 6:
        quen.play("Active3", Loop::No);
        say(&E04S13C01Layer::onNext, ArrowLeftEnd, kQuenAt);
        break;
    case 7:
        quen.play("Active5", Loop::No);
        say(&E04S13C01Layer::zoomOut, ArrowLeftEnd, kQuenAt);
        break;
    }
}

void E04S13C01Layer::showTeloText() {
    node(Telo).unregisterTouch();
    say(&E04S13C01Layer::onQuenTurn, ArrowRightEnd, kLeftAt);
    node(Telo).play("Active1", Loop::No);
}

void E04S13C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    say(&E04S13C01Layer::onQuenTurn, ArrowRightEnd, kLeftAt);
    node(Ludra).play("Active1", Loop::No);
}

void E04S13C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E04S13C01Layer::onTeloSmallBubbleTouched);
}

void E04S13C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E04S13C01Layer::onQuenSmallBubbleTouched);
}

void E04S13C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E04S13C01Layer::onLudraSmallBubbleTouched);
}

void E04S13C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E04S13C01Layer::onSornSmallBubbleTouched);
}

void E04S13C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E04S13C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E04S13C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E04S13C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E04S13C01Layer::onTeloTouched(AnimationNode& telo) {
    if (endTurn(TeloBubble) && chapter() == kTelosTurn) {
        onNext();
    } else {
        react(telo, "NT1");
    }
}

void E04S13C01Layer::onQuenTouched(AnimationNode& quen) {
    if (endTurn(QuenBubble) && quensTurn(chapter())) {
        onNext();
    } else if (quen.currentSection() == "Idle1") {
        react(quen, "NT1");
    } else if (quen.currentSection() == "Idle2") {
        react(quen, "NT2");
    }
}

void E04S13C01Layer::onLudraTouched(AnimationNode& ludra) {
    if (endTurn(LudraBubble) && chapter() == kLudrasTurn) {
        onNext();
    } else {
        react(ludra, "NT1");
    }
}

void E04S13C01Layer::onSornTouched(AnimationNode& sorn) {
    if (endTurn(SornBubble) && chapter() == kSornsTurn) {
        onNext();
    } else {
        react(sorn, "NT1");
    }
}

void E04S13C01Layer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", "E01S01C01_pot"); }

void E04S13C01Layer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

void E04S13C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    const bool spoke = section == "Active1" || section == "NT1";
    switch (id) {
    case Telo:
        if (spoke) {
            rest(node(Telo), &E04S13C01Layer::onTeloTouched);
        }
        break;
    case Ludra:
        if (spoke) {
            rest(node(Ludra), &E04S13C01Layer::onLudraTouched);
        }
        break;
    case Sorn:
        if (spoke) {
            rest(node(Sorn), &E04S13C01Layer::onSornTouched);
        }
        break;
    case Quen:
        if (section == "Active3") {
            node(Quen).play("Active4", Loop::Yes);  // its first pass ends in "Idle1" below
        } else if (section == "Active1" || section == "NT2") {
            rest(node(Quen), &E04S13C01Layer::onQuenTouched, "Idle2");
        } else if (section == "Active2" || section == "Active4" || section == "Active5" ||
                   section == "NT1") {
            rest(node(Quen), &E04S13C01Layer::onQuenTouched);
        }
        break;
    case Jar:
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E04S13C01Layer::onJaraTouched);
        }
        break;
    case Bird:
        bird_.onSectionEnd(node(Bird), section, *this);
        break;
    }
}

void E04S13C01Layer::zoomOut() {
    closeCamp(kClosingMove, Callback<>(this, &E04S13C01Layer::afterZoomOut));
}

void E04S13C01Layer::afterZoomOut() { SceneManager::sharedManager()->goToFinishEpisodeScene(); }

void E04S13C01::onPrev() {
    // Chapter 0 moves on by itself in auto-play, so going back from chapter 1 leaves the scene.
    EpisodeManager* position = EpisodeManager::sharedManager();
    if (SceneManager::sharedManager()->autoPlay && position->chapterIndex == 1) {
        position->chapterIndex = 0;
    }
    PelkScene::onPrev();
}

}  // namespace mokt
