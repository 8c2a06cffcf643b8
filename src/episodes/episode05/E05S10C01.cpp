/*
 * Drives the storm as a chain of animation sections: the end of one, reported to OnAnimSectionEnd,
 * starts the next or opens the tap that does. The first group leads to rockBoat, the boat to
 * hitBoat, and hitBoat releases the second group, which is parked until then. The narration runs
 * beside the chain, and isSceneDone joins the two through narrationDone_ and chainDone_. When a
 * chapter is entered, initAnimations sets the sections and flags that the chain needs from that
 * point.
 */
#include "episodes/episode05/E05S10C01.h"

#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { Boat, FirstGroup, SecondGroup, Rocks, Tree1, Tree2, Waves };

constexpr const char* kSheet = "E05S10C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Boat, .file = "Episode05/Scene10/E05S10C01_boat.sam", .sheet = kSheet, .z = 10},
    {.id = FirstGroup,
     .file = "Episode05/Scene10/E05S10C01_characters.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = SecondGroup,
     .file = "Episode05/Scene10/E05S10C01_characters2.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Rocks, .file = "Episode05/Scene10/E05S10C01_rocks.sam", .sheet = kSheet, .z = 10},
    {.id = Tree1, .file = "Episode05/Scene10/E05S10C01_tree1.sam", .sheet = kSheet, .z = 20},
    {.id = Tree2, .file = "Episode05/Scene10/E05S10C01_tree2.sam", .sheet = kSheet},
    {.id = Waves, .file = "Episode05/Scene10/E05S10C01_waves.sam", .sheet = kSheet},
};

// The near tree keeps its taps from the far one behind it.
constexpr int kNearTreePriority = 20;
constexpr int kFarTreePriority = -10;

bool autoPlay() { return SceneManager::sharedManager()->autoPlay; }

}  // namespace

bool E05S10C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S10C01.plhs", "Episode05/Scene10", kNodes, 0)) {
        return false;
    }
    AudioManager::sharedManager()->playBgEffect("E05S10C01_stormBG", false);
    return true;
}

void E05S10C01Layer::registerTouches() {
    listenToTree(node(Tree1));
    listenToTree(node(Tree2));
}

// Serves both the first registration and the end of each sway, so a tree comes back with the same
// priority and swallowing it had before.
void E05S10C01Layer::listenToTree(AnimationNode& tree) {
    if (&tree == &node(Tree1)) {
        listen(tree, &E05S10C01Layer::onTreeTouched, kNearTreePriority, Swallow::Yes);
    } else {
        listen(tree, &E05S10C01Layer::onTreeTouched, kFarTreePriority);
    }
}

// Each chapter puts the chain where it stands: from the start, at the boat, or at the wave.
// When isSceneDone is moving the story on, the catch-up chapters leave it alone.
void E05S10C01Layer::initAnimations() {
    for (int id : {Tree1, Tree2, Waves, Rocks}) {
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
    // The flag covers what happens inside isSceneDone's onNext call. Without this return, passing
    // through chapters 1 and 2 would start the boat and the second group over again.
    if (advancing_) {
        return;
    }
    // Only chapter 0 calls narrate, so the later chapters must start with this already true, or
    // isSceneDone would wait for an end that never comes.
    narrationDone_ = chapter() != 0;
    movedOn_ = false;
    AnimationNode& first = node(FirstGroup);
    AnimationNode& boat = node(Boat);
    AnimationNode& second = node(SecondGroup);
    switch (chapter()) {
    case 0:
        first.play("Active1", Loop::No);
        boat.play("Idle1", Loop::Yes);
        second.play("Active1", Loop::No);
        // Parked at the start of "Active1": hitBoat only resumes this group and doesn't choose a
        // section, so the right one has to be loaded beforehand.
        second.pause();
        boatHit_ = false;
        chainDone_ = false;
        break;
    case 1:
        // A boat in "Idle2" has rocked already and waits for its wave. It is left so, and
        // startChapter then goes straight on to chapter 2, which finds boatHit_ false and plays
        // the hit. In other sections the boat starts rocking from here.
        if (boat.currentSection() != "Idle2") {
            rockBoat();
        }
        second.play("Active1", Loop::No);
        second.pause();
        boatHit_ = false;
        chainDone_ = false;
        break;
    case 2:
        // If the wave has struck before the skip, the boat and both groups simply play on;
        // otherwise the hit starts here and the first group is stopped.
        if (!boatHit_) {
            boat.play("Active2", Loop::No);
            first.play("Active1", Loop::No);
            first.pause();
            boatHit_ = true;
            second.resume();
        }
        break;
    }
}

void E05S10C01Layer::startAnimations() {
    // The two groups are left out on purpose of the chain: resuming the second one here would set
    // it going before the boat is hit.
    for (int id : {Boat, Rocks, Tree1, Tree2, Waves}) {
        node(id).resume();
    }
}

void E05S10C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        narrate(&E05S10C01Layer::onNarrationEnd);
        break;
    case 1:
        // A boat already waiting for its wave leaves this chapter to the next.
        if (advancing_ || node(Boat).currentSection() == "Idle2") {
            onNext();
        }
        break;
    case 2:
        if (advancing_) {
            onNext();
        }
        break;
    }
}

