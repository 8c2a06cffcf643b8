/*
 * Runs three narrated chapters, each of which goes on to the next through onNext. The first holds
 * the far framing, the second zooms in while props slide and the stones appear, and the third
 * starts from the end of that zoom and moves the layer on. initChapter sets each chapter's
 * starting positions outright, so the moves in zoomIn and moveCamera depend on it having run. Taps
 * on the boys, the bag and the trees play Active1, and OnAnimSectionEnd then makes them ready for
 * another tap.
 */
#include "episodes/episode06/E06S11C01.h"

#include "episodes/common/MusicSpan.h"
#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Box, FirstBoy, SecondBoy, FrontBag, Lights, Stones, FirstTree, SecondTree };

constexpr const char* kBoySheet = "E06S11C01_01_sh01.plist";
constexpr const char* kPropSheet = "E06S11C01_02_sh02.plist";
constexpr const char* kTreeSheet = "E06S11C01_03_sh03.plist";

// The node rows apply this shift when the scene is built, but setPosition replaces it, so
// initChapter has to add it again wherever it puts a node back.
constexpr Point kOffset{-100, 0};

constexpr NodeRow kNodes[] = {
    {.id = Box,
     .file = "Episode06/Scene11/E06S11C01_box.sam",
     .sheet = kBoySheet,
     .offset = kOffset},
    {.id = FirstBoy,
     .file = "Episode06/Scene11/E06S11C01_boy1.sam",
     .sheet = kBoySheet,
     .offset = kOffset},
    {.id = SecondBoy,
     .file = "Episode06/Scene11/E06S11C01_boy2.sam",
     .sheet = kPropSheet,
     .offset = kOffset},
    {.id = FrontBag,
     .file = "Episode06/Scene11/E06S11C01_frontBag.sam",
     .sheet = kPropSheet,
     .offset = kOffset},
    {.id = Lights,
     .file = "Episode06/Scene11/E06S11C01_lights.sam",
     .sheet = kPropSheet,
     .offset = kOffset},
    // They appear in the second chapter.
    {.id = Stones,
     .file = "Episode06/Scene11/E06S11C01_stones.sam",
     .sheet = kPropSheet,
     .section = "",
     .offset = kOffset,
     .paused = false},
    {.id = FirstTree,
     .file = "Episode06/Scene11/E06S11C01_tree1.sam",
     .sheet = kTreeSheet,
     .offset = kOffset},
    {.id = SecondTree,
     .file = "Episode06/Scene11/E06S11C01_tree2.sam",
     .sheet = kTreeSheet,
     .offset = kOffset},
};

// E06S12C01.cpp names the same track and the same pair of scenes, so a change to either has to be
// made in both places.
constexpr const char* kMusic = "E06S11_12_MoktSad_DistantNey_Desert_Wind5";

// Framings (the layer's position and the slides are in the level layer's coordinates).
constexpr float kFarScale = 0.52f;
constexpr Point kFarAt{115, -70};
constexpr Point kNearAt{-400, -70};
constexpr Point kLowAt{-400, -300};

constexpr float kZoomSeconds = 9;
constexpr float kZoomEasing = 1;
constexpr float kSlideSeconds = 7;
// Where the zoom slides the near tree, the boys, the box and the bag; the last chapter shows
// them there.
struct Slide {
    int id;
    Point to;
};
// The targets are absolute, with neither origin() nor kOffset added. The first boy, for example,
// goes from origin() + (-100, 0) to exactly (-600, -70). The slides last 7 s and the zoom 9 s, so
// the props are in place two seconds before the camera stops.
constexpr Slide kSlides[] = {
    {FirstTree, {-300, -70}}, {FirstBoy, {-600, -70}}, {SecondBoy, {-700, -70}},
    {Box, {-600, -70}},       {FrontBag, {-500, -70}},
};
constexpr float kStonesWait = 4;

constexpr float kMoveSeconds = 7;
constexpr float kMoveEasing = 2;
constexpr float kTreeSinkSeconds = 5;
constexpr Point kTreeSink{0, -50};

}  // namespace

bool E06S11C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S11C01.plhs", "Episode06/Scene11", kNodes, 0)) {
        return false;
    }
    // Started only after the scene has been built, so a failed setup leaves no music playing. The
    // id is kept for beforeLeaveScene.
    musicId_ = AudioManager::sharedManager()->playTransitionalMusic(kMusic, false);
    return true;
}

void E06S11C01Layer::registerTouches() {
    listen(node(FirstTree), &E06S11C01Layer::onTreeTouched);
    listen(node(SecondTree), &E06S11C01Layer::onTreeTouched);
    listen(node(FirstBoy), &E06S11C01Layer::onFrontTouched);
    listen(node(SecondBoy), &E06S11C01Layer::onFrontTouched);
    listen(node(FrontBag), &E06S11C01Layer::onFrontTouched);
}

