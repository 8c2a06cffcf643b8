/*
 * Plays the camp scene as a chain of turns. The drop ends by giving Ludra the turn; a tap on her
 * or her bubble leads to chapter 1 and her line, after which Quen gets the turn. Tapping him leads
 * to chapter 2, where his line ends in the quiz, and chapter 3 holds Sorn's explanation, which
 * ends in onNext. Animations run beside this: a tap or a line plays a section once, and
 * OnAnimSectionEnd puts the figure back into an idle loop.
 */
#include "episodes/episode03/E03S01C01.h"

namespace mokt {
namespace {

using namespace camp;

// These number the arrows, one for each speaker, so kArrows must grow with this list.
enum BubbleId { TeloBubble, HeskBubble, SornBubble, LudraBubble };

constexpr const char* kFolder = "Episode03/Scene01";
constexpr const char* kPeople = "E03S01C01_01_sh01.plist";
constexpr int kArrows = 4;

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Hesk, .voiced = "E03S01C01_quen", .sheet = kPeople},
    {.id = Telo, .file = "Episode03/Scene01/E03S01C01_telo.sam", .sheet = kPeople},
    kBird,
    {.id = Ludra, .voiced = "E03S01C01_ludra", .sheet = kPeople},
    kJar,
    {.id = Sorn, .voiced = "E03S01C01_sorn", .sheet = kPeople},
    kSun,
    kSunRay,
    kTent,
    kLeftTree,
    kRightTree,
};

}  // namespace

bool E03S01C01Layer::setUpLayer() {
    // The camp is built only if the base set-up succeeded, and the nodes are used further down
    // only if the build succeeded too.
    if (!SceneLayer::setUpLayer() || !buildCamp(kFolder, kNodes, kArrows)) {
        return false;
    }
    saveCampNodes();
    // The jar of this camp wobbles without a sound.
    jarSound_ = nullptr;
    return true;
}

void E03S01C01Layer::registerTouches() {
    listen(node(Telo), &E03S01C01Layer::onTeloTouched);
    listen(node(Hesk), &E03S01C01Layer::onHeskTouched);
    listen(node(Ludra), &E03S01C01Layer::onLudraTouched);
    listen(node(Sorn), &E03S01C01Layer::onSornTouched);
    listen(node(Jar), &E03S01C01Layer::onJaraTouched);
    listen(node(Bird), &E03S01C01Layer::onBirdTouched);
}

// Every node goes back to where the set-up left it, so that no palm jumps when a chapter
// frames the camera again.
void E03S01C01Layer::initAnimations() { resetCamp(); }

void E03S01C01Layer::startAnimations() { wakeCamp(); }

void E03S01C01Layer::initChapter() {
    // A quiz asked in another chapter answers nothing any more: the children are children
    // again and Quen's turn is his own.
    removeQuestion();
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        frameSky();
        break;
    case 1:
    case 2:
    case 3:
        // The question and the answer are asked in the camp, framed as the drop ended.
        frameCamp();
        break;
    }
}

// Each chapter starts from its own number alone, so it has to put the figures into the right poses
// itself, whichever chapter came before.
void E03S01C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        dropIntoCamp(Callback<>(this, &E03S01C01Layer::onZoomEnded));
        break;
    case 1:
        showLudraText();
        break;
    case 2:
        showHeskText();
        break;
    case 3:
        removeQuestion();
        showSornAnswer();
        break;
    }
}

// Ludra's turn is given while the chapter is still 0, so the tap that starts her line is a tap in
// the drop chapter.
void E03S01C01Layer::onZoomEnded() {
    onLudraTurn();
    registerTouches();
}

void E03S01C01Layer::onLudraTurn() {
    giveTurn(LudraBubble, &E03S01C01Layer::onLudraSmallBubbleTouched);
}

void E03S01C01Layer::onHeskTurn() {
    giveTurn(HeskBubble, &E03S01C01Layer::onHeskSmallBubbleTouched);
}

void E03S01C01Layer::showLudraText() {
    node(Ludra).unregisterTouch();
    // Quen has two resting poses, Idle1 with the reaction NT1 and Idle2 with NT2. He is moved to
    // Idle1 only from the second pair, so that an Idle1 loop already running does not start over.
    AnimationNode& quen = node(Hesk);
    if (quen.currentSection() == "Idle2" || quen.currentSection() == "NT2") {
        quen.play("Idle1", Loop::Yes);
    }
    node(Ludra).play("Active1", Loop::No);
    // The line's end hands the turn to Quen without leaving the chapter; the tap on him is what
    // moves the story from 1 to 2.
    say(&E03S01C01Layer::onHeskTurn, ArrowRightEnd, {65, 210});
}

// Quen takes no taps while he speaks, and an arrow still up from his turn is taken down first. The
// end of the line opens the question.
void E03S01C01Layer::showHeskText() {
    node(Hesk).unregisterTouch();
    endTurn(HeskBubble);
    node(Hesk).play("Active1", Loop::No);
    // The chapter ends with the right answer, not with a button.
    if (PelkScene* scene = storyScene()) {
        scene->showNavigationBtns(false);
    }
    say(&E03S01C01Layer::beforeQuestion, ArrowLeftEnd, {335, 253});
}

