/*
 * Moves the whole layer as a camera over one of two backdrops, with the town's nodes shown only in
 * chapter 0. initChapter places the layer where the coming tilt begins, and startChapter starts
 * the tilt, whose spawn also holds the delayed narration; the narration's end calls onNext. A
 * tapped jar or tree stops listening while it plays Active1, and OnAnimSectionEnd then returns it
 * to Idle1 and registers it again.
 */
#include "episodes/episode07/E07S10C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

enum NodeId { Front, Jars, Lights, Tree1, Tree2 };

constexpr const char* kSheet1 = "E07S10C01_01_sh01.plist";
constexpr const char* kSheet2 = "E07S10C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Front, .file = "Episode07/Scene10/E07S10C01_front.sam", .sheet = kSheet1, .z = 10},
    {.id = Jars, .file = "Episode07/Scene10/E07S10C01_jars.sam", .sheet = kSheet1, .z = 15},
    {.id = Lights, .file = "Episode07/Scene10/E07S10C01_lights.sam", .sheet = kSheet1, .z = 10},
    {.id = Tree1,
     .file = "Episode07/Scene10/E07S10C01_tree1.sam",
     .sheet = kSheet2,
     .loop = Loop::No,
     .z = 15},
    {.id = Tree2,
     .file = "Episode07/Scene10/E07S10C01_tree2.sam",
     .sheet = kSheet2,
     .loop = Loop::No,
     .z = 15},
};

// In front of the star trail; the jars stand in front of the trees.
constexpr int kJarsPriority = -10;
constexpr int kTreePriority = -5;

constexpr float kTiltSeconds = 12;
constexpr float kTiltRate = 2;
constexpr float kPause = 3;
// The layer goes down 370 units, which makes the view seem to rise.
constexpr Point kOverTown{0, -370};
constexpr float kParallaxDrop = -270;

}  // namespace

bool E07S10C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S10C01.plhs", "Episode07/Scene10", kNodes, 0)) {
        return false;
    }
    cityBg_ = loader->sprite("E07S10C01_cityBg");
    gharBg_ = loader->sprite("E07S10C01_gharBg");
    parallax_ = loader->parallaxNode("Parallax");
    // The chapter methods use these pointers without a check, so a level that lacks one has to
    // fail here.
    if (!cityBg_ || !gharBg_ || !parallax_) {
        log("error: E07S10C01.plhs lacks a background or the parallax node");
        return false;
    }
    parallax_->attach(&node(Tree1), {0, 1});
    parallax_->attach(&node(Tree2), {0, 1});
    return true;
}

void E07S10C01Layer::initAnimations() {
    // Chapter 0 shows and resumes the town's nodes, chapter 1 hides and pauses them, and a later
    // chapter would leave them as they are.
    const bool town = chapter() == 0;
    if (chapter() > 1) {
        return;
    }
    for (int id : {Front, Jars, Lights, Tree1, Tree2}) {
        node(id).setVisible(town);
        if (town) {
            node(id).resume();
        } else {
            node(id).pause();
        }
    }
}

void E07S10C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        enableStars(true);
        setPosition(0, 0);
        cityBg_->setVisible(true);
        gharBg_->setVisible(false);
        node(Tree1).setPosition(origin());
        node(Tree2).setPosition(origin());
        break;
    case 1:
        // The same point tiltUp ends at, so the way down starts from there even when the chapter
        // is entered directly.
        setPosition(kOverTown);
        cityBg_->setVisible(false);
        gharBg_->setVisible(true);
        break;
    }
}

void E07S10C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Only the tilt waits for the 3 s pause; the jars and trees are registered at once and can
        // be tapped during it.
        inChapter(this, sequence({delay(kPause), call(this, &E07S10C01Layer::tiltUp)}));
        listenJars();
        listenTree(node(Tree1));
        listenTree(node(Tree2));
        break;
    case 1:
        tiltDown();
        // These nodes are hidden now but were registered to swallow touches, so they must stop
        // listening or they could take taps meant for something else.
        for (int id : {Tree1, Tree2, Jars}) {
            node(id).unregisterTouch();
        }
        break;
    }
}

// The narrator speaks while the camera still tilts: the pause runs from the tilt's start.
void E07S10C01Layer::tiltUp() {
    // Counted from the chapter's start, the tilt runs from 3 s to 15 s, and the narration begins
    // at 5 s or 6 s, as arabicOr chooses between 2 and 3.
    inChapter(
        this,
        spawn(easeInOut(moveTo(kTiltSeconds, kOverTown), kTiltRate),
              sequence({delay(arabicOr(2.0f, 3.0f)), call(this, &E07S10C01Layer::runNarraition)})));
    const float c = Director::shared().contentScaleFactor();
    // Half the window's width divided by the content scale: a width of 1024 gives x = 512 at
    // factor 1 and 256 at factor 2. The move shares the layer's duration and easing rate, so both
    // start, slow down and stop together.
    const Point parallaxTo{Director::shared().winSize().width / (2 * c), kParallaxDrop};
    inChapter(parallax_, easeInOut(moveTo(kTiltSeconds, parallaxTo), kTiltRate));
}

void E07S10C01Layer::tiltDown() {
    inChapter(
        this,
        spawn(easeInOut(moveTo(kTiltSeconds, Point{0, 0}), kTiltRate),
              sequence({delay(arabicOr(1.0f, 5.0f)), call(this, &E07S10C01Layer::runNarraition)})));
}

// The end of the narration moves the story on, not the end of the tilt, so the two lengths are
// independent.
void E07S10C01Layer::runNarraition() { narrate(&E07S10C01Layer::onNext); }

void E07S10C01Layer::onJarTouched(AnimationNode& jars) {
    // Dropped before the reaction starts, so a second tap cannot restart Active1 halfway;
    // listenJars registers the jars again when it ends.
    jars.unregisterTouch();
    if (jars.currentSection() == "Idle1") {
        react(jars, "Active1", "E01S01C01_pot");
    }
}

void E07S10C01Layer::onTreeTouched(AnimationNode& tree) {
    tree.unregisterTouch();
    if (tree.currentSection() == "Idle1") {
        react(tree, "Active1", "E01S02C01_tree");
    }
}

void E07S10C01Layer::listenJars() {
    listen(node(Jars), &E07S10C01Layer::onJarTouched, kJarsPriority, Swallow::Yes);
}

void E07S10C01Layer::listenTree(AnimationNode& tree) {
    listen(tree, &E07S10C01Layer::onTreeTouched, kTreePriority, Swallow::Yes);
}

void E07S10C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section != "Active1") {
        return;
    }
    switch (id) {
    case Jars:
        node(Jars).play("Idle1", Loop::Yes);
        listenJars();
        break;
    case Tree1:
    case Tree2:
        // The trees' idle plays once, as in their kNodes rows, while the jars' idle loops. Its end
        // is not Active1, so the check above leaves the tree standing still.
        node(id).play("Idle1", Loop::No);
        listenTree(node(id));
        break;
    }
}

}  // namespace mokt
