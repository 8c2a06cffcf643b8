/*
 * Runs a talk of three speakers that is broken by two black interludes, all driven by the chapter
 * number. startChapter picks the line; when it ends, its callback either gives the turn to the
 * next speaker, whose tap moves the story on, or calls onNext directly. An interlude is a chain
 * inside one chapter: fade in, narration, new figures, fade out, then the first man's turn. The
 * figures, the tree's idle and the black layer are set from the chapter number, so a chapter can
 * be entered without playing those before it.
 */
#include "episodes/episode07/E07S02C01.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Layer.h"

namespace mokt {
namespace {

enum NodeId {
    Figure04,
    Figure05,
    Figure06,
    Figure07,
    Figure08,
    Figure09,
    Figure10,
    Clouds,
    Man01,
    Man02,
    Woman,
    Tree
};
enum BubbleId { Man01Bubble, Man02Bubble, WomanBubble };

constexpr const char* kSheet = "E07S02C01_sh01.plist";

// The people who come during the interludes wait hidden until then.
constexpr NodeRow kNodes[] = {
    {.id = Figure04,
     .file = "Episode07/Scene02/E07S02C01_04.sam",
     .sheet = kSheet,
     .offset = {-50, 0},
     .hidden = true},
    {.id = Figure05,
     .file = "Episode07/Scene02/E07S02C01_05.sam",
     .sheet = kSheet,
     .offset = {-50, 0},
     .hidden = true},
    {.id = Figure06,
     .file = "Episode07/Scene02/E07S02C01_06.sam",
     .sheet = kSheet,
     .offset = {-60, 0},
     .hidden = true},
    {.id = Figure07,
     .file = "Episode07/Scene02/E07S02C01_07.sam",
     .sheet = kSheet,
     .offset = {-60, 0},
     .hidden = true},
    {.id = Figure08,
     .file = "Episode07/Scene02/E07S02C01_08.sam",
     .sheet = kSheet,
     .z = 5,
     .offset = {-50, 0},
     .hidden = true},
    {.id = Figure09,
     .file = "Episode07/Scene02/E07S02C01_09.sam",
     .sheet = kSheet,
     .offset = {-50, 0},
     .hidden = true},
    {.id = Figure10,
     .file = "Episode07/Scene02/E07S02C01_10.sam",
     .sheet = kSheet,
     .offset = {-50, 0},
     .hidden = true},
    {.id = Clouds,
     .file = "Episode07/Scene02/E07S02C01_clouds.sam",
     .sheet = kSheet,
     .paused = false},
    {.id = Man01, .voiced = "E07S02C01_man01", .sheet = kSheet, .z = 15},
    {.id = Man02, .voiced = "E07S02C01_man02", .sheet = kSheet, .z = 15, .offset = {-50, 0}},
    {.id = Woman, .voiced = "E07S02C01_woman01", .sheet = kSheet, .z = 10},
    {.id = Tree, .file = "Episode07/Scene02/E07S02C01_tree.sam", .sheet = kSheet, .z = 35},
};

// Who comes in the first interlude, and who in the second.
constexpr int kFirstComers[] = {Figure06, Figure07};
constexpr int kSecondComers[] = {Figure04, Figure05, Figure08, Figure09, Figure10};
// Chapter numbers, also used as case labels in startChapter. Moving an interlude means renumbering
// the cases of the three show-text methods and womanRest as well.
constexpr int kFirstInterlude = 4;
constexpr int kSecondInterlude = 9;

// Above the people, whose z goes up to 15, and below the tree at 35, so the tree's change stays in
// view over the black.
constexpr int kBlackZ = 29;
// Large enough to cover the picture at every camera scale.
constexpr float kBlackScale = 100;
constexpr float kFadeSeconds = 2;

// The woman rests in her second idle while the second man speaks.
const char* womanRest(int chapter) { return chapter == 6 || chapter == 11 ? "Idle2" : "Idle1"; }

// The tree rests in "Idle1" up to the first interlude, then in the idle each change leaves it.
const char* treeRest(int chapter) {
    // An interlude's own chapter still counts as before its change: chapter 4 gives "Idle1", 5 to
    // 9 give "Idle2", and 10 and 11 give "Idle3".
    return chapter <= kFirstInterlude ? "Idle1" : chapter <= kSecondInterlude ? "Idle2" : "Idle3";
}

}  // namespace

bool E07S02C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S02C01.plhs", "Episode07/Scene02", kNodes, 3)) {
        return false;
    }
    // Starts fully transparent, so the first fade-in begins from the clear picture.
    black_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    black_->setScale(kBlackScale);
    black_->setVisible(false);
    mainLayer()->addChild(black_.get(), kBlackZ);
    return true;
}

