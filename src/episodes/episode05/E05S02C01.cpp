/*
 * Runs a harbour scene of one chapter on a timer and answers taps meanwhile. startChapter() starts
 * the sea loop and the camera move, and a delayed call ends the chapter. A touch reaches the
 * layer's touchBegan() first, which stores the point; the sand and water handlers then put the
 * next node of a pool there and play it. The boat and the palms play sections of their own, and
 * OnAnimSectionEnd() returns them to rest. leaveScene() stops the sea and removes the touch
 * handling.
 */
#include "episodes/episode05/E05S02C01.h"

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId {
    Boat,
    Flag,
    Ship,
    Trees,
    Waves,
    Dust,
    // The sand and the water that take the taps, and the clouds that drift over the harbour.
    Ground,
    Water,
    Clouds,
    // The number follows from the entries above: Clouds is 8, so this is 9. An entry added before
    // it shifts the splashes, while the puffs keep their fixed start at 17.
    FirstSplash,     // the water pool: 9 to 14
    FirstPuff = 17,  // the wind pool: 17 to 22
};
// Both pools rely on this size, and each needs that many rows in kNodes. Splash ids must also stay
// below FirstPuff: with 9 splashes the last would be 9 + 8 = 17, the first puff.
constexpr int kPoolSize = 6;

constexpr const char* kSheet1 = "E05S02C01_01_sh01.plist";
constexpr const char* kSheet2 = "E05S02C01_02_sh02.plist";
constexpr const char* kDustFile = "Episode05/Scene02/E05S02C01_dust.sam";
constexpr const char* kSplashFile = "Episode05/Scene02/E05S02C01_splash.sam";

// Rows for the dust and the splashes differ only by id within their kind. They are made unpaused
// because startAnimations() does not resume them.
constexpr NodeRow dustRow(int id) {
    return {
        .id = id, .file = kDustFile, .sheet = kSheet2, .section = "", .z = 300, .paused = false};
}
constexpr NodeRow splashRow(int id) {
    return {
        .id = id, .file = kSplashFile, .sheet = kSheet2, .section = "", .z = 250, .paused = false};
}

// In the order they are made, which is the order they are drawn in (within a z order).
constexpr NodeRow kNodes[] = {
    {.id = Boat, .file = "Episode05/Scene02/E05S02C01_boat.sam", .sheet = kSheet1, .z = 100},
    {.id = Flag, .file = "Episode05/Scene02/E05S02C01_flag1.sam", .sheet = kSheet1, .z = 100},
    {.id = Ship, .file = "Episode05/Scene02/E05S02C01_ship.sam", .sheet = kSheet1, .z = 100},
    {.id = Trees, .file = "Episode05/Scene02/E05S02C01_trees.sam", .sheet = kSheet1, .z = 400},
    {.id = Waves, .file = "Episode05/Scene02/E05S02C01_waves.sam", .sheet = kSheet2, .z = 200},
    dustRow(Dust),
    {.id = Ground,
     .file = "Episode05/Scene02/E05S02C01_ground.sam",
     .sheet = kSheet2,
     .z = 150,
     .paused = false},
    {.id = Water,
     .file = "Episode05/Scene02/E05S02C01_water.sam",
     .sheet = kSheet2,
     .z = 50,
     .paused = false},
    {.id = Clouds, .file = "Episode05/Scene02/E05S02C01_clouds.sam", .sheet = kSheet2, .z = 40},
    splashRow(FirstSplash),
    splashRow(FirstSplash + 1),
    splashRow(FirstSplash + 2),
    splashRow(FirstSplash + 3),
    splashRow(FirstSplash + 4),
    splashRow(FirstSplash + 5),
    dustRow(FirstPuff),
    dustRow(FirstPuff + 1),
    dustRow(FirstPuff + 2),
    dustRow(FirstPuff + 3),
    dustRow(FirstPuff + 4),
    dustRow(FirstPuff + 5),
};

// The sand and the water are offered a tap before the boat and the palms, which lie on them,
// and the layer before both, so that it knows where the tap fell.
constexpr int kGroundPriority = 10;
constexpr int kTouchPointPriority = kGroundPriority - 1;

constexpr Point kStartShift{-45, -55};
constexpr float kStartScale = 0.58f;
constexpr float kSettleSeconds = 7;
constexpr float kPlaySeconds = 60;
// The splash shows a little left of the finger.
constexpr Point kSplashShift{-9, 0};

}  // namespace

bool E05S02C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S02C01.plhs", "Episode05/Scene02", kNodes, 0)) {
        return false;
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPointPriority);
    // The layer accepts every touch in touchBegan(), so it must not swallow them; otherwise the
    // sand, the water, the boat and the palms would get no taps.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void E05S02C01Layer::registerTouches() {
    listen(node(Boat), &E05S02C01Layer::onBoatTouched);
    listen(node(Trees), &E05S02C01Layer::onTreeTouched);
    listen(node(Ground), &E05S02C01Layer::onBgTouched, kGroundPriority);
    listen(node(Water), &E05S02C01Layer::onWaterTouched, kGroundPriority);
}