void E03S01C01Layer::beforeQuestion() {
    // This section name must be spelled just as OnAnimSectionEnd compares it, since that branch
    // puts Ludra into her Idle2 loop. The question is shown at once, without waiting for these
    // moves to end.
    node(Ludra).play("ActiveTiIdle2", Loop::No);
    node(Telo).play("ActiveToIdle2", Loop::No);
    node(Sorn).play("ActiveToIdle2", Loop::Yes);
    showQuestion();
}

// Undoes the poses of the question: Ludra and Telo pass through ActiveToIdle1, which
// OnAnimSectionEnd follows with the Idle1 loop. Sorn needs no such step, as he goes straight into
// his line.
void E03S01C01Layer::showSornAnswer() {
    node(Ludra).play("ActiveToIdle1", Loop::No);
    node(Telo).play("ActiveToIdle1", Loop::No);
    node(Hesk).play("Idle2", Loop::Yes);
    showSornText();
}

void E03S01C01Layer::showSornText() {
    node(Sorn).unregisterTouch();
    AnimationNode& quen = node(Hesk);
    // The reverse of the check in showLudraText: for Sorn's line Quen belongs in Idle2, and he is
    // left alone if he is there already.
    if (quen.currentSection() == "Idle1" || quen.currentSection() == "NT1") {
        quen.play("Idle2", Loop::Yes);
    }
    node(Sorn).play("Active1", Loop::No);
    say(&E03S01C01Layer::onNext, ArrowCentre, {371, 203});
}

void E03S01C01Layer::onHeskSmallBubbleTouched(AnimationNode&) { onHeskTouched(node(Hesk)); }

void E03S01C01Layer::onLudraSmallBubbleTouched(AnimationNode&) { onLudraTouched(node(Ludra)); }

void E03S01C01Layer::onTeloTouched(AnimationNode& telo) {
    answerOrReact(telo, kTeloAnswer, TeloBubble);
}

// A tap on Quen does one of two things: in his turn it moves the story on, otherwise he plays the
// reaction that fits his pose. While a quiz is held it does nothing at all, since he is not one of
// the answers.
void E03S01C01Layer::onHeskTouched(AnimationNode& hesk) {
    if (heldQuiz()) {
        return;
    }
    // Worked out before endTurn, which takes down the arrow that this test looks at. For example,
    // after Ludra's line in chapter 1 the arrow is up, so the tap calls onNext and chapter 2
    // starts his question.
    const bool hisTurn = arrow(HeskBubble).isVisible() && (chapter() == 1 || chapter() == 3);
    endTurn(HeskBubble);
    if (hisTurn) {
        onNext();
    } else if (hesk.currentSection() == "Idle1") {
        react(hesk, "NT1");
    } else if (hesk.currentSection() == "Idle2") {
        react(hesk, "NT2");
    }
}

void E03S01C01Layer::onLudraTouched(AnimationNode& ludra) {
    // The drop chapter is passed because that is where her turn is given, at the end of the zoom.
    answerOrNext(ludra, kLudraAnswer, LudraBubble, kDropChapter);
}

void E03S01C01Layer::onSornTouched(AnimationNode& sorn) {
    answerOrReact(sorn, kSornAnswer, SornBubble);
}

// Sections played once end here and are followed by a loop. After a reaction, rest also takes the
// touch handler, so the figure can be tapped again; after a line, only the idle loop is started.
void E03S01C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Telo:
        if (section == "NT1") {
            rest(node(Telo), &E03S01C01Layer::onTeloTouched);
        } else if (section == "ActiveToIdle2") {
            node(Telo).play("Idle2", Loop::Yes);
        } else if (section == "ActiveToIdle1") {
            node(Telo).play("Idle1", Loop::Yes);
        }
        break;
    case Hesk:
        if (section == "NT1") {
            rest(node(Hesk), &E03S01C01Layer::onHeskTouched);
        } else if (section == "Active1") {
            node(Hesk).play("Idle1", Loop::Yes);
        } else if (section == "NT2") {
            // He reacted from Idle2, so he must go back to that pose and not to the default one.
            rest(node(Hesk), &E03S01C01Layer::onHeskTouched, "Idle2");
        }
        break;
    case Bird:
        onBirdSectionEnd(section);
        break;
    case Ludra:
        if (section == "NT1") {
            rest(node(Ludra), &E03S01C01Layer::onLudraTouched);
        } else if (section == "Active1" || section == "ActiveToIdle1") {
            node(Ludra).play("Idle1", Loop::Yes);
        } else if (section == "ActiveTiIdle2") {
            node(Ludra).play("Idle2", Loop::Yes);
        }
        break;
    case Jar:
        onJarSectionEnd(section);
        break;
    case Sorn:
        if (section == "NT1") {
            rest(node(Sorn), &E03S01C01Layer::onSornTouched);
        } else if (section == "Active1" || section == "ActiveToIdle2") {
            node(Sorn).play("Idle2", Loop::Yes);
        }
        break;
    }
}

}  // namespace mokt
