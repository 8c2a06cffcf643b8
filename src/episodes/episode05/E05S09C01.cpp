/*
 * Builds the desert from a table of nodes, places the caravan by the height of the screen and
 * plays one narrated chapter. The ids in the table are the ones setUpLayer and startAnimations use
 * to find their nodes, so the scene has to be built before either touches a node. The chapter's
 * only way forward is the handler given to narrate.
 */
#include "episodes/episode05/E05S09C01.h"

#include "platform/scene/Director.h"

namespace mokt {
namespace {

enum NodeId { Camel, Dust, FarDust, Front, Dune1, Dune2, Dune3, Dune4, Caravan };

constexpr const char* kSheet1 = "E05S09C01_01_sh01.plist";
constexpr const char* kSheet2 = "E05S09C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    // Made with the others but never shown.
    {.id = Camel,
     .file = "Episode05/Scene09/E05S09C01_camel.sam",
     .sheet = kSheet1,
     .z = 33,
     .hidden = true},
    {.id = Dust, .file = "Episode05/Scene09/E05S09C01_dust.sam", .sheet = kSheet1, .z = 10},
    {.id = FarDust, .file = "Episode05/Scene09/E05S09C01_farDust.sam", .sheet = kSheet1, .z = 15},
    {.id = Front, .file = "Episode05/Scene09/E05S09C01_front.sam", .sheet = kSheet1, .z = 35},
    {.id = Dune1, .file = "Episode05/Scene09/E05S09C01_g1.sam", .sheet = kSheet1, .z = 20},
    {.id = Dune2, .file = "Episode05/Scene09/E05S09C01_g2.sam", .sheet = kSheet1, .z = 15},
    {.id = Dune3, .file = "Episode05/Scene09/E05S09C01_g3.sam", .sheet = kSheet1, .z = 10},
    {.id = Dune4, .file = "Episode05/Scene09/E05S09C01_g4.sam", .sheet = kSheet1, .z = 5},
    {.id = Caravan, .file = "Episode05/Scene09/E05S09C01_caravan.sam", .sheet = kSheet2, .z = 30},
};

// Screens taller than this many pixels put the caravan a little further off.
constexpr float kTallScreen = 768;
constexpr Point kTallPlace{240, 168};
constexpr Point kPlace{280, 185};
constexpr float kCaravanScale = 0.3f;

}  // namespace

bool E05S09C01Layer::setUpLayer() {
    // A false from the base class or from buildScene ends the set-up here, before the caravan's
    // node is looked up.
    if (!SceneLayer::setUpLayer() ||
        !buildScene("E05S09C01.plhs", "Episode05/Scene09", kNodes, 0)) {
        return false;
    }
    const Director& director = Director::shared();
    // The test is strict: a frame 768 pixels high still takes {280, 185}, and one of 769 takes
    // {240, 168}.
    const Point place = director.frameSize().height > kTallScreen ? kTallPlace : kPlace;
    caravanX_ = place.x;
    caravanY_ = place.y;
    node(Caravan).setPosition(caravanX_, caravanY_);
    // The scale shrinks as the content scale factor grows: 0.3 at a factor of 1, 0.15 at 2.
    node(Caravan).setScale(kCaravanScale / director.contentScaleFactor());
    return true;
}

void E05S09C01Layer::startAnimations() {
    for (int id : {Camel, Dust, FarDust, Front, Dune1, Dune2, Dune3, Dune4, Caravan}) {
        node(id).resume();
    }
}

void E05S09C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        enableStars(true);
        narrate(&E05S09C01Layer::onNext);
    }
}

}  // namespace mokt
