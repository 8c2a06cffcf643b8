/*
 * Moves the view up over a layered night picture and then gives a character her turn. setUpLayer
 * hangs the nodes on the level's parallax node and shifts them to suit the length of the rise;
 * initChapter puts the parallax at the start or the end of it, and startChapter runs the move and
 * the narration side by side. The end of the narration, not of the move, gives Orsel the turn, and
 * her tap calls onNext. Tree, carpet and lighter answer taps with a section and a sound, and
 * OnAnimSectionEnd makes them listen again.
 */
#include "episodes/episode01/E01S02C01.h"

#include "episodes/episode01/NightMusic.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

// The order here sets only the number by which node() finds each node; the order of making comes
// from kNodes, where Tree precedes Glare.
enum NodeId { Orsel, Carpet, Clouds, Glare, Lighter, ShootingStar, Stars, Tree, MirroredTree };
enum BubbleId { OrselBubble };

constexpr const char* kSheet = "E01S02C01_01_sh01.plist";
constexpr const char* kCloudSheet = "E01S02C01_02_sh02.plist";

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Orsel, .file = "Episode01/Scene02/E01S02C01_orsel.sam", .sheet = kSheet},
    {.id = Carpet, .file = "Episode01/Scene02/E01S02C01_carpet.sam", .sheet = kSheet, .z = 10},
    {.id = Tree, .file = "Episode01/Scene02/E01S02C01_tree.sam", .sheet = kSheet, .z = 10},
    // Placed below the others once the window's height is known; see setUpLayer.
    {.id = MirroredTree, .file = "Episode01/Scene02/E01S02C01_tree.sam", .sheet = kSheet, .z = 20},
    {.id = Glare, .file = "Episode01/Scene02/E01S02C01_glare.sam", .sheet = kSheet, .z = 10},
    {.id = Clouds, .file = "Episode01/Scene02/E01S02C01_clouds.sam", .sheet = kCloudSheet},
    {.id = Lighter, .file = "Episode01/Scene02/E01S02C01_lighter.sam", .sheet = kSheet, .z = 10},
    {.id = ShootingStar, .file = "Episode01/Scene02/E01S02C01_shehab.sam", .sheet = kSheet},
    {.id = Stars, .file = "Episode01/Scene02/E01S02C01_stars.sam", .sheet = kSheet},
};

// The mirrored tree rides the parallax faster than the rest of the picture.
constexpr float kMirroredTreeRatio = 1.6f;
// The rise, in window heights.
constexpr double kRise = 1.5;
constexpr float kRiseSeconds = 15;
constexpr float kRiseEasing = 3;

float windowHeight() { return Director::shared().winSize().height; }

}  // namespace

bool E01S02C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E01S02C01.plhs", "Episode01/Scene02", kNodes, 1)) {
        return false;
    }
    // The other methods use parallax_ unchecked, so a level without this node has to fail the
    // set-up here.
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_) {
        log("error: E01S02C01.plhs lacks the parallax node Parallax");
        return false;
    }
    const double h = windowHeight();
    node(MirroredTree).setFlippedX(true);
    // The second tree is the same animation file flipped, half a window lower. Its position must
    // be set before the loop over the parallax entries, which reads it.
    node(MirroredTree).setPosition(origin() + Point{0, float(-h / 2)});
    for (int id : {Orsel, Carpet, Clouds, Glare, Lighter, ShootingStar, Stars, Tree}) {
        parallax_->attach(&node(id), {1, 1});
    }
    parallax_->attach(&node(MirroredTree), {1, kMirroredTreeRatio});
    // Each node starts as far below its place as its ratio will carry it during the rise.
    for (const ParallaxEntry& entry : parallax_->nodes()) {
        const Point p = entry.node->position();
        // With ratio 1 the shift is zero, so only the mirrored tree moves: 1.5 * h * 0.6 is 0.9 h,
        // about 288 down in a window 320 high. The loop sees only attached nodes, so it has to
        // follow the attach calls.
        entry.node->setPosition(p.x, float(double(p.y) - kRise * h * (double(entry.ratio.y) - 1)));
    }
    saveNodesInOrder(
        {Orsel, Carpet, Clouds, Glare, Lighter, ShootingStar, Stars, Tree, MirroredTree});
    return true;
}

void E01S02C01Layer::registerTouches() {
    listen(node(Orsel), &E01S02C01Layer::onOrselTouched, kFirstPriority, Swallow::Yes);
    listen(node(Tree), &E01S02C01Layer::onTreeTouched, kFirstPriority, Swallow::Yes);
    listen(node(Carpet), &E01S02C01Layer::onCarpetTouched, kFirstPriority, Swallow::Yes);
    listen(node(Lighter), &E01S02C01Layer::onLighterTouched, kFirstPriority, Swallow::Yes);
}

