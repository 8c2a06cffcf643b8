#include "episodes/episode06/E06S16C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat };
enum BubbleId { TeloBubble, QuenBubble };

constexpr const char* kSheet = "E06S16C01_sh01.plist";

// Made in this order, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Quen, .voiced = "E06S16C01_quen", .sheet = kSheet},
    {.id = Telo, .voiced = "E06S16C01_telo", .sheet = kSheet},
    {.id = Bird,
     .file = "Episode06/Scene16/E06S16C01_bird.sam",
     .sheet = kSheet,
     .z = 10,
     .offset = {15, 0}},
    {.id = Ludra, .voiced = "E06S16C01_ludra", .sheet = kSheet},
    campJarRow(Jar),
    {.id = Sorn, .voiced = "E06S16C01_sorn", .sheet = kSheet},
    campTentRow(Tent),
    {.id = Cat, .file = "Episode06/Scene16/E06S16C01_cat.sam", .sheet = kSheet, .z = 20},
};

// The dusk tint's place on the level layer. Nothing fades this scene out; the
// fade is there as in the other closing scenes.
constexpr int kTintZ = 25;

// Where the children's lines stand when their texts do not say.
constexpr Point kLineAt{335, 253};

constexpr const char* kDuet = "E06S16C01_sornandludra";

}  // namespace

bool E06S16C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S11C01.plhs", "Episode06/Scene16", kNodes, 2)) {
        return false;
    }
    saveNodesInOrder({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent, Cat});
    // The cat stays where it is; the fronds stand large and dark in front of the camp.
    return setUpClosingCamp({Telo, Quen, Bird, Ludra, Jar, Sorn, Tent}, kTintZ);
}

void E06S16C01Layer::registerTouches() {
    listen(node(Telo), &E06S16C01Layer::onTeloTouched);
    listen(node(Quen), &E06S16C01Layer::onQuenTouched);
    listen(node(Bird), &E06S16C01Layer::onBirdTouched);
    listen(node(Ludra), &E06S16C01Layer::onLudraTouched);
    listen(node(Jar), &E06S16C01Layer::onJaraTouched);
    listen(node(Sorn), &E06S16C01Layer::onSornTouched);
    listen(node(Cat), &E06S16C01Layer::onCatTouched);
}

void E06S16C01Layer::initAnimations() {
    setScale(1);
    setPosition(0, 0);
    settlePaused({Quen, Telo, Ludra, Sorn});
    node(Jar).play("Idle1", Loop::No);
    node(Jar).pause();
    clearFade();
}

// The cat and the jar keep still until tapped.
void E06S16C01Layer::startAnimations() {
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

void E06S16C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        onQuenTurn();
        break;
    case 1:
    case 3:
    case 5:
        showQuenText();
        break;
    case 2:
    case 4:
        showTeloText();
        break;
    case 6:
        showSornAndLudraText();
        break;
    }
}

void E06S16C01Layer::showQuenText() {
    AnimationNode& quen = node(Quen);
    quen.unregisterTouch();
    switch (chapter()) {
    case 1:
        quen.play("Active1", Loop::No);
        say(&E06S16C01Layer::onTeloTurn, 0, kLineAt);
        break;
    case 3:
        quen.play("Active2", Loop::No);
        say(&E06S16C01Layer::onTeloTurn, 0, kLineAt);
        break;
    case 5:
        quen.play("Active3", Loop::No);
        say(&E06S16C01Layer::onNext, 0, kLineAt);
        break;
    }
}

void E06S16C01Layer::showTeloText() {
    AnimationNode& telo = node(Telo);
    telo.unregisterTouch();
    switch (chapter()) {
    case 2:
        telo.play("Active1", Loop::No);
        say(&E06S16C01Layer::onQuenTurn, 0, kLineAt);
        break;
    case 4:
        telo.play("Active2", Loop::No);
        say(&E06S16C01Layer::onQuenTurn, 0, kLineAt);
        break;
    }
}

// Sorn and Ludra speak together through the verse channel, which silences the rest first.
void E06S16C01Layer::showSornAndLudraText() {
    node(Sorn).unregisterTouch();
    node(Ludra).unregisterTouch();
    node(Sorn).play("Active1", Loop::No);
    node(Ludra).play("Active1", Loop::No);
    const std::string voice = arabicOr<std::string>(
        kDuet, std::string(kDuet) + "_" + SceneManager::sharedManager()->getLanguageCode());
    if (PelkScene* scene = storyScene()) {
        scene->playAya(voice, Callback<const std::string&>(this, &E06S16C01Layer::onSceneFinished));
    }
}

