/*
 * Plays one chapter as a slow camera move over looping animations. initChapter makes the layer
 * small and lowers it, and zoomIn then brings it to full size while other pieces slide by their
 * own offsets. The same method starts the delayed narration, whose end waits a little longer
 * before calling onNext. The moves and delays all go through inChapter, which ties them to the
 * chapter. The two foreground sprites are fetched in setUpLayer, and zoomIn relies on both being
 * there.
 */
#include "episodes/episode05/E05S11C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

enum NodeId { Camel, Clouds, Flags, Grass, Lesmar, Man, Trees, Woman };

constexpr const char* kSheet1 = "E05S11C01_01_sh01.plist";
constexpr const char* kSheet2 = "E05S11C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = Camel, .file = "Episode05/Scene11/E05S11C01_camel.sam", .sheet = kSheet1, .z = 20},
    {.id = Clouds,
     .file = "Episode05/Scene11/E05S11C01_clouds.sam",
     .sheet = kSheet2,
     .offset = {0, 40}},
    {.id = Flags,
     .file = "Episode05/Scene11/E05S11C01_flags.sam",
     .sheet = kSheet1,
     .z = 15,
     .offset = {20, 3}},
    {.id = Grass,
     .file = "Episode05/Scene11/E05S11C01_grass.sam",
     .sheet = kSheet2,
     .z = 15,
     .offset = {0, -20}},
    {.id = Lesmar, .file = "Episode05/Scene11/E05S11C01_lesmar.sam", .sheet = kSheet2, .z = 25},
    {.id = Man, .file = "Episode05/Scene11/E05S11C01_man.sam", .sheet = kSheet2, .z = 15},
    {.id = Trees, .file = "Episode05/Scene11/E05S11C01_trees.sam", .sheet = kSheet2, .z = 12},
    {.id = Woman, .file = "Episode05/Scene11/E05S11C01_woman.sam", .sheet = kSheet2, .z = 30},
};

constexpr float kZoomSeconds = 30;
constexpr float kNarrationDelay = 1;
constexpr float kAfterNarration = 4;
constexpr float kWideScale = 0.65f;
constexpr float kDrop = 30;

}  // namespace

bool E05S11C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S11C01.plhs", "Episode05/Scene11", kNodes, 0)) {
        return false;
    }
    frontLeft_ = loader->sprite("E05S11C01_frontleft");
    frontRight_ = loader->sprite("E05S11C01_frontright");
    // The sprites come from the level file and not from kNodes, so buildScene can succeed without
    // them. zoomIn uses both unchecked, hence the refusal here.
    if (!frontLeft_ || !frontRight_) {
        log("error: E05S11C01.plhs lacks E05S11C01_frontleft or E05S11C01_frontright");
        return false;
    }
    return true;
}

void E05S11C01Layer::initAnimations() {
    for (int id : {Camel, Clouds, Flags, Grass, Lesmar, Man, Trees, Woman}) {
        node(id).play("Idle1", Loop::Yes);
        // Each node is put into its loop but held still until startAnimations; a node missing from
        // that second list would stay frozen.
        node(id).pause();
    }
}

void E05S11C01Layer::startAnimations() {
    for (int id : {Camel, Clouds, Flags, Grass, Lesmar, Man, Trees, Woman}) {
        node(id).resume();
    }
}

// Wide, and lower than where the layer stands (the drop adds up if the chapter is set up again
// on the same layer).
void E05S11C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setScale(kWideScale);
        setPosition(position() + Point{0, -kDrop});
    }
}

void E05S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        zoomIn();
    }
}

// Thirty seconds in; the foreground pieces and the grass slide away meanwhile.
void E05S11C01Layer::zoomIn() {
    const Size win = Director::shared().winSize();
    const float c = Director::shared().contentScaleFactor();
    inChapter(this, scaleTo(kZoomSeconds, 1));
    inChapter(this, moveBy(kZoomSeconds, {position().x, -kDrop}));
    // The offsets follow the window: at 1024 by 768 the left piece moves by {-286, -192} and the
    // right one by {244, -192}, so they part sideways while both sink.
    inChapter(frontLeft_, moveBy(kZoomSeconds, {-win.width / 4 - 30, -win.height / 4}));
    inChapter(frontRight_, moveBy(kZoomSeconds, {500 - win.width / 4, -win.height / 4}));
    // The grass also depends on the content scale factor: at 1024 by 768 it moves by {512, -16}
    // with a factor of 1, and by {256, -208} with 2.
    inChapter(&node(Grass),
              moveBy(kZoomSeconds, {win.width / (2 * c), win.height / (2 * c) - 400}));
    // Runs beside the zoom and doesn't wait for it. With a narration of 20 seconds, onNext comes
    // at 1 + 20 + 4 = 25 seconds, five before the zoom would end.
    inChapter(this, sequence(delay(kNarrationDelay), call(this, &E05S11C01Layer::startNarration)));
}

void E05S11C01Layer::startNarration() { narrate(&E05S11C01Layer::onNarrationEnd); }

// The pause after the narration belongs to the chapter: a chapter button cancels it.
void E05S11C01Layer::onNarrationEnd() {
    inChapter(this, sequence(delay(kAfterNarration), call(this, &E05S11C01Layer::onNext)));
}

}  // namespace mokt
