/*
 * Runs a talk of two speakers, with props that answer taps on their own. The end of each line
 * passes the turn on through say() and giveTurn, and a tap on the speaker or the arrow then asks
 * for the next chapter. The man and the door are coupled: they react together, lose their touches
 * together and get them back when the man's section ends. The other props share propReact and
 * return to rest in OnAnimSectionEnd.
 */
#include "episodes/episode07/E07S05C01.h"

#include "episodes/episode07/RoomMusicSpan.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

// startAnimations walks from Bag to Wood by number, so these two must stay first and last; a node
// added after Wood would not be resumed.
enum NodeId { Bag, Door, Fire, SmallFire, Man, Straws, Vase, Vase2, Window, Woman, Wood };
enum BubbleId { ManBubble, WomanBubble };

constexpr const char* kSheet = "E07S05C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Bag, .file = "Episode07/Scene05/E07S05C01_bag.sam", .sheet = kSheet, .z = 20},
    {.id = Door, .file = "Episode07/Scene05/E07S05C01_door.sam", .sheet = kSheet, .z = 5},
    {.id = Fire, .file = "Episode07/Scene05/E07S05C01_fire.sam", .sheet = kSheet, .z = 5},
    {.id = SmallFire,
     .file = "Episode07/Scene05/E07S05C01_fire.sam",
     .sheet = kSheet,
     .offset = {10, -20}},
    {.id = Man, .voiced = "E07S05C01_man", .sheet = kSheet, .z = 5},
    {.id = Straws, .file = "Episode07/Scene05/E07S05C01_strows.sam", .sheet = kSheet, .z = 5},
    {.id = Vase, .file = "Episode07/Scene05/E07S05C01_vaz.sam", .sheet = kSheet, .z = 5},
    {.id = Vase2, .file = "Episode07/Scene05/E07S05C01_vaz2.sam", .sheet = kSheet, .z = 15},
    {.id = Window, .file = "Episode07/Scene05/E07S05C01_window.sam", .sheet = kSheet, .z = 15},
    {.id = Woman, .voiced = "E07S05C01_woman", .sheet = kSheet, .z = 10},
    {.id = Wood, .file = "Episode07/Scene05/E07S05C01_wood.sam", .sheet = kSheet, .z = 5},
};

// The small fire is the big one's file drawn at a tenth, whatever the asset set: kept so.
constexpr float kSmallFireScale = 0.1f;

}  // namespace

bool E07S05C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S05C01.plhs", "Episode07/Scene05", kNodes, 2)) {
        return false;
    }
    node(SmallFire).setScale(kSmallFireScale);
    // Started last, once the base set-up and the scene have both succeeded, so a failed layer
    // returns false without having started the music.
    music_ = kRoomMusic.start();
    return true;
}

void E07S05C01Layer::registerTouches() {
    listen(node(Man), &E07S05C01Layer::onManTouched);
    listen(node(Woman), &E07S05C01Layer::onWomanTouched);
    listen(node(Bag), &E07S05C01Layer::onBagTouched);
    listen(node(Door), &E07S05C01Layer::onDoorTouched);
    listen(node(Straws), &E07S05C01Layer::onStrowTouched);
    // Both vases share one handler, which works on whichever node it is given.
    listen(node(Vase), &E07S05C01Layer::onVasTouched);
    listen(node(Vase2), &E07S05C01Layer::onVasTouched);
    listen(node(Window), &E07S05C01Layer::onWindowTouched);
    listen(node(Wood), &E07S05C01Layer::onWoodTouched);
}

void E07S05C01Layer::initAnimations() {
    // Only the two speakers are put back to rest here; this method leaves the props in whatever
    // section they are playing.
    for (int id : {Man, Woman}) {
        settle(node(id));
        node(id).pause();
    }
}

void E07S05C01Layer::startAnimations() {
    for (int id = Bag; id <= Wood; ++id) {
        node(id).resume();
    }
}

void E07S05C01Layer::initChapter() {
    SceneLayer::initChapter();
    setScale(1);
}

void E07S05C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        // Chapter 0 has no line of its own. The man's turn comes at once, and ending it leads to
        // chapter 1, where he speaks.
        onManTurn();
        break;
    case 1:
    case 3:
    case 5:
        showManText();
        break;
    case 2:
    case 4:
    case 6:
        showWomanText();
        break;
    }
}

// The man's section number is (chapter + 1) / 2: chapter 1 plays "Active1", 3 plays "Active2" and
// 5 plays "Active3". Each of his lines hands the turn to the woman.
void E07S05C01Layer::showManText() {
    AnimationNode& man = node(Man);
    man.unregisterTouch();
    // The door goes quiet with him, because a tap on it would play his "NT" over the line.
    node(Door).unregisterTouch();
    switch (chapter()) {
    case 1:
        man.play("Active1", Loop::No);
        say(&E07S05C01Layer::onWomanTurn);
        break;
    case 3:
        man.play("Active2", Loop::No);
        say(&E07S05C01Layer::onWomanTurn);
        break;
    case 5:
        man.play("Active3", Loop::No);
        say(&E07S05C01Layer::onWomanTurn);
        break;
    }
}

