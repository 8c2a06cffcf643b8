/*
 * Keeps two views in one layer, the wide cave with its small figures and the nearer picture with
 * the two speaking men, and shows one at a time. In chapter 0 the end of the narration starts a
 * chain of timed steps: fade to black, swap the views, fade back, then onNext. From chapter 1 on,
 * a narration or speech ends by giving a turn, and a tap on that man or his bubble moves to the
 * chapter where he speaks. Visibility doubles as state: Bg1 and bg2_ tell the fade steps which
 * view is showing.
 */
#include "episodes/episode07/E07S11C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

enum NodeId { Bg1, Short1, ShortMan, Tall1, TallMan };
// Separate from NodeId: ShortMan is node 2 but bubble 0, and TallMan is node 4 but bubble 1.
enum BubbleId { ShortManBubble, TallManBubble };

constexpr const char* kSheet = "E07S11C01_01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Bg1, .file = "Episode07/Scene11/E07S11C01_bg1.sam", .sheet = kSheet, .loop = Loop::No},
    // The figures of the cave play nothing until they walk in.
    {.id = Short1,
     .file = "Episode07/Scene11/E07S11C01_short1.sam",
     .sheet = kSheet,
     .section = ""},
    {.id = ShortMan, .voiced = "E07S11C01_short", .sheet = kSheet},
    {.id = Tall1, .file = "Episode07/Scene11/E07S11C01_tall1.sam", .sheet = kSheet, .section = ""},
    {.id = TallMan, .voiced = "E07S11C01_tall", .sheet = kSheet},
};

// The black fade waits behind the picture and covers it, at any zoom, while the views swap.
constexpr int kFadeHiddenZ = -100;
constexpr int kFadeShownZ = 100;
constexpr int kFadeBuildZ = 29;
// The fade is a child of this layer and shrinks with it: at the cave's zoom of 0.63 it is still 63
// times its built size.
constexpr float kFadeScale = 100;
constexpr float kFadeSeconds = 2;
// Counted from the start of the fade-in, not from its end: the picture is black after 2 s and the
// views swap at 3 s. A hold shorter than kFadeSeconds would let the swap be seen.
constexpr float kFadeHold = 3;

constexpr float kZoomSeconds = 10;
constexpr float kCaveScale = 0.63f;
constexpr Point kCavePosition{-20, 20};
// One second before the zoom ends, so the figures begin to walk in while the camera is still
// drawing back.
constexpr float kEntranceDelay = 9;
// The front of the cave rises into place as the camera draws back.
constexpr Point kCaveFrontDrop{0, 200};

}  // namespace

bool E07S11C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S11C01.plhs", "Episode07/Scene11", kNodes, 2)) {
        return false;
    }
    caveFront_ = loader->sprite("E07S11C01_caveFront");
    bg2_ = loader->sprite("E07S11C01_bg2");
    cave_ = loader->sprite("E07S11C01_cave");
    if (!caveFront_ || !bg2_ || !cave_) {
        log("error: E07S11C01.plhs lacks the cave, its front or the second background");
        return false;
    }
    // Taken before initChapter lowers the sprite; both the lowered start and the end of the rise
    // are worked out from it.
    caveFrontPosition_ = caveFront_->position();
    // Built fully transparent. The z given here lasts only until initChapter sends the layer
    // behind the picture.
    fade_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(fade_, kFadeBuildZ);
    fade_->setScale(kFadeScale);
    return true;
}

void E07S11C01Layer::registerTouches() {
    listen(node(ShortMan), &E07S11C01Layer::onShortManTouched);
    listen(node(TallMan), &E07S11C01Layer::onTallManTouched);
}

void E07S11C01Layer::initAnimations() {
    if (chapter() < 1) {
        return;
    }
    settlePaused({ShortMan, TallMan});
}

void E07S11C01Layer::startAnimations() {
    node(Short1).resume();
    node(Tall1).resume();
}

