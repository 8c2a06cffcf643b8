#include "episodes/episode03/E03S11C01.h"

#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "platform/render/SpriteFrame.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {
namespace {

enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent };
enum BubbleId { TeloBubble, QuenBubble, LudraBubble };

constexpr const char* kPeople = "E03S11C01_sh01.plist";

// In the order they are made, which is the order they are drawn in. The bird, the jar and the
// tent are the opening camp's.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E03S11C01_quen", .sheet = kPeople},
    {.id = Telo, .voiced = "E03S11C01_telo", .sheet = kPeople},
    campBirdRow(Bird),
    {.id = Ludra, .voiced = "E03S11C01_ludra", .sheet = kPeople},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E03S11C01_sorn", .sheet = kPeople},
    campTentRow(Tent),
};

constexpr Point kQuenAt{335, 253};
constexpr int kChapters = 3;

bool oneOf(const std::string& section, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (section == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

E03S11C01Layer::E03S11C01Layer()
    : bird_([this](AnimationNode& bird) { listen(bird, &E03S11C01Layer::onBirdTouched); },
            Loop::Yes) {}

bool E03S11C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile(kCampPropSheet);
    if (!buildScene("E01S11C01.plhs", "Episode03/Scene11", kNodes, 3)) {
        return false;
    }
    saveNodesInOrder({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent});
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_ || !fronts_.find(*loader)) {
        log("error: E01S11C01.plhs lacks the parallax node or a foreground sprite");
        return false;
    }
    for (int id : {Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}) {
        parallax_->attach(&node(id), {0, 1});
    }
    dusk_.setUp(*mainLayer(), *this);
    zoom();
    return true;
}

void E03S11C01Layer::zoom() { fronts_.setOut(); }

void E03S11C01Layer::registerTouches() {
    listen(node(Telo), &E03S11C01Layer::onTeloTouched);
    listen(node(Quen), &E03S11C01Layer::onHeskTouched);
    listen(node(Ludra), &E03S11C01Layer::onLudraTouched);
    listen(node(Sorn), &E03S11C01Layer::onSornTouched);
    listen(node(Jar), &E03S11C01Layer::onJaraTouched);
    listen(node(Bird), &E03S11C01Layer::onBirdTouched);
}

// Every chapter starts from the same picture; the fronds stay where they are.
void E03S11C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    for (const NodeRow& row : kNodes) {
        node(row.id).play(row.section, row.loop);
        node(row.id).pause();
    }
    dusk_.clearVeil();
}

void E03S11C01Layer::startAnimations() {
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

void E03S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onHeskTurn();
        break;
    case 1:
    case 2:
        showHeskText();
        break;
    }
}

void E03S11C01Layer::onHeskTurn() {
    giveTurn(QuenBubble, &E03S11C01Layer::onHeskSmallBubbleTouched);
}

void E03S11C01Layer::showHeskText() {
    AnimationNode& quen = node(Quen);
    quen.unregisterTouch();
    if (chapter() == 1) {
        quen.play("Active1", Loop::No);
        say(&E03S11C01Layer::onNext, ArrowLeftEnd, kQuenAt);
    } else {
        quen.play("Active2", Loop::No);
        say(&E03S11C01Layer::PlayKidsSound, ArrowLeftEnd, kQuenAt);
    }
}

// The children sing together; the song's end starts the closing camera.
void E03S11C01Layer::PlayKidsSound() {
    for (int id : {Telo, Sorn, Ludra}) {
        node(id).unregisterTouch();
    }
    node(Telo).play("Active2", Loop::No);
    node(Ludra).play("Active1", Loop::No);
    node(Sorn).play("Active1", Loop::No);
    const std::string song = arabicOr<std::string>(
        "E03S11C01_Kids", "E03S11C01_Kids_" + SceneManager::sharedManager()->getLanguageCode());
    if (PelkScene* scene = storyScene()) {
        scene->playAya(song, Callback<const std::string&>(this, &E03S11C01Layer::onKidsSung));
    }
}

void E03S11C01Layer::onKidsSung(const std::string&) { zoomOut(); }

void E03S11C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Quen)); }

// Chapter 3 does not exist; the test is kept as the scene has always had it.
void E03S11C01Layer::onHeskTouched(AnimationNode& quen) {
    const int c = chapter();
    if (arrow(QuenBubble).isVisible() && (c == 0 || c == 1 || c == 3)) {
        endTurn(QuenBubble);
        onNext();
        return;
    }
    react(quen, "NT1");
    endTurn(QuenBubble);
}

// Telo's arrow never shows here, so a touch on him always answers "not now".
void E03S11C01Layer::onTeloTouched(AnimationNode& telo) {
    if (arrow(TeloBubble).isVisible() && chapter() == 2) {
        endTurn(TeloBubble);
        onNext();
        return;
    }
    react(telo, "NT1");
    endTurn(TeloBubble);
}

void E03S11C01Layer::onLudraTouched(AnimationNode& ludra) {
    endTurn(LudraBubble);
    react(ludra, "NT1");
}

void E03S11C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E03S11C01Layer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", "E01S01C01_pot"); }

void E03S11C01Layer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

void E03S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (oneOf(section, {"Active1", "Active2", "NT1"})) {
            rest(node(Telo), &E03S11C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        if (oneOf(section, {"Active1", "Active2", "NT1"})) {
            rest(node(Quen), &E03S11C01Layer::onHeskTouched);
        }
        break;
    case Bird:
        bird_.onSectionEnd(node(Bird), section, *this);
        break;
    case Ludra:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Ludra), &E03S11C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E03S11C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Sorn), &E03S11C01Layer::onSornTouched);
        }
        break;
    }
}

// The camera pulls back, the fronds come back into place and colour, and the picture fades
// to black; every move stops with the chapter.
void E03S11C01Layer::zoomOut() {
    dusk_.pullBack(
        *this, fronts_, [this](Node* target, Action* move) { inChapter(target, move); },
        Callback<>(this, &E03S11C01Layer::afterZoomOut));
}

void E03S11C01Layer::afterZoomOut() { SceneManager::sharedManager()->goToFinishEpisodeScene(); }

void E03S11C01Layer::leaveScene() {
    dusk_.remove();
    SceneLayer::leaveScene();
}

void E03S11C01::initChapters() {
    PelkScene::initChapters();
    using Function = PelkChapterFunction::Function;
    for (int c = 0; c < kChapters; ++c) {
        chapterFunctions.push_back(
            PelkChapterFunction::create(this, static_cast<Function>(&E03S11C01::initChapter),
                                        static_cast<Function>(&E03S11C01::startChapter),
                                        static_cast<Function>(&E03S11C01::endChapter)));
    }
}

}  // namespace mokt