// The woman's section number is chapter / 2, so chapter 4 plays "Active2". Her first two lines
// give the turn back to the man; the third, in chapter 6, goes to onNext.
void E07S05C01Layer::showWomanText() {
    AnimationNode& woman = node(Woman);
    woman.unregisterTouch();
    switch (chapter()) {
    case 2:
        woman.play("Active1", Loop::No);
        say(&E07S05C01Layer::onManTurn);
        break;
    case 4:
        woman.play("Active2", Loop::No);
        say(&E07S05C01Layer::onManTurn);
        break;
    case 6:
        woman.play("Active3", Loop::No);
        say(&E07S05C01Layer::onNext);
        break;
    }
}

void E07S05C01Layer::onManTurn() { giveTurn(ManBubble, &E07S05C01Layer::onManSmallBubbleTouched); }

void E07S05C01Layer::onWomanTurn() {
    giveTurn(WomanBubble, &E07S05C01Layer::onWomanSmallBubbleTouched);
}

void E07S05C01Layer::onManSmallBubbleTouched(AnimationNode&) { onManTouched(node(Man)); }

// The tap arrives with the arrow's node, so the woman's own node is passed on for the reaction.
void E07S05C01Layer::onWomanSmallBubbleTouched(AnimationNode&) { onWomanTouched(node(Woman)); }

// He does not use nextOrReact as the woman does, because out of turn the door has to move with
// him. If endTurn accepts the tap the story moves on; otherwise both react.
void E07S05C01Layer::onManTouched(AnimationNode&) {
    if (endTurn(ManBubble)) {
        onNext();
    } else {
        manAndDoorReact();
    }
}

void E07S05C01Layer::onWomanTouched(AnimationNode& woman) { nextOrReact(woman, WomanBubble, "NT"); }

// Reached from both handlers. Only the door's handler plays the door sound first, so a tap on the
// man moves the door without it.
void E07S05C01Layer::manAndDoorReact() {
    node(Man).play("NT", Loop::No);
    node(Door).play("Active1", Loop::No);
    node(Man).unregisterTouch();
    node(Door).unregisterTouch();
}

void E07S05C01Layer::onDoorTouched(AnimationNode& door) {
    // Read before anything changes. A door already in "Active1" starts nothing new, so neither the
    // sound nor the man's "NT" begins again.
    const bool atRest = door.currentSection() == "Idle1";
    door.unregisterTouch();
    node(Man).unregisterTouch();
    if (atRest) {
        AudioManager::sharedManager()->playEffect("E07S05C01_door");
        manAndDoorReact();
    }
}

void E07S05C01Layer::propReact(AnimationNode& prop, const char* sound) {
    prop.unregisterTouch();
    // The end of "Active1" brings the listener back, so a prop tapped during its answer simply
    // finishes it.
    if (prop.currentSection() == "Idle1") {
        react(prop, "Active1", sound);
    }
}

// The bag is the one prop here that passes no sound name.
void E07S05C01Layer::onBagTouched(AnimationNode& bag) { propReact(bag, nullptr); }

void E07S05C01Layer::onStrowTouched(AnimationNode& straws) {
    propReact(straws, "E07S05C01_straws");
}

void E07S05C01Layer::onVasTouched(AnimationNode& vase) { propReact(vase, "E01S01C01_pot"); }

void E07S05C01Layer::onWindowTouched(AnimationNode& window) {
    propReact(window, "E07S05C01_window");
}

void E07S05C01Layer::onWoodTouched(AnimationNode& wood) { propReact(wood, "E07S05C01_wood"); }

void E07S05C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Bag:
        if (section == "Active1") {
            rest(node(Bag), &E07S05C01Layer::onBagTouched);
        }
        break;
    case Door:
        // The door listens again with the man, when his section ends.
        if (section == "Active1") {
            node(Door).play("Idle1", Loop::Yes);
        }
        break;
    case Man:
        // Covers his three lines and "NT". The door gets its touch back here and not at the end of
        // its own movement; if it came back earlier, a tap on it could cut into the man's section.
        if (section != "Idle1") {
            rest(node(Man), &E07S05C01Layer::onManTouched);
            listen(node(Door), &E07S05C01Layer::onDoorTouched);
        }
        break;
    case Straws:
        if (section == "Active1") {
            rest(node(Straws), &E07S05C01Layer::onStrowTouched);
        }
        break;
    case Vase:
    case Vase2:
        if (section == "Active1") {
            // One case serves both vases, so the node is looked up by id; a fixed Vase would reset
            // the wrong one when Vase2 ends.
            rest(node(id), &E07S05C01Layer::onVasTouched);
        }
        break;
    case Window:
        if (section == "Active1") {
            rest(node(Window), &E07S05C01Layer::onWindowTouched);
        }
        break;
    case Woman:
        if (section != "Idle1") {
            rest(node(Woman), &E07S05C01Layer::onWomanTouched);
        }
        break;
    case Wood:
        if (section == "Active1") {
            rest(node(Wood), &E07S05C01Layer::onWoodTouched);
        }
        break;
    }
}

void E07S05C01Layer::beforeLeaveScene() {
    // E07S06C01 uses the same kRoomMusic with the same pair of start() and stopOutside(), so a
    // change to how the music is stopped here has to suit both scenes.
    kRoomMusic.stopOutside();
    SceneLayer::beforeLeaveScene();
}

}  // namespace mokt