// The exact opposite of showViewB. An item added to one needs the opposite setting in the other,
// or it stays on screen after a swap.
void E07S11C01Layer::showViewA() {
    cave_->setVisible(true);
    caveFront_->setVisible(true);
    node(Bg1).setVisible(true);
    node(Short1).setVisible(true);
    node(Tall1).setVisible(true);
    bg2_->setVisible(false);
    node(ShortMan).setVisible(false);
    node(TallMan).setVisible(false);
}

void E07S11C01Layer::showViewB() {
    cave_->setVisible(false);
    caveFront_->setVisible(false);
    node(Bg1).setVisible(false);
    node(Short1).setVisible(false);
    node(Tall1).setVisible(false);
    bg2_->setVisible(true);
    node(ShortMan).setVisible(true);
    node(TallMan).setVisible(true);
}

void E07S11C01Layer::initChapter() {
    SceneLayer::initChapter();
    // Clears what an earlier fade may have left, so that the chapter does not open under a black
    // layer.
    fade_->setOpacity(0);
    fade_->setVisible(false);
    reorderChild(fade_, kFadeHiddenZ);
    setScale(1);
    const int c = chapter();
    if (c == 0) {
        // This also shows Short1 and Tall1, so hiding them below has to come after it.
        showViewA();
        for (int id : {ShortMan, TallMan}) {
            node(id).pause();
            node(id).unregisterTouch();
        }
        // Hidden until they walk in.
        node(Short1).setVisible(false);
        node(Tall1).setVisible(false);
        caveFront_->setPosition(caveFrontPosition_ - kCaveFrontDrop);
    } else if (c >= 1 && c <= 3) {
        // The same view, scale and position that afterFadeLayer sets, so passing from the fade
        // into chapter 1 makes no jump, and a chapter entered directly looks alike.
        showViewB();
        for (int id : {Short1, Tall1}) {
            node(id).pause();
            node(id).unregisterTouch();
        }
        node(TallMan).resume();
        node(ShortMan).resume();
        setPosition(0, 0);
    }
}

void E07S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zoomOut();
        break;
    case 1:
        narrate(&E07S11C01Layer::onShortManTurn);
        break;
    case 2:
        showShortManText();
        break;
    case 3:
        showTallManText();
        break;
    }
}

void E07S11C01Layer::zoomOut() {
    // The narration runs beside the timed moves below, and its end alone starts the fade.
    narrate(&E07S11C01Layer::fadeLayer);
    inChapter(this, scaleTo(kZoomSeconds, kCaveScale));
    inChapter(this, moveTo(kZoomSeconds, kCavePosition));
    inChapter(caveFront_, moveTo(kZoomSeconds, caveFrontPosition_));
    inChapter(this,
              sequence({delay(kEntranceDelay), call(this, &E07S11C01Layer::enterCharacters)}));
}

void E07S11C01Layer::enterCharacters() {
    for (int id : {Short1, Tall1}) {
        node(id).setVisible(true);
        // The end of Active1 brings each figure to rest with a touch handler, which is how it
        // becomes tappable after walking in.
        node(id).play("Active1", Loop::No);
    }
}

// The narration has ended: the picture goes black, and the views swap behind it.
void E07S11C01Layer::fadeLayer() {
    // Opacity is still 0 from initChapter, so the layer can be shown and raised to the front
    // without a flash before the fade-in starts.
    fade_->setVisible(true);
    reorderChild(fade_, kFadeShownZ);
    fade_->runAction(fadeIn(kFadeSeconds));
    inChapter(this, sequence({delay(kFadeHold), call(this, &E07S11C01Layer::afterFadeLayer)}));
}

void E07S11C01Layer::afterFadeLayer() {
    // Bg1 belongs to the cave view alone, so its visibility tells which view to leave. Scale and
    // position change with the view while the screen is black; the other branch restores the
    // framing that zoomOut ends in.
    if (node(Bg1).isVisible()) {
        showViewB();
        setScale(1);
        setPosition(0, 0);
    } else {
        showViewA();
        setScale(kCaveScale);
        setPosition(kCavePosition);
    }
    fadeBlackLayerOut();
}

