/*
 * Builds a street on a parallax node, zooms out over it, then runs a chain of entrances. Each link
 * starts at the end of an animation: OnAnimSectionEnd() sees the door open and turns to the second
 * man, sees him arrive and turns to the third, and sees the third man's second walk end and calls
 * onNext(). In auto-play the same touch handlers are called directly instead of waiting for a
 * finger. doorOpen_ and man2Arrived_ tell the handlers how far the chain has come, and
 * initChapter() clears them.
 */
#include "episodes/episode04/E04S03C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Door, Glow, Man1, Man2, Man3 };
enum BubbleId { Man2Bubble, Man3Bubble };

constexpr const char* kSheet1 = "E04S03C01_01_sh01.plist";
constexpr const char* kSheet2 = "E04S03C01_02_sh02.plist";
constexpr int kNodeZ = 30;

constexpr NodeRow kNodes[] = {
    {.id = Door, .file = "Episode04/Scene03/E04S03C01n_door.sam", .sheet = kSheet1, .z = kNodeZ},
    {.id = Glow, .file = "Episode04/Scene03/E04S03C01_glow.sam", .sheet = kSheet2, .z = kNodeZ},
    {.id = Man1, .file = "Episode04/Scene03/E04S03C01_man1.sam", .sheet = kSheet2, .z = kNodeZ},
    {.id = Man2, .file = "Episode04/Scene03/E04S03C01_man2.sam", .sheet = kSheet1, .z = kNodeZ},
    {.id = Man3, .file = "Episode04/Scene03/E04S03C01_man3.sam", .sheet = kSheet1, .z = kNodeZ},
};

// The nodes ride the parallax node one for one.
constexpr Point kWithTheStreet{1, 1};
// Chapter 0 looks at the corner by the door, chapter 1 at the whole street.
constexpr float kCloseScale = 1.0f;
constexpr float kStreetScale = 0.5f;
// The corner of the street that chapter 1 brings to the screen's lower left.
constexpr Point kStreetCorner{50, 24};

bool autoPlay() { return SceneManager::sharedManager()->autoPlay; }

}  // namespace

// Half the window is taken from the corner, so the result depends on the screen: a window of 1024
// by 768 gives {50 - 512, 24 - 384}, which is {-462, -360}.
Point E04S03C01Layer::streetInView() {
    const Size win = Director::shared().winSize();
    return {kStreetCorner.x - win.width / 2, kStreetCorner.y - win.height / 2};
}

bool E04S03C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E04S03C01.plhs", "Episode04/Scene03", kNodes, 2)) {
        return false;
    }
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_) {
        log("error: E04S03C01.plhs has no parallax node Parallax");
        return false;
    }
    for (int id : {Door, Glow, Man1, Man2, Man3}) {
        parallax_->attach(&node(id), kWithTheStreet);
    }
    // Sprites that ride slower or faster than the street start where the zoomed-out framing
    // lines them up with it.
    const Point shift = streetInView();
    // A ratio of 1 leaves an entry where it is. For an x shift of -462, a sprite at 100 with ratio
    // 0.5 starts 231 further left, at -131; its half share of the shift then brings it to -362,
    // just where a ratio of 1 would have brought it from 100.
    for (const ParallaxEntry& entry : parallax_->nodes()) {
        const Point at = entry.node->position();
        entry.node->setPosition(
            {float(double(at.x) - double(shift.x) * (double(entry.ratio.x) - 1)),
             float(double(at.y) - double(shift.y) * (double(entry.ratio.y) - 1))});
    }
    return true;
}

// The door is missing here on purpose of order: it starts to listen in startChapter() of chapter
// 1, so a tap during the first narration cannot open it.
void E04S03C01Layer::registerTouches() {
    listen(node(Man1), &E04S03C01Layer::onMan01Tocuhed, kFirstPriority, Swallow::Yes);
    listen(node(Man2), &E04S03C01Layer::onMan02Tocuhed, kFirstPriority, Swallow::Yes);
    listen(node(Man3), &E04S03C01Layer::onMan03Tocuhed, kFirstPriority, Swallow::Yes);
}

// The glow keeps its section.
void E04S03C01Layer::initAnimations() {
    for (int id : {Door, Man1, Man2, Man3}) {
        node(id).play("Idle1", Loop::Yes);
    }
}

void E04S03C01Layer::startAnimations() {
    for (int id : {Door, Glow, Man1, Man2, Man3}) {
        node(id).resume();
    }
}

// Chapter 1 starts from the end of chapter 0's zoom, with the door closed.
void E04S03C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
        parallax_->setPosition({0, 0});
        setScale(kCloseScale);
        // Back from chapter 1 the door would still listen, and a tap would open it and bring
        // the men in during the narration.
        node(Door).unregisterTouch();
        break;
    case 1:
        parallax_->setPosition(streetInView());
        setScale(kStreetScale);
        break;
    default:
        return;
    }
    // Cleared on each entry to chapter 0 or 1, so that a replay runs the whole chain again. While
    // they are false, a tap on the second or third man gets no more than "NT".
    doorOpen_ = false;
    man2Arrived_ = false;
}

