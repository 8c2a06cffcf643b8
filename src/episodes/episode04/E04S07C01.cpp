/*
 * Runs a two-chapter desert scene in which a spoken line and then a narration each call onNext
 * when they are done. The two men share one touch handler and stand outside the story: a tap plays
 * Active1 and never changes the chapter. The tap cycle closes in OnAnimSectionEnd, where the end
 * of Active1 puts the man back to rest with the same handler.
 */
#include "episodes/episode04/E04S07C01.h"

namespace mokt {
namespace {

enum NodeId { Clouds, Dust, Man1, Man2 };

constexpr const char* kSheet = "E04S07C01_sh01.plist";
constexpr int kCloudsZ = -5;

constexpr NodeRow kNodes[] = {
    {.id = Clouds,
     .file = "Episode04/Scene07/E04S07C01_clouds.sam",
     .sheet = kSheet,
     .z = kCloudsZ},
    {.id = Dust, .file = "Episode04/Scene07/E04S07C01_dust.sam", .sheet = kSheet},
    {.id = Man1, .file = "Episode04/Scene07/E04S07C01_man1.sam", .sheet = kSheet},
    {.id = Man2, .file = "Episode04/Scene07/E04S07C01_man2.sam", .sheet = kSheet},
};

}  // namespace

bool E04S07C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E04S07C01.plhs", "Episode04/Scene07", kNodes, 0);
}

void E04S07C01Layer::registerTouches() {
    listen(node(Man1), &E04S07C01Layer::onManTouched);
    listen(node(Man2), &E04S07C01Layer::onManTouched);
}

void E04S07C01Layer::startAnimations() {
    for (int id : {Clouds, Dust, Man1, Man2}) {
        node(id).resume();
    }
}

void E04S07C01Layer::initChapter() {
    SceneLayer::initChapter();
    if (chapter() == 0) {
        desert_.playBgEffect(kDesertLoop);
    }
}

void E04S07C01Layer::startChapter() {
    SceneLayer::startChapter();
    switch (chapter()) {
    case 0:
        say(&E04S07C01Layer::onNext);
        break;
    case 1:
        narrate(&E04S07C01Layer::onNext);
        break;
    }
}

void E04S07C01Layer::onManTouched(AnimationNode& man) { react(man, "Active1"); }

void E04S07C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    // Clouds and dust also have section ends, but only the men's tap reaction needs a way back to
    // rest.
    if ((id == Man1 || id == Man2) && section == "Active1") {
        rest(node(id), &E04S07C01Layer::onManTouched);
    }
}

}  // namespace mokt
