#include "episodes/episode01/E01S11C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"

namespace mokt {
namespace {

enum NodeId { Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent };
enum BubbleId { TeloBubble, HeskBubble, SornBubble, LudraBubble };

constexpr const char* kPeople = "E01S11C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E01S11C01_hesk", .sheet = kPeople},
    {.id = Telo, .voiced = "E01S11C01_telo", .sheet = kPeople},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E01S11C01_ludra", .sheet = kPeople},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E01S11C01_sorn", .sheet = kPeople},
    campTentRow(Tent),
};

constexpr Point kTeloAt{119, 215};
constexpr Point kHeskAt{322, 253};
constexpr Point kLudraAt{65, 210};

// The speaker's section of each chapter's line.
constexpr const char* kLineSections[] = {nullptr,   "Active1", "Active1", "Active1", "Active2",
                                         "Active2", "Active1", "Active3", "Active2", "Active4",
                                         "Active2", "Active3", "Active5"};
constexpr int kLastChapter = 12;

bool oneOf(const std::string& section, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (section == name) {
            return true;
        }
    }
    return false;
}

bool inChapters(int chapter, std::initializer_list<int> chapters) {
    for (int c : chapters) {
        if (chapter == c) {
            return true;
        }
    }
    return false;
}

}  // namespace

E01S11C01Layer::E01S11C01Layer()
    : bird_([this](AnimationNode& bird) { listen(bird, &E01S11C01Layer::onBirdTouched); }) {}

bool E01S11C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S11C01.plhs", "Episode01/Scene11", kNodes, 4)) {
        return false;
    }
    saveNodesInOrder({Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent});
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_ || !fronts_.find(*loader)) {
        log("error: E01S11C01.plhs lacks the parallax node or a foreground sprite");
        return false;
    }
    for (int id : {Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent}) {
        parallax_->attach(&node(id), {0, 1});
    }
    dusk_.setUp(*mainLayer(), *this);
    zoom();
    return true;
}

void E01S11C01Layer::zoom() { fronts_.setOut(); }

void E01S11C01Layer::registerTouches() {
    listen(node(Telo), &E01S11C01Layer::onTeloTouched);
    listen(node(Hesk), &E01S11C01Layer::onHeskTouched);
    listen(node(Ludra), &E01S11C01Layer::onLudraTouched);
    listen(node(Sorn), &E01S11C01Layer::onSornTouched);
    listen(node(Jar), &E01S11C01Layer::onJaraTouched);
    listen(node(Bird), &E01S11C01Layer::onBirdTouched);
}

// Every chapter starts from the same picture; the fronds stay where they are.
void E01S11C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    for (int id : {Hesk, Telo, Ludra, Sorn}) {
        node(id).play("Idle1", Loop::Yes);
    }
    node(Bird).play("Idle0", Loop::Yes);
    node(Jar).play("Idle1", Loop::No);
    node(Tent).play("idle1", Loop::Yes);
    for (int id : {Telo, Hesk, Bird, Ludra, Jar, Sorn, Tent}) {
        node(id).pause();
    }
    dusk_.clearFade();
}

void E01S11C01Layer::startAnimations() {
    for (int id : {Telo, Hesk, Ludra, Sorn}) {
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

void E01S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onTeloTurn();
        break;
    case 1:
    case 5:
        showTeloText();
        break;
    case 2:
    case 4:
    case 7:
    case 9:
    case 12:
        showHeskText();
        break;
    case 3:
    case 10:
        showSornText();
        break;
    case 6:
    case 8:
    case 11:
        showLudraText();
        break;
    }
}

template <class Next>
void E01S11C01Layer::line(int speaker, Next next, int arrowDirection, Point at) {
    say(next, arrowDirection, at);
    node(speaker).play(kLineSections[chapter()], Loop::No);
}

void E01S11C01Layer::showTeloText() {
    node(Telo).unregisterTouch();
    AnimationNode& hesk = node(Hesk);
    if (hesk.currentSection() == "Idle2" || hesk.currentSection() == "NT2") {
        hesk.play("Idle1", Loop::No);
    }
    if (chapter() == 1) {
        line(Telo, &E01S11C01Layer::onHeskTurn, ArrowRightEnd, kTeloAt);
    } else {
        line(Telo, &E01S11C01Layer::onLudraTurn, ArrowRightEnd, kTeloAt);
    }
}