void E04S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        night_.playBgEffect("E03S06C01_bgEffect02_Night");
        narrate(&E04S03C01Layer::onNext);
        // The zoom calls nothing when it ends; the narration moves the story on. Chapter 1 sets
        // the final scale and position itself, so it does not matter which of the two finishes
        // first.
        zoomOut();
        break;
    case 1:
        enableStars(true);
        if (autoPlay()) {
            onDoorTocuhed(node(Door));
        } else {
            listen(node(Door), &E04S03C01Layer::onDoorTocuhed, kFirstPriority, Swallow::Yes);
        }
        break;
    }
}

void E04S03C01Layer::zoomOut() {
    // Both actions take the same time, so scale and position arrive together. The move is
    // relative: it ends at streetInView() because initChapter() has put the parallax node at {0,
    // 0}.
    const float seconds = arabicOr(14.0f, 9.0f);
    inChapter(this, scaleTo(seconds, kStreetScale));
    inChapter(parallax_, moveBy(seconds, streetInView()));
}

void E04S03C01Layer::onMan2Turn() {
    giveTurn(Man2Bubble, &E04S03C01Layer::onMan2SmallBubbleTouched, kFirstPriority, Swallow::Yes);
}

void E04S03C01Layer::onMan3Turn() {
    giveTurn(Man3Bubble, &E04S03C01Layer::onMan3SmallBubbleTouched, kFirstPriority, Swallow::Yes);
}

void E04S03C01Layer::onMan2SmallBubbleTouched(AnimationNode&) { onMan02Tocuhed(node(Man2)); }

void E04S03C01Layer::onMan3SmallBubbleTouched(AnimationNode&) { onMan03Tocuhed(node(Man3)); }

void E04S03C01Layer::onDoorTocuhed(AnimationNode& door) {
    // Set at the touch, not at the end of "Active1": from here on the second man's handler lets
    // him walk instead of playing "NT".
    doorOpen_ = true;
    react(door, "Active1", "E04S03C01_door_open");
}

void E04S03C01Layer::onMan01Tocuhed(AnimationNode& man) { react(man, "Active1"); }

// His arrow hides at every touch; its touch stays until the chapter's end takes it.
void E04S03C01Layer::onMan02Tocuhed(AnimationNode& man) {
    arrow(Man2Bubble).setVisible(false);
    if (!doorOpen_) {
        man.play("NT", Loop::No);  // he keeps listening
        return;
    }
    // His touch goes before the walk starts, so that another tap cannot begin the walk and its
    // steps again.
    man.unregisterTouch();
    if (!man2Arrived_) {
        man.play("Active1", Loop::No);
        AudioManager::sharedManager()->playEffect("E04S03C01_man2_steps");
    }
}

void E04S03C01Layer::onMan03Tocuhed(AnimationNode& man) {
    arrow(Man3Bubble).setVisible(false);
    // The section he rests in tells which walk is next: "Idle1" leads to "Active1", and "Idle2",
    // set when that walk ends, leads to "Active2". After "NT" he goes back to "Idle1", so an early
    // tap does not cost him his first walk.
    if (!man2Arrived_) {
        react(man, "NT");
    } else if (man.currentSection() == "Idle1") {
        react(man, "Active1", "E04S03C01_man3_steps01");
    } else {
        react(man, "Active2", "E04S03C01_man3_steps02");
    }
}

void E04S03C01Layer::restBeforeStars(AnimationNode& n,
                                     void (E04S03C01Layer::*handler)(AnimationNode&)) {
    n.play("Idle1", Loop::Yes);
    listen(n, handler, kFirstPriority, Swallow::Yes);
}

void E04S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Door:
        if (section == "Active1") {
            node(Door).play("Idle2", Loop::No);  // it stays open
            if (autoPlay()) {
                onMan02Tocuhed(node(Man2));
            } else {
                onMan2Turn();
            }
        }
        break;
    case Man1:
        if (section == "Active1") {
            restBeforeStars(node(Man1), &E04S03C01Layer::onMan01Tocuhed);
        }
        break;
    case Man2:
        if (section == "NT") {
            restBeforeStars(node(Man2), &E04S03C01Layer::onMan02Tocuhed);
        } else if (section == "Active1") {
            // Must be set before the auto-play call below, or the third man would answer with "NT"
            // and the chain would stop there.
            man2Arrived_ = true;
            node(Man2).pause();  // where his walk ended
            if (autoPlay()) {
                onMan03Tocuhed(node(Man3));
            } else {
                onMan3Turn();
            }
        }
        break;
    case Man3:
        if (section == "NT") {
            restBeforeStars(node(Man3), &E04S03C01Layer::onMan03Tocuhed);
        } else if (section == "Active1") {
            // "Idle2" has to be playing before the auto-play call, since the handler reads the
            // current section to choose the second walk.
            node(Man3).play("Idle2", Loop::Yes);
            listen(node(Man3), &E04S03C01Layer::onMan03Tocuhed, kFirstPriority, Swallow::Yes);
            if (autoPlay()) {
                onMan03Tocuhed(node(Man3));
            }
        } else if (section == "Active2") {
            node(Man3).pause();
            onNext();
        }
        break;
    }
}

}  // namespace mokt