void E07S02C01Layer::registerTouches() {
    listen(node(Man01), &E07S02C01Layer::onMan01Touched);
    listen(node(Man02), &E07S02C01Layer::onMan02Touched);
    listen(node(Woman), &E07S02C01Layer::onWomanTouched);
    listen(node(Tree), &E07S02C01Layer::onTreeTouched);
    // The comers listen from the interlude's own chapter, one earlier than placeFigures shows
    // them. showCharacters reveals them in the middle of that chapter and registers nothing
    // itself.
    if (chapter() >= kFirstInterlude) {
        for (int id : kFirstComers) {
            listen(node(id), &E07S02C01Layer::onCharacterTouched);
        }
    }
    if (chapter() >= kSecondInterlude) {
        for (int id : kSecondComers) {
            listen(node(id), &E07S02C01Layer::onCharacterTouched);
        }
    }
}

void E07S02C01Layer::initAnimations() {
    settle(node(Man01));
    settle(node(Man02));
    settle(node(Woman), womanRest(chapter()));
    settle(node(Tree), treeRest(chapter()));
}

// The comers are left out here: showFigure resumes those who are present and keeps the others
// paused.
void E07S02C01Layer::startAnimations() {
    for (int id : {Man01, Man02, Woman, Clouds, Tree}) {
        node(id).resume();
    }
}

void E07S02C01Layer::initChapter() {
    SceneLayer::initChapter();
    // Stopped before the opacity is reset: a fade still running would go on changing it, and its
    // closing call would start the narration or give a turn in the wrong chapter.
    black_->stopAllActions();
    black_->setOpacity(0);
    black_->setVisible(chapter() == kFirstInterlude || chapter() == kSecondInterlude);
    placeFigures();
}

// Strictly later than the interlude: in chapter 4 Figure06 and Figure07 are still hidden until
// showCharacters, while from chapter 5 on they are there from the start.
void E07S02C01Layer::placeFigures() {
    for (int id : kFirstComers) {
        showFigure(id, chapter() > kFirstInterlude);
    }
    for (int id : kSecondComers) {
        showFigure(id, chapter() > kSecondInterlude);
    }
}

void E07S02C01Layer::showFigure(int id, bool shown) {
    node(id).setVisible(shown);
    if (shown) {
        node(id).resume();
    } else {
        node(id).pause();
    }
}

void E07S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    // Chapter 0 has no line; it only offers the first man's bubble, and the tap on it leads to
    // chapter 1.
    case 0:
        onMan01Turn();
        break;
    case 1:
    case 3:
    case 5:
    case 8:
    case 10:
        showMan01Text();
        break;
    case 2:
    case 7:
        showWomantext();
        break;
    case kFirstInterlude:
    case kSecondInterlude:
        fadeBlackLayerIn();
        break;
    case 6:
    case 11:
        showMan02Text();
        break;
    }
}

void E07S02C01Layer::showMan01Text() {
    AnimationNode& man = node(Man01);
    switch (chapter()) {
    case 1:
        say(&E07S02C01Layer::onWomanTurn);
        man.play("Active1", Loop::No);
        break;
    case 3:
        say(&E07S02C01Layer::onNext);
        man.play("Active2", Loop::No);
        break;
    case 5:
        say(&E07S02C01Layer::onMan02Turn);
        man.play("Active3", Loop::No);
        break;
    case 8:
        say(&E07S02C01Layer::onNext);
        man.play("Active4", Loop::No);
        break;
    case 10:
        say(&E07S02C01Layer::onMan02Turn);
        man.play("Active5", Loop::No);
        break;
    }
    // He takes no taps while he speaks, so a reaction can't cut the line's animation short.
    // OnAnimSectionEnd listens to him again when the section ends.
    man.unregisterTouch();
}

void E07S02C01Layer::showMan02Text() {
    AnimationNode& man = node(Man02);
    switch (chapter()) {
    case 6:
        say(&E07S02C01Layer::onWomanTurn);
        man.play("Active1", Loop::No);
        break;
    // The last chapter: onNext from here leaves the talk instead of giving another turn.
    case 11:
        say(&E07S02C01Layer::onNext);
        man.play("Active2", Loop::No);
        break;
    }
    man.unregisterTouch();
}

// Both of her lines give the turn back to the first man: chapter 2 leads to 3, and 7 to 8.
void E07S02C01Layer::showWomantext() {
    AnimationNode& woman = node(Woman);
    switch (chapter()) {
    case 2:
        say(&E07S02C01Layer::onMan01Turn);
        woman.play("Active1", Loop::No);
        break;
    case 7:
        say(&E07S02C01Layer::onMan01Turn);
        woman.play("Active2", Loop::No);
        break;
    }
    woman.unregisterTouch();
}

// The interludes' fades are not the chapter's: the next chapter's set-up stops them.
void E07S02C01Layer::fadeBlackLayerIn() {
    black_->runAction(sequence(fadeIn(kFadeSeconds), call(this, &E07S02C01Layer::runNarration)));
}

// Called once the black is full. The end of the narration, not of the tree's change, brings the
// figures; the two run side by side.
void E07S02C01Layer::runNarration() {
    narrate(&E07S02C01Layer::showCharacters);
    AnimationNode& tree = node(Tree);
    tree.unregisterTouch();
    tree.play(chapter() == kFirstInterlude ? "Fade1" : "Fade2", Loop::No);
}

