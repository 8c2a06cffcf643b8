/*
 * Plays a camp scene in which a camera drop, spoken lines and a quiz follow one another.
 * initChapter frames the sky or the camp, then startChapter starts the drop or the chapter's line.
 * The callback of a line opens the next turn, asks the question or moves the story on. While a
 * quiz is held, taps on the children are answers; otherwise they take a turn or play a reaction.
 * OnAnimSectionEnd leads the one-shot sections back into idle loops.
 */
#include "episodes/episode02/E02S01C01.h"

#include "platform/level/ParallaxNode.h"

namespace mokt {
namespace {

using namespace camp;

enum BubbleId { TeloBubble, HeskBubble, SornBubble, LudraBubble };

constexpr const char* kFolder = "Episode02/Scene01";
constexpr const char* kPeople = "E02S01C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E02S01C01_hesk", .sheet = kPeople},
    {.id = Telo, .voiced = "E02S01C01_telo", .sheet = kPeople},
    kBird,
    {.id = Ludra, .voiced = "E02S01C01_ludra", .sheet = kPeople},
    kJar,
    {.id = Sorn, .voiced = "E02S01C01_sorn", .sheet = kPeople},
    kSun,
    kSunRay,
    kTent,
    kLeftTree,
    kRightTree,
};

}  // namespace

bool E02S01C01Layer::setUpLayer() {
    // The camp is built only if the base set-up succeeded, and saveCampNodes comes after it
    // because the nodes must exist by then.
    if (!SceneLayer::setUpLayer() || !buildCamp(kFolder, kNodes, 4)) {
        return false;
    }
    saveCampNodes();
    return true;
}

void E02S01C01Layer::registerTouches() {
    listen(node(Telo), &E02S01C01Layer::onTeloTouched);
    listen(node(Hesk), &E02S01C01Layer::onHeskTouched);
    listen(node(Ludra), &E02S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E02S01C01Layer::onSornTouched);
    listen(node(Jar), &E02S01C01Layer::onJaraTouched);
    listen(node(Bird), &E02S01C01Layer::onBirdTouched);
}

// Puts the view and the figures in their opening state and holds them paused; startAnimations
// hands over to wakeCamp.
void E02S01C01Layer::initAnimations() {
    parallax_->setPosition(0, 0);
    setPosition(0, 0);
    setScale(1);
    for (int id : {Hesk, Telo, Ludra, Sorn}) {
        node(id).setPosition(origin());
        node(id).play("Idle1", Loop::Yes);
    }
    node(Bird).setPosition(origin());
    node(Bird).play("Idle0", Loop::Yes);
    node(Jar).play("Idle1", Loop::No);
    node(Tent).setPosition(origin());
    node(Tent).play("idle1", Loop::Yes);
    restSunAndPalms();
    // Counts through the ids, so those from Telo to SunRay must be consecutive and each must have
    // a node.
    for (int id = Telo; id <= SunRay; ++id) {
        node(id).pause();
    }
}

void E02S01C01Layer::startAnimations() { wakeCamp(); }

void E02S01C01Layer::initChapter() {
    // A quiz asked in another chapter answers nothing any more: the children are children
    // again and Hesk's turn is his own.
    removeQuestion();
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

void E02S01C01Layer::initDown() { frameCamp(); }

void E02S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Chapter 0 has no line: the turn that leads out of it opens in onZoomEnded, once the drop
        // is over.
        dropIntoCamp(Callback<>(this, &E02S01C01Layer::onZoomEnded));
        break;
    case 1:
        showLudraText();
        break;
    case 2:
        // The navigation buttons go as Hesk begins the question's line, before the quiz itself
        // appears.
        if (PelkScene* scene = storyScene()) {
            scene->showNavigationBtns(false);
        }
        showHeskText();
        break;
    case 3:
        showTeloAnswer();
        break;
    case 4:
        showHeskText();
        break;
    }
}

void E02S01C01Layer::onZoomEnded() {
    registerTouches();
    onLudraTurn();
}

void E02S01C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E02S01C01Layer::onLudraSmallBubbleTouched);
}

void E02S01C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E02S01C01Layer::onHeskSmallBubbleTouched);
}

