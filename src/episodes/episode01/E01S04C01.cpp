/*
 * Chapter 0 narrates and then gives Orsel the turn; chapter 1 says her line, whose follow-up is
 * the zoom-out, and the end of the fade calls onNext. Touches and finished sections work as pairs:
 * a touch starts a one-shot section, and OnAnimSectionEnd brings back the idle loop and the
 * listener. initAnimations undoes what the zoom-out moved, so it relies on the places that
 * setUpLayer recorded. The level sprites are shared by these steps and are dropped in leaveScene
 * before the base class leaves.
 */
#include "episodes/episode01/E01S04C01.h"

#include "episodes/episode01/NightMusic.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The tree and its mirrored copy share the animation id 7; node() finds the copy apart.
enum NodeId {
    Orsel,
    Carpet,
    Clouds,
    Glare,
    Lighter,
    ShootingStar,
    Stars,
    Tree,
    SecondTree,
    MirroredTree
};
enum BubbleId { OrselBubble };

constexpr const char* kSheet = "E01S04C01_01_sh01.plist";
constexpr const char* kCloudSheet = "E01S04C01_02_sh02.plist";
// Used twice, by the row that makes the copy and by initAnimations, which must put the copy back
// on the same spot after zoomOut has moved it.
constexpr Point kMirroredTreeOffset{-220, -80};

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Orsel, .voiced = "E01S04C01_orsel", .sheet = kSheet, .section = "Idle2", .z = 5},
    {.id = Carpet, .file = "Episode01/Scene04/E01S04C01_carpet.sam", .sheet = kSheet, .z = 10},
    {.id = Tree, .file = "Episode01/Scene04/E01S04C01_tree01.sam", .sheet = kSheet, .z = 10},
    {.id = SecondTree, .file = "Episode01/Scene04/E01S04C01_tree02.sam", .sheet = kSheet, .z = 20},
    {.id = Tree,
     .slot = MirroredTree,
     .file = "Episode01/Scene04/E01S04C01_tree01.sam",
     .sheet = kSheet,
     .z = 20,
     .offset = kMirroredTreeOffset},
    {.id = Glare, .file = "Episode01/Scene04/E01S04C01_glare.sam", .sheet = kSheet, .z = 10},
    {.id = Clouds, .file = "Episode01/Scene04/E01S04C01_clouds.sam", .sheet = kCloudSheet},
    {.id = Lighter, .file = "Episode01/Scene04/E01S04C01_lighter.sam", .sheet = kSheet, .z = 10},
    {.id = ShootingStar, .file = "Episode01/Scene04/E01S04C01_shehab.sam", .sheet = kSheet},
    {.id = Stars,
     .file = "Episode01/Scene04/E01S04C01_stars.sam",
     .sheet = kSheet,
     .offset = {-30, 0}},
};

constexpr bool kArrowFlipped = true;
constexpr double kLowering = 1.5;  // window heights per unit of ratio
constexpr float kZoomSeconds = 10;
constexpr int kBlackZ = 200;
constexpr float kBlackScale = 2;

}  // namespace

bool E01S04C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S04C01.plhs", "Episode01/Scene04", kNodes, 1)) {
        return false;
    }
    ParallaxNode* parallax = loader->parallaxNode("Parallax");
    front_ = loader->sprite("E01S04C01_front01");
    treeTouch_ = loader->sprite("treeTouchObject");
    // A level without one of these objects fails the set-up, so initAnimations and zoomOut can use
    // front_ without testing it.
    if (!parallax || !front_ || !treeTouch_) {
        log("error: E01S04C01.plhs lacks Parallax, E01S04C01_front01 or treeTouchObject");
        return false;
    }
    node(MirroredTree).setFlippedX(true);
    // The mirrored tree stays out of the parallax.
    for (int id : {Orsel, Carpet, Clouds, Glare, Lighter, ShootingStar, Stars, Tree, SecondTree}) {
        // With a y ratio of 1 the loop below gives these nodes a shift of 1.5 * h * (1 - 1) = 0,
        // so attaching them first does not move them.
        parallax->attach(&node(id), {1, 1});
    }
    const double h = Director::shared().winSize().height;
    // Shifts an entry by how far its y ratio lies from 1. With a window height of 320, a ratio of
    // 1.2 takes 1.5 * 320 * 0.2 = 96 off y, and a ratio of 0.5 adds 240. Entries with ratio 1 stay
    // where they are.
    for (const ParallaxEntry& entry : parallax->nodes()) {
        const Point p = entry.node->position();
        entry.node->setPosition(p.x,
                                float(double(p.y) - kLowering * h * (double(entry.ratio.y) - 1)));
    }
    // Recorded after the loop, so that a shift made there is part of the place that initAnimations
    // restores.
    frontPosition_ = front_->position();
    listenToTree();
    saveNodesInOrder({Orsel, Carpet, Clouds, Glare, Lighter, ShootingStar, Stars, Tree, SecondTree,
                      MirroredTree});
    return true;
}

