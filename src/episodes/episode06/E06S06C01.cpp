#include "episodes/episode06/E06S06C01.h"

#include <cmath>

#include "platform/actions/Actions.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

enum NodeId { TwoJars, Buildings, FrontBuilding, SingleJar, Kid, Tree };

constexpr const char* kSheet = "E06S06C01_01_sh01.plist";
constexpr int kBackZ = 5;
constexpr int kFrontZ = 15;
// The props are offered a touch before the story's own handlers; the boy before them all,
// and he keeps it from whatever stands behind him.
constexpr int kPropPriority = 10;
constexpr int kKidPriority = -10;

constexpr NodeRow kNodes[] = {
    {.id = TwoJars, .file = "Episode06/Scene06/E06S06C01_2jars.sam", .sheet = kSheet},
    {.id = Buildings,
     .file = "Episode06/Scene06/E06S06C01_buildings.sam",
     .sheet = kSheet,
     .loop = Loop::No,
     .z = kBackZ},
    {.id = FrontBuilding,
     .file = "Episode06/Scene06/E06S06C01_frontBuilding.sam",
     .sheet = kSheet,
     .loop = Loop::No,
     .z = kFrontZ},
    {.id = SingleJar, .file = "Episode06/Scene06/E06S06C01_jar1.sam", .sheet = kSheet, .z = kBackZ},
    // He runs in by himself at the first chapter start.
    {.id = Kid,
     .file = "Episode06/Scene06/E06S06C01_kid.sam",
     .sheet = kSheet,
     .section = "Active1",
     .loop = Loop::No},
    {.id = Tree,
     .file = "Episode06/Scene06/E06S06C01_tree.sam",
     .sheet = "E06S06C01_02_sh02.plist",
     .z = kFrontZ},
};

constexpr float kNearScale = 0.85f;
constexpr Point kNearOffset{-60, 40};
constexpr float kZoomSeconds = 5;
constexpr float kDepthSeconds = 4.5f;
constexpr float kFrontBuildingShift = -30;
constexpr float kTreeShift = 20;

}  // namespace

bool E06S06C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E06S06C01.plhs", "Episode06/Scene06", kNodes, 0);
}

// The boy listens only while he waits, from his own section ends.
void E06S06C01Layer::registerTouches() {
    listen(node(Tree), &E06S06C01Layer::onTreeTouched, kPropPriority);
    listen(node(SingleJar), &E06S06C01Layer::onJaraTouched, kPropPriority);
    listen(node(TwoJars), &E06S06C01Layer::onJarsTouched, kPropPriority);
}

void E06S06C01Layer::initAnimations() {
    for (int id : {TwoJars, SingleJar, Tree, Kid}) {
        node(id).pause();
    }
}

// The buildings never move. The boy's running is heard at every chapter start, whatever he
// is doing.
void E06S06C01Layer::startAnimations() {
    for (int id : {TwoJars, SingleJar, Tree, Kid}) {
        node(id).resume();
    }
    AudioManager::sharedManager()->playEffect("E06S06C01_boyrunning");
}

// The offset is applied from wherever the layer stands, so a replayed chapter starts further
// on.
void E06S06C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        setScale(kNearScale);
        setPosition(position() + kNearOffset);
    }
}

void E06S06C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        zoomIn();
    }
}

// The layer is not moved back; the front building's drift runs on past the chapter.
void E06S06C01Layer::zoomIn() {
    narrate(&E06S06C01Layer::onNarrationEnd);
    inChapter(this, scaleTo(kZoomSeconds, 1));
    AnimationNode& front = node(FrontBuilding);
    front.runAction(moveTo(
        kDepthSeconds, {std::trunc(front.position().x + kFrontBuildingShift), front.position().y}));
    AnimationNode& tree = node(Tree);
    inChapter(&tree, moveTo(kDepthSeconds,
                            {std::trunc(tree.position().x + kTreeShift), tree.position().y}));
}

void E06S06C01Layer::onNarrationEnd() { onNext(); }

void E06S06C01Layer::runKid() { node(Kid).play("Active0", Loop::No); }

void E06S06C01Layer::onJarsTouched(AnimationNode& jars) {
    if (jars.nodeId() == TwoJars) {
        react(jars, "Active1", "E01S01C01_pot");
    }
}

void E06S06C01Layer::onJaraTouched(AnimationNode& jar) {
    if (jar.nodeId() == SingleJar) {
        react(jar, "Active1", "E01S01C01_pot");
    }
}

void E06S06C01Layer::onTreeTouched(AnimationNode& tree) {
    if (tree.nodeId() == Tree) {
        react(tree, "Active1", "E01S02C01_tree");
    }
}

// Waiting with the bag he hands it over; waiting without it he runs on.
void E06S06C01Layer::onKidTouched(AnimationNode& kid) {
    if (kid.nodeId() != Kid) {
        return;
    }
    if (kid.currentSection() == "Idle2") {
        react(kid, "Active2", "E06S06C01_boyGivingBag");
    } else if (kid.currentSection() == "Idle1") {
        react(kid, "Active1", "E06S06C01_boyrunning");
    }
}

void E06S06C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case TwoJars:
        if (section == "Active1") {
            node(TwoJars).play("Idle1", Loop::Yes);
            listen(node(TwoJars), &E06S06C01Layer::onJarsTouched, kPropPriority);
        }
        break;
    case SingleJar:
        if (section == "Active1") {
            node(SingleJar).play("Idle1", Loop::Yes);
            listen(node(SingleJar), &E06S06C01Layer::onJaraTouched, kPropPriority);
        }
        break;
    case Tree:
        if (section == "Active1") {
            node(Tree).play("Idle1", Loop::Yes);
            listen(node(Tree), &E06S06C01Layer::onTreeTouched, kPropPriority);
        }
        break;
    case Kid:
        if (section == "Active1") {
            node(Kid).play("Idle2", Loop::Yes);
            listen(node(Kid), &E06S06C01Layer::onKidTouched, kKidPriority, Swallow::Yes);
        } else if (section == "Active2") {
            runKid();
        } else if (section == "Active0") {
            node(Kid).play("Idle1", Loop::Yes);
            listen(node(Kid), &E06S06C01Layer::onKidTouched, kKidPriority, Swallow::Yes);
        }
        break;
    }
}

}  // namespace mokt
