/*
 * Plays a single chapter in which the view draws back from a crowd while the narrator reads.
 * setUpLayer remembers where the guard and the tree stand, initChapter moves the guard aside, and
 * startChapter starts the moves and the narration, whose end leads on. Meanwhile a tapped figure
 * plays "Active1", and OnAnimSectionEnd returns it to "Idle1" and makes it listen again.
 */
#include "episodes/episode07/E07S03C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

// startAnimations walks this range from Boy to Woman3, so a new id must lie between them to be
// woken.
enum NodeId { Boy, Camel, Clouds, Guard, Man1, Man2, Sun, Tree, Woman1, Woman2, Woman3 };

constexpr const char* kSheet = "E07S03C01_sh01.plist";

constexpr NodeRow kNodes[] = {
    {.id = Boy, .file = "Episode07/Scene03/E07S03C01_boy.sam", .sheet = kSheet, .z = 10},
    {.id = Camel, .file = "Episode07/Scene03/E07S03C01_camel.sam", .sheet = kSheet, .z = 10},
    {.id = Clouds, .file = "Episode07/Scene03/E07S03C01_clouds.sam", .sheet = kSheet, .z = -10},
    {.id = Guard, .file = "Episode07/Scene03/E07S03C01_guard.sam", .sheet = kSheet, .z = 20},
    {.id = Man1, .file = "Episode07/Scene03/E07S03C01_man1.sam", .sheet = kSheet, .z = 10},
    {.id = Man2, .file = "Episode07/Scene03/E07S03C01_man2.sam", .sheet = kSheet, .z = 10},
    {.id = Sun, .file = "Episode07/Scene03/E07S03C01_sun.sam", .sheet = kSheet},
    {.id = Tree, .file = "Episode07/Scene03/E07S03C01_tree.sam", .sheet = kSheet, .z = 20},
    {.id = Woman1, .file = "Episode07/Scene03/E07S03C01_woman1.sam", .sheet = kSheet, .z = 5},
    {.id = Woman2, .file = "Episode07/Scene03/E07S03C01_woman2.sam", .sheet = kSheet},
    {.id = Woman3, .file = "Episode07/Scene03/E07S03C01_woman3.sam", .sheet = kSheet, .z = 10},
};

// The guard stands in front of the crowd and keeps his taps from the figures behind him.
constexpr int kGuardPriority = -10;
// He walks in from this far to the right of his place.
constexpr float kGuardStartOffset = 160;
// The tree leans this far to the right, and is there this much sooner than the zoom ends.
constexpr Point kTreeLean{30, 0};
constexpr float kTreeEarlier = 5;
constexpr float kZoomScale = 0.7f;

}  // namespace

bool E07S03C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E07S03C01.plhs", "Episode07/Scene03", kNodes, 0)) {
        return false;
    }
    // Read before initChapter shifts the guard: zoomOut needs his real place as the target of his
    // walk.
    guardPosition_ = node(Guard).position();
    treePosition_ = node(Tree).position();
    return true;
}

void E07S03C01Layer::registerTouches() {
    for (int id : {Boy, Camel, Guard, Man1, Man2, Tree, Woman1, Woman2, Woman3}) {
        listenAgain(id);
    }
}

// Registers one figure with its own handler, both at the start and after each reaction. Sharing
// this keeps the guard's priority and swallowing the same every time. Clouds and Sun have no case
// and take no taps.
void E07S03C01Layer::listenAgain(int id) {
    switch (id) {
    case Boy:
        listen(node(id), &E07S03C01Layer::onBoyTouched);
        break;
    case Camel:
        listen(node(id), &E07S03C01Layer::onCamelTouched);
        break;
    case Guard:
        listen(node(id), &E07S03C01Layer::onGuardTouched, kGuardPriority, Swallow::Yes);
        break;
    case Man1:
    case Man2:
        listen(node(id), &E07S03C01Layer::onManTouched);
        break;
    case Tree:
        listen(node(id), &E07S03C01Layer::onTreeTouched);
        break;
    case Woman1:
    case Woman2:
    case Woman3:
        listen(node(id), &E07S03C01Layer::onWomanTouched);
        break;
    }
}

// Nothing to put back between chapters: the scene has one.
void E07S03C01Layer::initAnimations() {}

void E07S03C01Layer::startAnimations() {
    for (int id = Boy; id <= Woman3; ++id) {
        node(id).resume();
    }
}

void E07S03C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        // With his place at x 300, for example, he starts at 460 and walks left.
        node(Guard).setPosition(guardPosition_ + Point{kGuardStartOffset, 0});
        setScale(1);
    }
}

void E07S03C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        zoomOut();
        // The narration alone decides when the chapter ends; the zoom is not waited for.
        narrate(&E07S03C01Layer::onNext);
    }
}

// English draws back in 18 s, every other language in 27 s.
void E07S03C01Layer::zoomOut() {
    const float seconds = englishOr(18.0f, 27.0f);
    inChapter(this, scaleTo(seconds, kZoomScale));
    // In English the tree moves for 18 - 5 = 13 s, otherwise for 27 - 5 = 22 s. Both zoom times
    // must stay above kTreeEarlier, or the duration would not be positive.
    inChapter(&node(Tree), moveTo(seconds - kTreeEarlier, treePosition_ + kTreeLean));
    inChapter(&node(Guard), moveTo(seconds, guardPosition_));
}

void E07S03C01Layer::onBoyTouched(AnimationNode& boy) {
    if (boy.currentSection() == "Idle1") {
        react(boy, "Active1");
    }
}

void E07S03C01Layer::onCamelTouched(AnimationNode& camel) {
    if (camel.currentSection() == "Idle1") {
        react(camel, "Active1", "E07S03C01_camel");
    }
}

void E07S03C01Layer::onGuardTouched(AnimationNode& guard) {
    // A tap during "Active1" is ignored here, as in the other handlers.
    if (guard.currentSection() == "Idle1") {
        react(guard, "Active1");
    }
}

void E07S03C01Layer::onManTouched(AnimationNode& man) {
    if (man.currentSection() == "Idle1") {
        react(man, "Active1");
    }
}

void E07S03C01Layer::onWomanTouched(AnimationNode& woman) {
    if (woman.currentSection() == "Idle1") {
        react(woman, "Active1");
    }
}

void E07S03C01Layer::onTreeTouched(AnimationNode& tree) {
    if (tree.currentSection() == "Idle1") {
        react(tree, "Active1", "E01S02C01_tree");
    }
}

void E07S03C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Clouds and Sun keep their own sections. The end of "Idle1" is passed over too, or each round
    // of the loop would restart it and register the figure again.
    if (id == Clouds || id == Sun || section == "Idle1") {
        return;
    }
    node(id).play("Idle1", Loop::Yes);
    listenAgain(id);
}

}  // namespace mokt
