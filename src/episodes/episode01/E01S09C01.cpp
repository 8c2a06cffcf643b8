/*
 * Plays three chapters around one camera move: chapter 0 opens wide and zooms in, and chapters 1
 * and 2 start from the framing the zoom leads to. The end of the first narration gives Vestra her
 * turn, a tap on her leads to her line, and the line's callback leads to the closing narration.
 * endFraming works from positions saved in setUpLayer, so a later chapter does not depend on the
 * zoom having run. Taps on the sheep, the grass and Orsel only play a reaction, after which
 * OnAnimSectionEnd sets them to rest and listening again.
 */
#include "episodes/episode01/E01S09C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/render/SpriteFrame.h"

namespace mokt {
namespace {

enum NodeId { Vestra, Orsel, Dust, Tree, Grass, Sheep1, Sheep2 };
enum BubbleId { VestraBubble };

constexpr const char* kSheet = "E01S09C01_01_sh01.plist";

// In the order they are made, which is the order they are drawn in.
constexpr NodeRow kNodes[] = {
    {.id = Vestra, .voiced = "E01S09C01_vestra", .sheet = kSheet},
    {.id = Orsel, .file = "Episode01/Scene09/E01S09C01_orsel.sam", .sheet = kSheet},
    {.id = Dust, .file = "Episode01/Scene09/E01S09C01_dust.sam", .sheet = kSheet},
    {.id = Tree, .file = "Episode01/Scene09/E01S09C01_tree.sam", .sheet = kSheet},
    {.id = Sheep2, .file = "Episode01/Scene09/E01S09C01_sheep02.sam", .sheet = kSheet},
    {.id = Sheep1, .file = "Episode01/Scene09/E01S09C01_sheep01.sam", .sheet = kSheet},
    {.id = Grass, .file = "Episode01/Scene09/E01S09C01_grass.sam", .sheet = kSheet},
};

constexpr bool kArrowFlipped = true;
constexpr float kZoomSeconds = 8;
constexpr float kWideScale = 0.667f;
// zoomIn moves the layer by the negative of this, (-84, 10), while it scales from 0.667 to 1. It
// ends at (0, 0), the place endFraming sets.
constexpr Point kWidePosition{84, -10};
constexpr Color3B kShaded{75, 75, 75};
constexpr Point kFrontRightShift{50, -50};
// The zoom-in carries the left front further than where later chapters put it.
constexpr Point kFrontLeftZoomShift{-100, -50};
constexpr Point kFrontLeftShift{-50, -50};
constexpr Point kTreeShift{200, 200};
constexpr float kFrontScale = 2;

}  // namespace

E01S09C01Layer::~E01S09C01Layer() { SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet); }

bool E01S09C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S09C01.plhs", "Episode01/Scene09", kNodes, 1)) {
        return false;
    }
    frontRight_ = loader->sprite("E01S09C01_frontRight");
    frontLeft_ = loader->sprite("E01S09C01_frontLeft");
    // zoomIn and endFraming use both sprites without a null check, so a level file that lacks one
    // has to stop the set-up here.
    if (!frontRight_ || !frontLeft_) {
        log("error: E01S09C01.plhs lacks E01S09C01_frontRight or E01S09C01_frontLeft");
        return false;
    }
    saveNodesInOrder({Vestra, Orsel, Dust, Tree, Grass, Sheep1, Sheep2});
    // Read before any chapter moves these nodes. endFraming adds its shifts to the saved values
    // and not to the current positions, so running it for chapter 1 and again for chapter 2 gives
    // the same picture.
    frontRightPosition_ = frontRight_->position();
    frontLeftPosition_ = frontLeft_->position();
    treePosition_ = node(Tree).position();
    return true;
}

void E01S09C01Layer::registerTouches() {
    node(Vestra).unregisterTouch();
    node(Grass).unregisterTouch();
    // The bubble is only silenced here; it gets its handler through giveTurn when her turn opens.
    arrow(VestraBubble).unregisterTouch();
    listen(node(Vestra), &E01S09C01Layer::onVestraTouched);
    listen(node(Grass), &E01S09C01Layer::onGrassTouched);
    listen(node(Sheep1), &E01S09C01Layer::onSheepTouched);
    listen(node(Sheep2), &E01S09C01Layer::onSheepTouched);
    listen(node(Orsel), &E01S09C01Layer::onOrselTouched);
}

void E01S09C01Layer::startAnimations() {
    // Her line may still be playing when the chapter changes. Resuming would carry the talking on
    // into the next chapter, so she goes back to her rest loop.
    if (node(Vestra).currentSection() == "Active1") {
        node(Vestra).play("Idle1", Loop::Yes);
    } else {
        node(Vestra).resume();
    }
    // The sheep stand still until they are tapped.
    for (int id : {Grass, Orsel, Dust, Tree}) {
        node(id).resume();
    }
}