// Runs at set-up and again when the tree's "Active1" ends. In between, onTreeTouched has removed
// the observer, so priority and swallowing are set afresh along with it.
void E01S04C01Layer::listenToTree() {
    if (!treeTouch_) {
        return;  // the scene has left
    }
    treeTouch_->setTouchBeganObserver(this, &E01S04C01Layer::onTreeTouched);
    treeTouch_->setTouchPriority(kFirstPriority);
    treeTouch_->setSwallowsTouches(true);
}

// In chapter 1 Orsel can be touched from the start. In chapter 0 her listener is taken off,
// because activateOrsel adds it once the narration has ended. The tree is missing here since
// listenToTree looks after it separately from the chapters.
void E01S04C01Layer::registerTouches() {
    arrow(OrselBubble).unregisterTouch();
    if (chapter() == 1) {
        listen(node(Orsel), &E01S04C01Layer::onOrselTouched, kFirstPriority, Swallow::Yes);
    } else {
        node(Orsel).unregisterTouch();
    }
    listen(node(Carpet), &E01S04C01Layer::onCarpetTouched, kFirstPriority, Swallow::Yes);
    listen(node(Lighter), &E01S04C01Layer::onLighterTouched, kFirstPriority, Swallow::Yes);
}

void E01S04C01Layer::initAnimations() {
    // zoomOut creates a new black layer on each run, so the old one has to go, or a replay would
    // play beneath it.
    if (black_) {
        black_->removeFromParent();
        black_ = nullptr;
    }
    setPosition(0, 0);
    setScale(1);
    front_->setPosition(frontPosition_);
    node(Tree).setPosition(origin());
    node(SecondTree).setPosition(origin());
    // zoomOut may be stopped part of the way. Halfway through, the copy stands 200 to the left of
    // its place, so the position is set outright and not moved by a step.
    node(MirroredTree).setPosition(origin() + kMirroredTreeOffset);
}

void E01S04C01Layer::startAnimations() {
    for (int id : {Orsel, Carpet, Clouds, Glare, Lighter, ShootingStar, Stars, Tree, SecondTree,
                   MirroredTree}) {
        node(id).resume();
    }
}

void E01S04C01Layer::initChapter() {
    SceneLayer::initChapter();
    // Replaces whatever section the last chapter left her in, such as an "Active2" that was cut
    // short.
    node(Orsel).play("Idle2", Loop::Yes);
}

void E01S04C01Layer::startChapter() {
    SceneLayer::startChapter();
    episode01::kNightMusic.start();
    switch (chapter()) {
    case 0:
        narrate(&E01S04C01Layer::activateOrsel);
        break;
    case 1:
        showOrselBubble();
        break;
    }
}

// The line and the movement start together but end apart: zoomOut follows the line, while the end
// of "Active2" merely leads to "Idle1".
void E01S04C01Layer::showOrselBubble() {
    say(&E01S04C01Layer::zoomOut, ArrowRightQuarter, {190, 200}, kArrowFlipped);
    node(Orsel).play("Active2", Loop::No);
}

// Follow-up of the chapter 0 narration. The bubble and her own listener arrive together, so either
// can be touched from now on.
void E01S04C01Layer::activateOrsel() {
    onOrselTurn();
    listen(node(Orsel), &E01S04C01Layer::onOrselTouched, kFirstPriority, Swallow::Yes);
}