void E06S11C01Layer::initAnimations() {
    AnimationNode& stones = node(Stones);
    switch (chapter()) {
    case 0:
    case 1:
        // Held at the start of a single pass until showStones resumes it; the last chapter goes
        // straight to the looping Idle2.
        stones.play("Idle1", Loop::No);
        stones.pause();
        break;
    case 2:
        stones.play("Idle2", Loop::Yes);
        break;
    }
}

void E06S11C01Layer::startAnimations() {
    // Stones is left out on purpose: resuming it here would use up its single Idle1 pass while it
    // is still hidden.
    for (int id : {Box, FirstBoy, SecondBoy, FrontBag, FirstTree, SecondTree}) {
        node(id).resume();
    }
}

void E06S11C01Layer::initChapter() {
    SceneLayer::initChapter();
    const int c = chapter();
    if (c == 0 || c == 1) {
        setScale(kFarScale);
        setPosition(kFarAt);
        node(Stones).setVisible(false);
        for (int id : {FirstTree, FirstBoy, SecondBoy, Box, FrontBag}) {
            node(id).setPosition(origin() + kOffset);
        }
        if (c == 1) {
            node(SecondTree).setPosition(origin() + kOffset);
        }
    } else if (c == 2) {
        node(Stones).setVisible(true);
        // moveCamera sinks this tree by a relative 50, so it needs a fixed start. Without this
        // line a second run of the chapter would begin 50 lower and end 100 below its place.
        node(SecondTree).setPosition(origin() + kOffset);
        // Reached without the zoom (back from the next scene, or resumed here), the boys
        // would stand outside the closer framing.
        for (const Slide& slide : kSlides) {
            node(slide.id).setPosition(slide.to);
        }
        setScale(1);
        setPosition(kNearAt);
    }
}

void E06S11C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E06S11C01Layer::onNext);
        break;
    case 1:
        narrate(&E06S11C01Layer::onNext);
        zoomIn();
        break;
    case 2:
        narrate(&E06S11C01Layer::onNext);
        moveCamera();
        break;
    }
}

// The camera closes in while the boys, the box, the bag and the near tree slide across.
void E06S11C01Layer::zoomIn() {
    inChapter(this, easeInOut(scaleTo(kZoomSeconds, 1), kZoomEasing));
    inChapter(this, moveTo(kZoomSeconds, kNearAt));
    for (const Slide& slide : kSlides) {
        inChapter(&node(slide.id), moveTo(kSlideSeconds, slide.to));
    }
    inChapter(this, sequence(delay(kStonesWait), call(this, &E06S11C01Layer::showStones)));
}

void E06S11C01Layer::showStones() {
    // Past the second chapter initAnimations has already put the stones into Idle2, and before it
    // they must stay hidden.
    if (chapter() != 1) {
        return;
    }
    AnimationNode& stones = node(Stones);
    stones.setVisible(true);
    AudioManager::sharedManager()->playEffect("E06S11C01_stones");
    stones.resume();
}

void E06S11C01Layer::moveCamera() {
    inChapter(this, easeInOut(moveTo(kMoveSeconds, kLowAt), kMoveEasing));
    // The tree sinks for 5 s and the layer moves for 7 s, so the tree comes to rest first.
    inChapter(&node(SecondTree), easeInOut(moveBy(kTreeSinkSeconds, kTreeSink), kMoveEasing));
}

// Only the first boy throws with a sound; the second boy and the bag only move.
void E06S11C01Layer::onFrontTouched(AnimationNode& front) {
    // A tap during a throw must not restart it. Either way the touch is taken off, and the end of
    // Active1 passes this handler to rest.
    if (front.currentSection() != "Idle1") {
        front.unregisterTouch();
        return;
    }
    front.play("Active1", Loop::No);
    if (front.nodeId() == FirstBoy) {
        AudioManager::sharedManager()->playEffect("E06S11C01_BoyThrowingStone");
    }
    front.unregisterTouch();
}

void E06S11C01Layer::onTreeTouched(AnimationNode& tree) {
    if (tree.currentSection() == "Idle1") {
        react(tree, "Active1", "E01S02C01_tree");
    } else {
        tree.unregisterTouch();
    }
}

void E06S11C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // The idle sections also end, and they must not send a node to rest again.
    if (section != "Active1") {
        return;
    }
    switch (id) {
    case FirstBoy:
    case SecondBoy:
    case FrontBag:
        rest(node(id), &E06S11C01Layer::onFrontTouched);
        break;
    case FirstTree:
    case SecondTree:
        rest(node(id), &E06S11C01Layer::onTreeTouched);
        break;
    }
}

void E06S11C01Layer::beforeLeaveScene() {
    // The music goes on into the next scene of its span.
    stopTransitionalMusicOutside(5, {"E06Scene11", "E06Scene12"}, musicId_);
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