void E01S09C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:  // wide; the front sprites and the tree stay where they are
        setScale(kWideScale);
        setPosition(kWidePosition);
        break;
    case 1:
    case 2:
        endFraming();
        break;
    }
}

void E01S09C01Layer::endFraming() {
    setScale(1);
    setPosition(0, 0);
    frontRight_->setPosition(frontRightPosition_ + kFrontRightShift);
    frontLeft_->setPosition(frontLeftPosition_ + kFrontLeftShift);
    node(Tree).setPosition(treePosition_ + kTreeShift);
}

void E01S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        zoomIn();
        // The narration runs alongside the zoom, and its end opens Vestra's turn without a check
        // that the zoom is over.
        narrate(&E01S09C01Layer::onVestraTurn);
        break;
    case 1:
        showVestraText();
        break;
    case 2:
        narrate(&E01S09C01Layer::onNext);
        break;
    }
}

// The camera slides in; the front sprites and the tree pass out of the picture, shaded.
void E01S09C01Layer::zoomIn() {
    // All the actions start together and last equally long, so the layer, the front sprites and
    // the tree arrive at the same moment. If the chapter changes earlier, endFraming sets the
    // layer's scale and all the positions outright.
    inChapter(this, scaleTo(kZoomSeconds, 1));
    inChapter(this, moveBy(kZoomSeconds, -kWidePosition));
    inChapter(frontRight_, moveBy(kZoomSeconds, kFrontRightShift));
    inChapter(frontRight_, tintTo(kZoomSeconds, kShaded));
    inChapter(frontRight_, scaleTo(kZoomSeconds, kFrontScale));
    inChapter(frontLeft_, moveBy(kZoomSeconds, kFrontLeftZoomShift));
    inChapter(frontLeft_, tintTo(kZoomSeconds, kShaded));
    inChapter(frontLeft_, scaleTo(kZoomSeconds, kFrontScale));
    // The tree is moved and shaded like the front sprites but keeps its size.
    inChapter(&node(Tree), moveBy(kZoomSeconds, kTreeShift));
    inChapter(&node(Tree), tintTo(kZoomSeconds, kShaded));
}

void E01S09C01Layer::onVestraTurn() {
    giveTurn(VestraBubble, &E01S09C01Layer::onVestraSmallBubbleTouched);
}

void E01S09C01Layer::onVestraSmallBubbleTouched(AnimationNode&) { onVestraTouched(node(Vestra)); }

// Off her turn a tap on Vestra does nothing.
void E01S09C01Layer::onVestraTouched(AnimationNode&) {
    // Only the first narration opens her turn, so endTurn alone decides and no chapter check is
    // needed.
    if (endTurn(VestraBubble)) {
        onNext();
    }
}

void E01S09C01Layer::showVestraText() {
    node(Vestra).unregisterTouch();
    say(&E01S09C01Layer::onNext, ArrowRightEnd, {170, 247}, kArrowFlipped);
    node(Vestra).play("Active1", Loop::No);
}

void E01S09C01Layer::onOrselTouched(AnimationNode& orsel) { react(orsel, "Active1"); }

void E01S09C01Layer::onGrassTouched(AnimationNode& grass) {
    react(grass, "Active1", "E01S10C01_bush");
}

void E01S09C01Layer::onSheepTouched(AnimationNode& sheep) {
    react(sheep, "Active1", "E01S10C01_sheep01");
}

void E01S09C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Only the reactions and Vestra's line need a follow-up; the end of an idle section changes
    // nothing.
    if (section != "Active1") {
        return;
    }
    switch (id) {
    case Vestra:  // her tap comes back with the next chapter's registration
        node(Vestra).play("Idle1", Loop::Yes);
        break;
    case Orsel:
        rest(node(Orsel), &E01S09C01Layer::onOrselTouched);
        break;
    case Grass:
        rest(node(Grass), &E01S09C01Layer::onGrassTouched);
        break;
    case Sheep1:
    case Sheep2:
        // Both sheep share one handler, which works on the node passed to it, so the id is enough
        // to pick the right one.
        rest(node(id), &E01S09C01Layer::onSheepTouched);
        break;
    }
}

void E01S09C01Layer::leaveScene() {
    // After this, zoomIn and endFraming must not run again, since both would use a null reference.
    frontRight_ = nullptr;
    frontLeft_ = nullptr;
    SceneLayer::leaveScene();
}

}  // namespace mokt
