/*
 * Narrates a market scene while the layer shrinks, and lets its crows, canvases, door and jar
 * answer taps. setUpLayer builds the node table and starts the shared music, then the first
 * chapter sets the scale and starts narration and zoom together. A tap goes from the handler to
 * the node's Active1 section, and the end of that section comes back through OnAnimSectionEnd,
 * which puts the node to rest with a handler again. The handler chosen there has to match the one
 * given in registerTouches, or a prop would answer differently after its first tap.
 */
#include "episodes/episode06/E06S02C01.h"

#include "episodes/episode06/SadDarkSpan.h"
#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// The order matters, because loops run over these ids: FarCrow1 to FarCrow6 (0 to 5) share one
// handler, and FarCrow1 to RightShop (0 to 13) are paused and resumed together. An id added after
// RightShop would be missed by both.
enum NodeId {
    FarCrow1,
    FarCrow2,
    FarCrow3,
    FarCrow4,
    FarCrow5,
    FarCrow6,
    Canvas1,
    Canvas2,
    Door,
    Jar,
    LeftCrow,
    LeftShop,
    RightCrow,
    RightShop,
};

// The jar and the two crows are offered a touch before the roofs and the canvases.
constexpr int kNearPriority = 1;
// The layer goes from 1 to 0.8 of its size, so something 100 units wide ends up 80 wide.
constexpr float kNearScale = 1;
constexpr float kFarScale = 0.8f;

constexpr const char* kSheet = "E06S02C01_sh01.plist";

// The four rows with an offset are the four nodes that zoomOut moves to origin(). Another row
// given an offset needs a move there too.
constexpr NodeRow kNodes[] = {
    {.id = FarCrow1, .file = "Episode06/Scene02/E06S02C01_c1.sam", .sheet = kSheet},
    {.id = FarCrow2, .file = "Episode06/Scene02/E06S02C01_c2.sam", .sheet = kSheet},
    {.id = FarCrow3, .file = "Episode06/Scene02/E06S02C01_c3.sam", .sheet = kSheet},
    {.id = FarCrow4, .file = "Episode06/Scene02/E06S02C01_c4.sam", .sheet = kSheet},
    {.id = FarCrow5, .file = "Episode06/Scene02/E06S02C01_c5.sam", .sheet = kSheet},
    {.id = FarCrow6, .file = "Episode06/Scene02/E06S02C01_c6.sam", .sheet = kSheet},
    {.id = Canvas1, .file = "Episode06/Scene02/E06S02C01_canvas1.sam", .sheet = kSheet, .z = 5},
    {.id = Canvas2, .file = "Episode06/Scene02/E06S02C01_canvas2.sam", .sheet = kSheet, .z = 5},
    {.id = Door, .file = "Episode06/Scene02/E06S02C01_door.sam", .sheet = kSheet},
    {.id = Jar, .file = "Episode06/Scene02/E06S02C01_jar.sam", .sheet = kSheet, .offset = {50, 0}},
    {.id = LeftCrow,
     .file = "Episode06/Scene02/E06S02C01_leftC.sam",
     .sheet = kSheet,
     .z = 5,
     .offset = {-150, 0}},
    {.id = LeftShop, .file = "Episode06/Scene02/E06S02C01_leftShop.sam", .sheet = kSheet},
    {.id = RightCrow,
     .file = "Episode06/Scene02/E06S02C01_rightC.sam",
     .sheet = kSheet,
     .z = 5,
     .offset = {50, 0}},
    {.id = RightShop,
     .file = "Episode06/Scene02/E06S02C01_rightShop.sam",
     .sheet = kSheet,
     .offset = {50, 0}},
};

}  // namespace

bool E06S02C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E06S02C01.plhs", "Episode06/Scene02", kNodes, 0)) {
        return false;
    }
    // Reached only when the base set-up and the build have both succeeded, so a failed scene
    // starts no music.
    music_ = kSadDark.start();
    return true;
}

void E06S02C01Layer::registerTouches() {
    for (int id = FarCrow1; id <= FarCrow6; ++id) {
        listen(node(id), &E06S02C01Layer::onFarCrowsTouched);
    }
    listen(node(Canvas1), &E06S02C01Layer::onCanvas1Touched);
    listen(node(Canvas2), &E06S02C01Layer::onCanvas2Touched);
    listen(node(Door), &E06S02C01Layer::onDoorTouched);
    listen(node(Jar), &E06S02C01Layer::onJarTouched, kNearPriority);
    listen(node(LeftCrow), &E06S02C01Layer::onLeftCrowTouched, kNearPriority);
    listen(node(RightCrow), &E06S02C01Layer::onRightCrowTouched, kNearPriority);
}