void E01S11C01Layer::showHeskText() {
    node(Hesk).unregisterTouch();
    switch (chapter()) {
    case 2:
        line(Hesk, &E01S11C01Layer::onSornTurn, ArrowLeftEnd, kHeskAt);
        break;
    case 4:
        line(Hesk, &E01S11C01Layer::onTeloTurn, ArrowLeftEnd, kHeskAt);
        break;
    case 7:
        line(Hesk, &E01S11C01Layer::onLudraTurn, ArrowLeftEnd, kHeskAt);
        break;
    case 9:
        line(Hesk, &E01S11C01Layer::onSornTurn, ArrowLeftEnd, kHeskAt);
        break;
    case kLastChapter:
        line(Hesk, &E01S11C01Layer::zoomOut, ArrowLeftEnd, kHeskAt);
        break;
    }
}

void E01S11C01Layer::showSornText() {
    node(Sorn).unregisterTouch();
    AnimationNode& hesk = node(Hesk);
    if (hesk.currentSection() == "Idle1" || hesk.currentSection() == "NT1") {
        hesk.play("Idle2", Loop::No);  // he turns to Sorn
    }
    // Her second line stands a little further right.
    const Point at = chapter() == 3 ? Point{371, 203} : Point{385, 203};
    if (chapter() == 3) {
        line(Sorn, &E01S11C01Layer::onHeskTurn, ArrowLeftThird, at);
    } else {
        line(Sorn, &E01S11C01Layer::onLudraTurn, ArrowLeftThird, at);
    }
}

void E01S11C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    line(Ludra, &E01S11C01Layer::onHeskTurn, ArrowRightEnd, kLudraAt);
}

void E01S11C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E01S11C01Layer::onTeloSmallBubbleTouched);
}

void E01S11C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E01S11C01Layer::onHeskSmallBubbleTouched);
}

void E01S11C01Layer::onSornTurn() {
    giveTurn(SornBubble, &E01S11C01Layer::onSornSmallBubbleTouched);
}

void E01S11C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E01S11C01Layer::onLudraSmallBubbleTouched);
}

void E01S11C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E01S11C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E01S11C01Layer::onSornSmallBubbleTouched(AnimationNode&) { onSornTouched(node(Sorn)); }

void E01S11C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E01S11C01Layer::onTeloTouched(AnimationNode& telo) {
    if (endTurn(TeloBubble) && inChapters(chapter(), {0, 4})) {
        onNext();
    } else {
        react(telo, "NT1");
    }
}

void E01S11C01Layer::onHeskTouched(AnimationNode& hesk) {
    if (endTurn(HeskBubble) && inChapters(chapter(), {1, 3, 6, 8, 11})) {
        onNext();
    } else if (hesk.currentSection() == "Idle1") {
        react(hesk, "NT1");
    } else if (hesk.currentSection() == "Idle2") {
        react(hesk, "NT2");
    }
}

void E01S11C01Layer::onSornTouched(AnimationNode& sorn) {
    if (endTurn(SornBubble) && inChapters(chapter(), {2, 9})) {
        onNext();
    } else {
        react(sorn, "NT1");
    }
}

void E01S11C01Layer::onLudraTouched(AnimationNode& ludra) {
    const bool herTurn = endTurn(LudraBubble);
    const char* answer = chapter() == 5    ? "Active1"
                         : chapter() == 7  ? "Active2"
                         : chapter() == 10 ? "Active3"
                                           : nullptr;
    if (herTurn && answer) {
        ludra.play(answer, Loop::No);
        onNext();
    } else {
        react(ludra, "NT1");
    }
}

void E01S11C01Layer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", "E01S01C01_pot"); }

void E01S11C01Layer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

void E01S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    const bool child = oneOf(section, {"Active1", "Active2", "Active3", "Active4", "NT1"});
    switch (id) {
    case Telo:
        if (child) {
            rest(node(Telo), &E01S11C01Layer::onTeloTouched);
        }
        break;
    case Hesk:
        if (section == "NT2") {
            rest(node(Hesk), &E01S11C01Layer::onHeskTouched, "Idle2");
        } else if (child || section == "Active5") {
            rest(node(Hesk), &E01S11C01Layer::onHeskTouched);
        }
        break;
    case Bird:
        bird_.onSectionEnd(node(Bird), section, *this);
        break;
    case Ludra:
        if (child) {
            rest(node(Ludra), &E01S11C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E01S11C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (child) {
            rest(node(Sorn), &E01S11C01Layer::onSornTouched);
        }
        break;
    }
}

// The camera pulls back, the fronds come back into place and colour, and the picture fades
// to black; every move stops with the chapter.
void E01S11C01Layer::zoomOut() {
    dusk_.closeUp(
        *this, fronts_, [this](Node* target, Action* move) { inChapter(target, move); },
        Callback<>(this, &E01S11C01Layer::afterZoomOut));
}

void E01S11C01Layer::afterZoomOut() { SceneManager::sharedManager()->goToFinishEpisodeScene(); }

void E01S11C01Layer::leaveScene() {
    dusk_.remove();
    SceneLayer::leaveScene();
}

}  // namespace mokt