void E05S10C01Layer::onNarrationEnd() {
    narrationDone_ = true;
    isSceneDone();
}

void E05S10C01Layer::isSceneDone() {
    // This is asked again whenever the second group ends "Active2", also after a tap has replayed
    // it, so movedOn_ keeps such a replay from calling onNext a second time.
    if (chainDone_ && narrationDone_ && !movedOn_) {
        movedOn_ = true;
        advancing_ = true;
        onNext();
    }
    advancing_ = false;
}

void E05S10C01Layer::rockBoat() {
    node(FirstGroup).play("Active2", Loop::No);
    node(Boat).play("Active1", Loop::No);
}

void E05S10C01Layer::hitBoat() {
    node(Boat).play("Active2", Loop::No);
    boatHit_ = true;
    node(SecondGroup).resume();
}

void E05S10C01Layer::onFirstCharactersTouched(AnimationNode& group) {
    if (group.currentSection() == "Idle1") {
        rockBoat();
    }
    // One tap is enough: after "Active2" the group is paused, and it listens again only when
    // another "Active1" ends.
    group.unregisterTouch();
}

void E05S10C01Layer::onBoatTouched(AnimationNode& boat) {
    if (boat.currentSection() == "Idle2") {
        hitBoat();
    }
    boat.unregisterTouch();
}

void E05S10C01Layer::onSecondCharactersTouched(AnimationNode& group) {
    if (group.currentSection() == "Idle1") {
        group.play("Active2", Loop::No);
    }
    group.unregisterTouch();
}

void E05S10C01Layer::onTreeTouched(AnimationNode& tree) {
    if (tree.currentSection() == "Idle1") {
        react(tree, "Active1", "E01S02C01_tree");
    }
    tree.unregisterTouch();
}

void E05S10C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case FirstGroup:
        if (section == "Active1") {
            AnimationNode& first = node(FirstGroup);
            first.play("Idle1", Loop::Yes);
            // Auto-play is read at each link of the chain, so a change of the setting counts from
            // the next section end on.
            if (autoPlay()) {
                rockBoat();
            } else {
                listen(first, &E05S10C01Layer::onFirstCharactersTouched);
            }
        } else if (section == "Active2") {
            node(FirstGroup).pause();
        }
        break;
    case Boat:
        if (section == "Active1") {
            AnimationNode& boat = node(Boat);
            boat.play("Idle2", Loop::Yes);
            if (autoPlay()) {
                hitBoat();
            } else {
                listen(boat, &E05S10C01Layer::onBoatTouched);
            }
        } else if (section == "Active2") {
            node(Boat).pause();
        }
        break;
    case SecondGroup:
        if (section == "Active1") {
            node(SecondGroup).play("Active2", Loop::No);
            // Set before "Active2" has played. A narration that ends during "Active2" therefore
            // moves the story on at once, while one that ended earlier waits for the isSceneDone
            // call at the end of "Active2".
            chainDone_ = true;
        } else if (section == "Active2") {
            node(SecondGroup).play("Idle1", Loop::Yes);
            isSceneDone();
            listen(node(SecondGroup), &E05S10C01Layer::onSecondCharactersTouched);
        }
        break;
    case Tree1:
    case Tree2:
        if (section == "Active1") {
            node(id).play("Idle1", Loop::Yes);
            listenToTree(node(id));
        }
        break;
    }
}

}  // namespace mokt