// The figures appear while the black still covers them, so they are simply there when it lifts.
void E07S02C01Layer::showCharacters() {
    if (chapter() == kFirstInterlude) {
        for (int id : kFirstComers) {
            showFigure(id, true);
        }
    } else {
        for (int id : kSecondComers) {
            showFigure(id, true);
        }
    }
    fadeBlackLayerOut();
}

// The turn comes only after the fade, so his bubble is not offered over a dark picture. The tap on
// it opens chapter 5 or 10.
void E07S02C01Layer::fadeBlackLayerOut() {
    black_->runAction(sequence(fadeOut(kFadeSeconds), call(this, &E07S02C01Layer::onMan01Turn)));
}

void E07S02C01Layer::onMan01Turn() {
    giveTurn(Man01Bubble, &E07S02C01Layer::onMan01SmaillBubbleTouched);
}

void E07S02C01Layer::onMan02Turn() {
    giveTurn(Man02Bubble, &E07S02C01Layer::onMan02SmallBubbleTouched);
}

void E07S02C01Layer::onWomanTurn() {
    giveTurn(WomanBubble, &E07S02C01Layer::onWomanSmallBubbleTouched);
}

// A tap on a small bubble counts as a tap on its speaker, so both take the same path.
void E07S02C01Layer::onMan01SmaillBubbleTouched(AnimationNode&) { onMan01Touched(node(Man01)); }

void E07S02C01Layer::onMan02SmallBubbleTouched(AnimationNode&) { onMan02Touched(node(Man02)); }

void E07S02C01Layer::onWomanSmallBubbleTouched(AnimationNode&) { onWomanTouched(node(Woman)); }

void E07S02C01Layer::onMan01Touched(AnimationNode& man) { onSpeakerTouched(man, Man01Bubble); }

void E07S02C01Layer::onMan02Touched(AnimationNode& man) { onSpeakerTouched(man, Man02Bubble); }

void E07S02C01Layer::onWomanTouched(AnimationNode& woman) { onSpeakerTouched(woman, WomanBubble); }

// The bubble tells whose turn the tap is checked against. After chapter 1 the woman has the turn:
// tapping her goes on to chapter 2, while tapping either man only plays his "NT".
void E07S02C01Layer::onSpeakerTouched(AnimationNode& speaker, int bubble) {
    nextOrReact(speaker, bubble, "NT");
}

void E07S02C01Layer::onCharacterTouched(AnimationNode& figure) {
    // Answers only from rest, so a second tap during "Active1" does not start it again.
    if (figure.currentSection() == "Idle1") {
        react(figure, "Active1");
    }
}

// Each rest of the tree has its own answer; during a change it does not answer.
void E07S02C01Layer::onTreeTouched(AnimationNode& tree) {
    const std::string& rest = tree.currentSection();
    if (rest == "Idle1") {
        react(tree, "Active1", "E01S02C01_tree");
    } else if (rest == "Idle2") {
        react(tree, "Active2", "E01S02C01_tree");
    } else if (rest == "Idle3") {
        react(tree, "Active3", "E01S02C01_tree");
    }
}

void E07S02C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Figure04:
    case Figure05:
    case Figure06:
    case Figure07:
    case Figure08:
    case Figure09:
    case Figure10:
        if (section == "Active1") {
            rest(node(id), &E07S02C01Layer::onCharacterTouched);
        }
        break;
    case Man01:
        // Every section but the idle leads back to rest, which covers both his lines and "NT". The
        // idle is left out, or its own end would restart it.
        if (section != "Idle1") {
            rest(node(Man01), &E07S02C01Layer::onMan01Touched);
        }
        break;
    case Man02:
        if (section != "Idle1") {
            rest(node(Man02), &E07S02C01Layer::onMan02Touched);
        }
        break;
    case Woman:
        if (section != "Idle1" && section != "Idle2") {
            // The idle follows the chapter: after her line in chapter 7 she rests in "Idle1", but
            // a reaction that ends in chapter 6 goes back to "Idle2".
            rest(node(Woman), &E07S02C01Layer::onWomanTouched, womanRest(chapter()));
        }
        break;
    case Tree:
        if (section == "Active1") {
            rest(node(Tree), &E07S02C01Layer::onTreeTouched);
        } else if (section == "Active2" || section == "Fade1") {
            // The idle is chosen by the section that ended, not by treeRest: "Fade1" ends during
            // chapter 4, where treeRest still answers "Idle1" although the tree has already
            // changed.
            rest(node(Tree), &E07S02C01Layer::onTreeTouched, "Idle2");
        } else if (section == "Active3" || section == "Fade2") {
            rest(node(Tree), &E07S02C01Layer::onTreeTouched, "Idle3");
        }
        break;
    }
}

void E07S02C01Layer::leaveScene() {
    // Gives up this layer's hold on the black before the base class leaves. initChapter and the
    // fades use black_ without a null check, so none of them may run after this.
    black_ = nullptr;
    SceneLayer::leaveScene();
}

}  // namespace mokt