void E06S16C01Layer::onSceneFinished(const std::string&) {
    if (catEffectId_ != -1) {
        AudioManager::sharedManager()->stopEffect(catEffectId_);
        catEffectId_ = -1;
    }
    onNext();
}

void E06S16C01Layer::onQuenTurn() {
    giveTurn(QuenBubble, &E06S16C01Layer::onQuenSmallBubbleTouched);
}

void E06S16C01Layer::onTeloTurn() {
    giveTurn(TeloBubble, &E06S16C01Layer::onTeloSmallBubbleTouched);
}

void E06S16C01Layer::onQuenSmallBubbleTouched(AnimationNode&) { onQuenTouched(node(Quen)); }

void E06S16C01Layer::onTeloSmallBubbleTouched(AnimationNode&) { onTeloTouched(node(Telo)); }

void E06S16C01Layer::onTeloTouched(AnimationNode& telo) {
    if (endTurn(TeloBubble)) {
        onNext();
    } else {
        react(telo, "NT1");
    }
}

void E06S16C01Layer::onQuenTouched(AnimationNode& quen) {
    if (endTurn(QuenBubble)) {
        onNext();
    } else {
        react(quen, "NT1");
    }
}

void E06S16C01Layer::onLudraTouched(AnimationNode& ludra) { react(ludra, "NT1"); }

void E06S16C01Layer::onSornTouched(AnimationNode& sorn) { react(sorn, "NT1"); }

void E06S16C01Layer::onBirdTouched(AnimationNode& bird) {
    if (bird.currentSection() != "Idle1") {
        return;
    }
    react(bird, "Active2", "E06S16C01_BirdRtoL");
    birdBusy_ = true;
}

// Tapped at rest the cat stretches and crouches; tapped crouching it pounces at the bird,
// unless the bird is already off on a flight of its own.
void E06S16C01Layer::onCatTouched(AnimationNode& cat) {
    AudioManager* audio = AudioManager::sharedManager();
    if (cat.currentSection() == "Idle1") {
        cat.play("Active1", Loop::No);
        cat.unregisterTouch();
        audio->playEffect("E06S16C01_cat2");
    } else if (cat.currentSection() == "Idle2" && !birdBusy_) {
        cat.play("Active2", Loop::No);
        node(Bird).play("Active1", Loop::No);
        audio->playEffect("E06S16C01_BirdRtoL");
        cat.unregisterTouch();
        audio->playEffect("E06S16C01_cat3");
    }
}

void E06S16C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (oneOf(section, {"Active1", "Active2", "NT1"})) {
            rest(node(Telo), &E06S16C01Layer::onTeloTouched);
        }
        break;
    case Quen:
        if (oneOf(section, {"Active1", "Active2", "Active3", "NT1"})) {
            rest(node(Quen), &E06S16C01Layer::onQuenTouched);
        }
        break;
    case Bird:
        if (section == "Active1") {
            birdBusy_ = false;
            rest(node(Bird), &E06S16C01Layer::onBirdTouched);
        } else if (section == "Active2") {
            // Its idle runs once after a tap and then holds its last frame.
            node(Bird).play("Idle1", Loop::No);
            birdBusy_ = false;
            listen(node(Bird), &E06S16C01Layer::onBirdTouched);
        }
        break;
    case Ludra:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Ludra), &E06S16C01Layer::onLudraTouched);
        }
        break;
    case Jar:
        if (section == "Idle1") {
            stillJar(node(Jar));
            listen(node(Jar), &E06S16C01Layer::onJaraTouched);
        }
        break;
    case Sorn:
        if (oneOf(section, {"Active1", "NT1"})) {
            rest(node(Sorn), &E06S16C01Layer::onSornTouched);
        }
        break;
    case Cat:
        if (section == "Active1") {
            rest(node(Cat), &E06S16C01Layer::onCatTouched, "Idle2");
        } else if (section == "Active2") {
            node(Cat).play("Active3", Loop::No);
            catEffectId_ = AudioManager::sharedManager()->playEffect("E05S01C01_cat1");
        } else if (section == "Active3") {
            node(Cat).play("Idle1", Loop::Yes);
            if (catEffectId_ != -1) {
                AudioManager::sharedManager()->stopEffect(catEffectId_);
                catEffectId_ = -1;
            }
            listen(node(Cat), &E06S16C01Layer::onCatTouched);
        }
        break;
    }
}

}  // namespace mokt