void E01S04C01Layer::onOrselTurn() {
    giveTurn(OrselBubble, &E01S04C01Layer::onOrselSmallBubbleTouched, kFirstPriority, Swallow::Yes);
}

// The end of the scene: the camera backs away, the mirrored palm crosses the foreground and the
// night turns black.
void E01S04C01Layer::zoomOut() {
    inChapter(this, scaleTo(kZoomSeconds, 0.666f));
    inChapter(this, moveBy(kZoomSeconds, {100, 36}));
    inChapter(front_, moveBy(kZoomSeconds, {-400, 0}));
    AnimationNode& mirrored = node(MirroredTree);
    // The jump of -400 comes first so that the move of +400 ends on the resting place: in x the
    // copy goes from origin - 620 to origin - 220.
    mirrored.setPosition(mirrored.position() + Point{-400, 0});
    inChapter(&mirrored, moveBy(kZoomSeconds, {400, 0}));
    black_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    if (black_) {
        // The black is a child of the layer that shrinks to 0.666. At the end it still has 2 *
        // 0.666 = 1.332 times its own size, so the zoom does not uncover the edges.
        black_->setScale(kBlackScale);
        addChild(black_, kBlackZ);
        // 7.5 seconds of waiting and 2.5 of fading make the 10 of kZoomSeconds, so onNext comes as
        // the camera stops and the black is full.
        inChapter(black_, sequence(delay(7.5f), fadeIn(2.5f), call(this, &E01S04C01Layer::onNext)));
    }
}

void E01S04C01Layer::onOrselSmallBubbleTouched(AnimationNode&) { onOrselTouched(node(Orsel)); }

void E01S04C01Layer::onOrselTouched(AnimationNode& orsel) {
    nextOrReact(orsel, OrselBubble, "Active3");
}

void E01S04C01Layer::onCarpetTouched(AnimationNode& carpet) {
    react(carpet, "Active1", "E01S02C01_carpet");
}

void E01S04C01Layer::onLighterTouched(AnimationNode& lighter) {
    react(lighter, "Active1", "E01S02C01_burningVessel");
}

// The touch area is a level sprite of its own, so the animation is played on node(Tree) and not on
// what was touched.
void E01S04C01Layer::onTreeTouched(LevelSprite& touchArea, Point) {
    // Listening again only when the tree has finished.
    touchArea.removeTouchBeganObserver();
    AudioManager::sharedManager()->playEffect("E01S02C01_tree");
    node(Tree).play("Active1", Loop::No);
}

// Orsel has two resting loops: "Active2" and "Active3" lead to "Idle1", while initChapter starts
// her in "Idle2". After "Active3" she also gets her listener back.
void E01S04C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Orsel:
        if (section == "Active1") {
            node(Orsel).play("Idle2", Loop::Yes);
        } else if (section == "Active2") {
            node(Orsel).play("Idle1", Loop::Yes);
        } else if (section == "Active3") {
            node(Orsel).play("Idle1", Loop::Yes);
            listen(node(Orsel), &E01S04C01Layer::onOrselTouched, kFirstPriority, Swallow::Yes);
        }
        break;
    case Carpet:
        if (section == "Active1") {
            node(Carpet).play("Idle1", Loop::Yes);
            listen(node(Carpet), &E01S04C01Layer::onCarpetTouched, kFirstPriority, Swallow::Yes);
        }
        break;
    case Lighter:
        if (section == "Active1") {
            // Listening again after everything else, unlike at the chapter start.
            rest(node(Lighter), &E01S04C01Layer::onLighterTouched);
        }
        break;
    // The mirrored copy reports this id too, but "Active1" is played on node(Tree) alone, so this
    // end belongs to the touched tree.
    case Tree:
        if (section == "Active1") {
            node(Tree).play("Idle1", Loop::Yes);
            listenToTree();
        }
        break;
    }
}

void E01S04C01Layer::afterSceneShown() {
    SceneLayer::afterSceneShown();
    enableStars(true);
}

void E01S04C01Layer::leaveScene() {
    // Cleared before the base class leaves. listenToTree tests treeTouch_, so a tree section that
    // ends after this sets no observer.
    front_ = nullptr;
    treeTouch_ = nullptr;
    SceneLayer::leaveScene();
    episode01::kNightMusic.stopOutside();
}

}  // namespace mokt