void E05S02C01Layer::initAnimations() {
    // The boat and the ship play their first section once, the others loop. All are held until
    // startAnimations(), which also resumes the clouds; those keep the section they were made
    // with.
    node(Boat).play("Idle1", Loop::No);
    node(Flag).play("Idle1", Loop::Yes);
    node(Ship).play("Idle1", Loop::No);
    node(Trees).play("Idle1", Loop::Yes);
    node(Waves).play("Idle1", Loop::Yes);
    for (int id : {Boat, Flag, Ship, Trees, Waves}) {
        node(id).pause();
    }
}

void E05S02C01Layer::startAnimations() {
    for (int id : {Boat, Flag, Ship, Trees, Waves, Clouds}) {
        node(id).resume();
    }
}

void E05S02C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        // The shift is added to the position the base call leaves, so that call has to come first.
        // From (0, 0) the layer starts at (-45, -55) and scale 0.58, and zoomIn() brings it to (0,
        // 0) and scale 1.
        setPosition(position() + kStartShift);
        setScale(kStartScale);
    }
}

void E05S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        // Coming back to the chapter restarts the sea rather than adding a second one.
        AudioManager::sharedManager()->stopBgEffect(seaLoop_);
        seaLoop_ = AudioManager::sharedManager()->playBgEffect("OceanBackground", true);
        zoomIn();
    }
}

// The camera settles; the story goes on a minute later, also in auto-play.
void E05S02C01Layer::zoomIn() {
    // The three actions run side by side. Scale and move both take 7 s and end together; the 60 s
    // count from the same start, which leaves 53 s after the camera has settled.
    inChapter(this, scaleTo(kSettleSeconds, 1));
    inChapter(this, easeInOut(moveTo(kSettleSeconds, {0, 0}), 1));
    inChapter(this, sequence(delay(kPlaySeconds), call(this, &E05S02C01Layer::onNext)));
}

bool E05S02C01Layer::touchBegan(Touch* touch) {
    // Stored in the layer's own space, so a tap during the camera move still gives the right place
    // for the effect.
    touchPoint_ = convertToNodeSpace(touch->location());
    return true;
}

// index holds the slot to hand out next. Six calls return 0 to 5 and leave it at 6; the seventh
// sets it back to 0, so a quick seventh tap takes over the oldest effect. The reference lets each
// pool keep its own count.
int E05S02C01Layer::nextInPool(int& index) {
    if (index > kPoolSize - 1) {
        index = 0;
    }
    return index++;
}

void E05S02C01Layer::onBgTouched(AnimationNode&) {
    AnimationNode& puff = node(FirstPuff + nextInPool(windPoolIndex_));
    puff.setPosition(touchPoint_);
    puff.play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("windEffect");
}

void E05S02C01Layer::onWaterTouched(AnimationNode&) {
    AnimationNode& splash = node(FirstSplash + nextInPool(waterPoolIndex_));
    // A tap at (100, 80) shows its splash at (91, 80).
    splash.setPosition(touchPoint_ + kSplashShift);
    splash.play("Active1", Loop::No);
    AudioManager::sharedManager()->playEffect("waterEffect");
}

// The section at rest decides the next move: Idle1 leads over Active1 to Idle2, that over Active2
// to Idle3, and from there Active1 follows again. Idle1 is thus seen only before the first tap.
void E05S02C01Layer::onBoatTouched(AnimationNode& boat) {
    const std::string& section = boat.currentSection();
    if (section == "Idle1" || section == "Idle3") {
        boat.play("Active1", Loop::No);
    } else if (section == "Idle2") {
        boat.play("Active2", Loop::No);
    }
    // Further taps are shut out until rest() is given the handler again, so one rocking and one
    // sound run at a time.
    boat.unregisterTouch();
    boatSound_ = AudioManager::sharedManager()->playEffect("E05S02C01_boat");
}

void E05S02C01Layer::onTreeTouched(AnimationNode& trees) {
    if (trees.currentSection() == "Idle1") {
        react(trees, "Active1", "E01S02C01_tree");
    }
    trees.unregisterTouch();
}

void E05S02C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Boat && (section == "Active1" || section == "Active2")) {
        rest(node(Boat), &E05S02C01Layer::onBoatTouched, section == "Active1" ? "Idle2" : "Idle3");
        // Stopped by the id kept at the tap, so the sound does not outlast the movement.
        AudioManager::sharedManager()->stopEffect(boatSound_);
    } else if (id == Trees && section == "Active1") {
        rest(node(Trees), &E05S02C01Layer::onTreeTouched);
    }
}

void E05S02C01Layer::leaveScene() {
    // The sea was started as a loop and would not end by itself.
    AudioManager::sharedManager()->stopBgEffect(seaLoop_);
    removeTouchHandling();
    setTouchEnabled(false);
    SceneLayer::leaveScene();
}

}  // namespace mokt