void E02S01C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    say(&E02S01C01Layer::onHeskTurn, ArrowRightEnd, {65, 210});
    node(Ludra).play("Active1", Loop::No);
}

// Hesk speaks in two chapters. After the line of 2 the quiz is asked, with no turn in between;
// after the line of 4 the story moves on without a tap.
void E02S01C01Layer::showHeskText() {
    node(Hesk).unregisterTouch();
    if (chapter() == 2) {
        say(&E02S01C01Layer::beforeQuestion, ArrowLeftEnd, {335, 253});
        node(Hesk).play("Active1", Loop::No);
    } else if (chapter() == 4) {
        say(&E02S01C01Layer::onNext, ArrowLeftEnd, {335, 253});
        node(Hesk).play("Active2", Loop::No);
    }
}

// Ludra and Sorn leave the pose that beforeQuestion gave them through a one-shot section, while
// Telo goes straight into the spoken answer.
void E02S01C01Layer::showTeloAnswer() {
    node(Ludra).play("ActiveToIdle1", Loop::No);
    node(Sorn).play("ActiveToIdle1", Loop::No);
    showTeloText();
    removeQuestion();
}

void E02S01C01Layer::showTeloText() {
    node(Telo).unregisterTouch();
    say(&E02S01C01Layer::onHeskTurn, ArrowRightEnd, {119, 215});
    node(Telo).play("Active1", Loop::No);
}

void E02S01C01Layer::beforeQuestion() {
    // The section names differ in spelling from child to child and are compared letter by letter
    // in OnAnimSectionEnd, so a change here needs the same change there. Telo has no transition
    // and loops Idle2 at once.
    node(Ludra).play("ActiveTiIdle2", Loop::No);
    node(Telo).play("Idle2", Loop::Yes);
    node(Sorn).play("ActivetoIdle2", Loop::No);
    showQuestion();
}

void E02S01C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E02S01C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

// The same tap can mean an answer or a reaction, so the child's own answer goes along with the
// bubble.
void E02S01C01Layer::onTeloTouched(AnimationNode& telo) {
    answerOrReact(telo, kTeloAnswer, TeloBubble);
}

void E02S01C01Layer::onHeskTouched(AnimationNode& hesk) {
    // Hesk stands for no answer. During the quiz his tap stops here, before it could end a turn or
    // play NT1.
    if (heldQuiz()) {
        return;
    }
    nextOrReact(hesk, HeskBubble, "NT1");
}

void E02S01C01Layer::onLudraTouched(AnimationNode& ludra) {
    answerOrNext(ludra, kLudraAnswer, LudraBubble, kDropChapter);
}

void E02S01C01Layer::onSornTouched(AnimationNode& sorn) {
    // No turn is given to Sorn in this scene, so the result is not needed: her tap is either an
    // answer or a reaction.
    endTurn(SornBubble);
    if (heldQuiz()) {
        answer(kSornAnswer);
    } else {
        react(sorn, "NT1");
    }
}

void E02S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (section == "Active1") {
            node(Telo).play("Idle1", Loop::Yes);
        } else if (section == "NT1") {
            rest(node(Telo), &E02S01C01Layer::onTeloTouched);
        }
        break;
    case Hesk:
        if (section == "Active1" || section == "Active2" || section == "NT1") {
            rest(node(Hesk), &E02S01C01Layer::onHeskTouched);
        }
        break;
    case Ludra:
        if (section == "NT1") {
            rest(node(Ludra), &E02S01C01Layer::onLudraTouched);
        } else if (section == "Active1" || section == "ActiveToIdle1") {
            node(Ludra).play("Idle1", Loop::Yes);
        } else if (section == "ActiveTiIdle2") {
            node(Ludra).play("Idle2", Loop::Yes);
        }
        break;
    case Sorn:
        if (section == "NT1") {
            rest(node(Sorn), &E02S01C01Layer::onSornTouched);
        } else if (section == "ActiveToIdle1") {
            node(Sorn).play("Idle1", Loop::Yes);
        } else if (section == "ActivetoIdle2") {
            node(Sorn).play("Idle2", Loop::Yes);
        }
        break;
    case Jar:
        onJarSectionEnd(section);
        break;
    case Bird:
        onBirdSectionEnd(section);
        break;
    }
}

}  // namespace mokt