void E07S11C01Layer::fadeBlackLayerOut() {
    fade_->runAction(fadeOut(kFadeSeconds));
    // The delay equals the fade-out, so the story moves on once the picture is clear: 3 s of hold
    // and 2 s of fade make 5 s from the narration's end.
    inChapter(this,
              sequence({delay(kFadeSeconds), call(this, &E07S11C01Layer::afterFadeBlackLayerOut)}));
}

// Only the other view's coming into sight moves the story on.
void E07S11C01Layer::afterFadeBlackLayerOut() {
    if (bg2_->isVisible()) {
        onNext();
    }
}

void E07S11C01Layer::showShortManText() {
    // He stops listening while he speaks, so a tap cannot replace Active1 with the NT pose;
    // OnAnimSectionEnd registers him again when the section ends.
    node(ShortMan).unregisterTouch();
    if (chapter() == 2) {
        node(ShortMan).play("Active1", Loop::No);
        say(&E07S11C01Layer::onTallManTurn);
    }
}

void E07S11C01Layer::showTallManText() {
    node(TallMan).unregisterTouch();
    if (chapter() == 3) {
        node(TallMan).play("Active1", Loop::No);
        say(&E07S11C01Layer::onNext);
    }
}

// Given in the chapter before his speech: the turn comes at the end of chapter 1, and the tap that
// takes it calls onNext into chapter 2, where he talks. The tall man's turn links chapters 2 and 3
// in the same way.
void E07S11C01Layer::onShortManTurn() {
    giveTurn(ShortManBubble, &E07S11C01Layer::onShortManBubbleTouched);
}

void E07S11C01Layer::onTallManTurn() {
    giveTurn(TallManBubble, &E07S11C01Layer::onTallManBubbleTouched);
}

// The handler works on the figure it is given, so the man's node is passed in place of the
// bubble's.
void E07S11C01Layer::onShortManBubbleTouched(AnimationNode&) { onShortManTouched(node(ShortMan)); }

void E07S11C01Layer::onTallManBubbleTouched(AnimationNode&) { onTallManTouched(node(TallMan)); }

void E07S11C01Layer::onShortManTouched(AnimationNode& shortMan) {
    onFigureTouched(shortMan, ShortManBubble);
}

void E07S11C01Layer::onTallManTouched(AnimationNode& tallMan) {
    onFigureTouched(tallMan, TallManBubble);
}

void E07S11C01Layer::onFigureTouched(AnimationNode& figure, int bubble) {
    // The small cave figures share these handlers with the speaking men and are told apart by node
    // id. They hold no turn: a tap in Idle1 plays Active2, and a tap in another section only stops
    // the listening.
    if (figure.nodeId() == Short1 || figure.nodeId() == Tall1) {
        if (figure.currentSection() == "Idle1") {
            react(figure, "Active2");
        } else {
            figure.unregisterTouch();
        }
        return;
    }
    // A tap on a hidden man is dropped before his touch is unregistered, so he keeps listening.
    if (!figure.isVisible()) {
        return;
    }
    figure.unregisterTouch();
    // A man whose turn is pending moves the story on; otherwise he answers with NT, whose end
    // brings him back to rest and to listening.
    if (endTurn(bubble)) {
        onNext();
    } else {
        figure.play("NT", Loop::No);
    }
}

void E07S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Short1:
    case Tall1:
        // Both the walk-in and the answer to a tap end in rest. The handler is chosen by id, so
        // each small figure shares that of the man of its own height.
        if (section == "Active1" || section == "Active2") {
            rest(node(id), id == Short1 ? &E07S11C01Layer::onShortManTouched
                                        : &E07S11C01Layer::onTallManTouched);
        }
        break;
    case ShortMan:
        if (section != "Idle1") {
            rest(node(ShortMan), &E07S11C01Layer::onShortManTouched);
        }
        break;
    case TallMan:
        if (section != "Idle1") {
            rest(node(TallMan), &E07S11C01Layer::onTallManTouched);
        }
        break;
    }
}

}  // namespace mokt