void E06S02C01Layer::initAnimations() {
    for (int id = FarCrow1; id <= RightShop; ++id) {
        node(id).pause();
    }
}

// The shops stand still.
void E06S02C01Layer::startAnimations() {
    for (int id = FarCrow1; id <= RightShop; ++id) {
        node(id).resume();
    }
    // The loop has just resumed the shops with the rest, so these two pauses have to come after
    // it.
    node(LeftShop).pause();
    node(RightShop).pause();
}

void E06S02C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        // scaleTo is given only its target, so the size the zoom begins from has to be set before
        // zoomOut runs.
        setScale(kNearScale);
    }
}

void E06S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        // Its end moves on by itself, in auto-play or not.
        narrate(&E06S02C01Layer::onNext);
        zoomOut();
    }
}

// English draws back faster than the other languages. The near props' moves run on into the
// next chapter; the zoom and the left crow's stop with this one.
void E06S02C01Layer::zoomOut() {
    // In English the zoom takes 9 s and the near props 8.5 s, elsewhere 13 s and 12.5 s, so they
    // arrive half a second before the zoom ends. The left crow uses the zoom's own time and
    // arrives with it.
    const float zoom = englishOr(9.0f, 13.0f);
    const float near = englishOr(8.5f, 12.5f);
    inChapter(this, scaleTo(zoom, kFarScale));
    for (int id : {RightCrow, Jar, RightShop}) {
        node(id).runAction(moveTo(near, origin()));
    }
    inChapter(&node(LeftCrow), moveTo(zoom, origin()));
}

void E06S02C01Layer::onFarCrowsTouched(AnimationNode& crow) {
    react(crow, "Active1", "E06S02C01_farCrow");
}

void E06S02C01Layer::onLeftCrowTouched(AnimationNode& crow) {
    reactFromRest(crow, "E06S02C01_crow02");
}

void E06S02C01Layer::onRightCrowTouched(AnimationNode& crow) {
    reactFromRest(crow, "E06S02C01_crow01");
}

void E06S02C01Layer::onCanvas1Touched(AnimationNode& canvas) { reactFromRest(canvas); }

void E06S02C01Layer::onCanvas2Touched(AnimationNode& canvas) { reactFromRest(canvas); }

void E06S02C01Layer::onDoorTouched(AnimationNode& door) { reactFromRest(door); }

void E06S02C01Layer::onJarTouched(AnimationNode& jar) {
    // The jar plays its section and sound itself instead of going through react, then stops
    // listening until the end of Active1 brings it to rest. Outside Idle1 a tap changes nothing.
    if (jar.currentSection() == "Idle1") {
        jar.play("Active1", Loop::No);
        AudioManager::sharedManager()->playEffect("E01S01C01_pot");
        jar.unregisterTouch();
    }
}

void E06S02C01Layer::reactFromRest(AnimationNode& prop, const char* sound) {
    // A tap that comes while Active1 is still playing is dropped, so neither the movement nor the
    // sound starts over.
    if (prop.currentSection() == "Idle1") {
        react(prop, "Active1", sound);
    }
}

// Registered again at the turn pattern's priority; the near props keep the priority of their
// first registration.
void E06S02C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (section != "Active1" || id == LeftShop || id == RightShop) {
        return;
    }
    using Handler = void (E06S02C01Layer::*)(AnimationNode&);
    // The far crows have no case of their own: FarCrow3, id 2, falls through the switch and keeps
    // this handler. The shops would get it too if they were not turned away above.
    Handler handler = &E06S02C01Layer::onFarCrowsTouched;
    switch (id) {
    case Canvas1:
        handler = &E06S02C01Layer::onCanvas1Touched;
        break;
    case Canvas2:
        handler = &E06S02C01Layer::onCanvas2Touched;
        break;
    case Door:
        handler = &E06S02C01Layer::onDoorTouched;
        break;
    case Jar:
        handler = &E06S02C01Layer::onJarTouched;
        break;
    case LeftCrow:
        handler = &E06S02C01Layer::onLeftCrowTouched;
        break;
    case RightCrow:
        handler = &E06S02C01Layer::onRightCrowTouched;
        break;
    }
    rest(node(id), handler);
}

void E06S02C01Layer::beforeLeaveScene() {
    SceneLayer::beforeLeaveScene();
    // The scenes up to the fifth start the same music, so this one leaves the stopping to the
    // shared span.
    kSadDark.stopOutside();
}

}  // namespace mokt
