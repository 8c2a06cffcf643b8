#include "episodes/episode05/E05S14C01.h"

#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Layer.h"
#include "story/position/EpisodeManager.h"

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

constexpr int kTintZ = 10;
constexpr int kFadeZ = 29;
constexpr float kFadeScale = 100;
// Where a line without a bubble place of its own is shown.
constexpr Point kLineAt{335, 253};

}  // namespace

E05S14C01Layer::E05S14C01Layer()
    : bird_([this](AnimationNode& bird) { listen(bird, &E05S14C01Layer::onBirdTouched); }) {}

bool E05S14C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S11C01.plhs", "Episode05/Scene14", kNodes, 2)) {
        return false;
    }
    ParallaxNode* parallax = loader->parallaxNode("Parallax");
    if (!parallax || !fronts_.find(*loader)) {
        log("error: E01S11C01.plhs lacks the parallax node or a foreground sprite");
        return false;
    }
    for (int id : {Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}) {
        parallax->attach(&node(id), {0, 1});
    }
    addDuskTint(*mainLayer(), kTintZ);
    fade_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(fade_, kFadeZ);
    fade_->setScale(kFadeScale);
    zoom();
    return true;
}

void E05S14C01Layer::zoom() { fronts_.setOut(); }

void E05S14C01Layer::registerTouches() {
    listen(node(Telo), &E05S14C01Layer::onTeloTouched);
    listen(node(Quen), &E05S14C01Layer::onQuenTouched);
    listen(node(Ludra), &E05S14C01Layer::onLudraTouched);
    listen(node(Sorn), &E05S14C01Layer::onSornTouched);
    listen(node(Jar), &E05S14C01Layer::onJaraTouched);
    listen(node(Bird), &E05S14C01Layer::onBirdTouched);
}

void E05S14C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    for (int id : {Quen, Telo, Ludra, Sorn}) {
        if (node(id).currentSection() != "Idle1") {
            node(id).play("Idle1", Loop::Yes);
            node(id).pause();
        }
    }
}

// The jar stays still until it is tapped.
void E05S14C01Layer::startAnimations() {
    for (int id : {Telo, Quen, Ludra, Sorn}) {
        if (node(id).currentSection() == "Idle1") {
            node(id).resume();
        } else {
            node(id).play("Idle1", Loop::Yes);
        }
    }
    node(Tent).resume();
    node(Bird).resume();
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
    if (endTurn(bubble)) {
        onNext();
    } else {
        react(speaker, "NT1");
    }
}

// Telo and Sorn have no turn; a tap on them leaves the speaker's arrow as it is.
void E05S14C01Layer::onTeloTouched(AnimationNode& telo) { react(telo, "NT1"); }

void E05S14C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E05S14C01Layer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", "E01S01C01_pot"); }

void E05S14C01Layer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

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
    case Bird:
        if (section == "Idle1") {
            // Startled once, it keeps watch, looping, until it is tapped again.
            rest(node(Bird), &E05S14C01Layer::onBirdTouched, "Idle2");
        } else {
            bird_.onSectionEnd(node(Bird), section, *this);
        }
        break;
    case Ludra:
        if (section == "Active1" || section == "NT1") {
            rest(node(Ludra), &E05S14C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E05S14C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (section == "NT1") {
            rest(node(Sorn), &E05S14C01Layer::onSornTouched);
        }
        break;
    }
}

void E05S14C01::onPrev() {
    // Chapter 0 moves on by itself in auto-play, so going back from chapter 1 leaves the scene.
    EpisodeManager* position = EpisodeManager::sharedManager();
    if (SceneManager::sharedManager()->autoPlay && position->chapterIndex == 1) {
        position->chapterIndex = 0;
    }
    PelkScene::onPrev();
}

}  // namespace mokt