void E01S02C01Layer::initAnimations() {
    AnimationNode& orsel = node(Orsel);
    // The second chapter leaves Orsel in Idle2. Going back needs her in Idle1, the only section in
    // which a tap out of turn gets an answer.
    settlePaused(orsel);
}

void E01S02C01Layer::startAnimations() {
    // The mirrored tree stays still.
    for (int id : {Orsel, Carpet, Glare, Clouds, Lighter, ShootingStar, Stars, Tree}) {
        node(id).resume();
    }
}

void E01S02C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        node(Lighter).play("Idle1", Loop::Yes);
        initParallax();
        break;
    case 1:
        // The tap may come before the 15 seconds are over, which stops the move midway; this puts
        // the view at the end of the rise at once.
        initParallaxUp();
        break;
    }
}

// The view before the rise: the picture a rise above its place.
void E01S02C01Layer::initParallax() { parallax_->setPosition(0, float(kRise * windowHeight())); }

// The view at the end of the rise.
void E01S02C01Layer::initParallaxUp() { parallax_->setPosition(0, 0); }

void E01S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    // Already playing from an earlier chapter or scene, it only fades in again.
    episode01::kNightMusic.start();
    switch (chapter()) {
    case 0:
        moveUp();
        narrate(&E01S02C01Layer::onOrselTurn);
        break;
    case 1:
        node(Orsel).play("Active1", Loop::No);
        // afterPan does not run when the first chapter ends before the move does, so enableStars
        // is called here as well.
        enableStars(true);
        narrate(&E01S02C01Layer::onNext);
        break;
    }
}

void E01S02C01Layer::moveUp() {
    const float rise = float(kRise * windowHeight());
    // The move is relative and relies on the start that initParallax sets: from 1.5 window
    // heights, down by 1.5, it ends at 0, the same place initParallaxUp uses.
    inChapter(parallax_, sequence(easeInOut(moveBy(kRiseSeconds, {0, -rise}), kRiseEasing),
                                  call(this, &E01S02C01Layer::afterPan)));
}

void E01S02C01Layer::afterPan() { enableStars(true); }

void E01S02C01Layer::onOrselTurn() {
    giveTurn(OrselBubble, &E01S02C01Layer::onOrselSmallBubbleTouched, kFirstPriority, Swallow::Yes);
}

void E01S02C01Layer::onOrselSmallBubbleTouched(AnimationNode&) { onOrselTouched(node(Orsel)); }

void E01S02C01Layer::onOrselTouched(AnimationNode& orsel) {
    if (endTurn(OrselBubble)) {
        onNext();
    } else if (orsel.currentSection() == "Idle1") {
        // The reaction is Active3 and not Active1 because the end of Active1 leads to Idle2, while
        // Active3 returns to Idle1 and listens again.
        react(orsel, "Active3");
    }
}

void E01S02C01Layer::onTreeTouched(AnimationNode& tree) {
    react(tree, "Active1", "E01S02C01_tree");
}

void E01S02C01Layer::onCarpetTouched(AnimationNode& carpet) {
    react(carpet, "Active1", "E01S02C01_carpet");
}

void E01S02C01Layer::onLighterTouched(AnimationNode& lighter) {
    react(lighter, "Active1", "E01S02C01_burningVessel");
}

void E01S02C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Orsel:
        // After her own lines she rests without listening; only "Active3" listens again.
        if (section == "Active1") {
            node(Orsel).play("Idle2", Loop::Yes);
        } else if (section == "Active2") {
            node(Orsel).play("Idle1", Loop::Yes);
        } else if (section == "Active3") {
            node(Orsel).play("Idle1", Loop::Yes);
            listen(node(Orsel), &E01S02C01Layer::onOrselTouched, kFirstPriority, Swallow::Yes);
        }
        break;
    case Carpet:
    case Lighter:
    case Tree:
        if (section == "Active1") {
            node(id).play("Idle1", Loop::Yes);
            // react took the touch away, so each node needs its own handler registered again; the
            // three share section names, and only the id tells them apart.
            if (id == Carpet) {
                listen(node(id), &E01S02C01Layer::onCarpetTouched, kFirstPriority, Swallow::Yes);
            } else if (id == Lighter) {
                listen(node(id), &E01S02C01Layer::onLighterTouched, kFirstPriority, Swallow::Yes);
            } else {
                listen(node(id), &E01S02C01Layer::onTreeTouched, kFirstPriority, Swallow::Yes);
            }
        }
        break;
    }
}

void E01S02C01Layer::leaveScene() {
    SceneLayer::leaveScene();
    // The night music goes on through the scenes of groups 1 to 3 of episode 1.
    episode01::kNightMusic.stopOutside();
}

}  // namespace mokt
