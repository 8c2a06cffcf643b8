#include "episodes/episode02/E02S05C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"

namespace mokt {
namespace {

enum NodeId { Ismold, Lights };

constexpr const char* kSheet = "E02S05C01_sh01.plist";

// In the order they are made.
constexpr NodeRow kNodes[] = {
    {.id = Lights,
     .file = "Episode02/Scene05/E02S05C01_lights.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
    {.id = Ismold,
     .file = "Episode02/Scene05/E02S05C01_ismold.sam",
     .sheet = kSheet,
     .parent = Parent::Layer},
};

constexpr Point kLightsRatio{1, 1};
constexpr Point kIsmoldRatio{1.6f, 1.6f};
// Each plane stands off by its ratio's excess over 1, times this spread.
constexpr Point kSpread{128, 56};

constexpr float kZoomOutScale = 0.668f;
constexpr Point kZoomOutSlide{-128, -58};
// The Arabic narration of the pull-back is the longer one.
constexpr float kZoomOutArabic = 25;
constexpr float kZoomOutOther = 12;

}  // namespace

bool E02S05C01Layer::setUpLayer() {
    // The nodes stand on the layer itself, so no level layer is asked for.
    if (!SceneLayer::setUpLayer() || !loadLevel("E02S05C01.plhs") ||
        !buildScene("", "Episode02/Scene05", kNodes, 0)) {
        return false;
    }
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_) {
        log("error: E02S05C01.plhs has no parallax node Parallax");
        return false;
    }
    parallax_->attach(&node(Ismold), kIsmoldRatio);
    parallax_->attach(&node(Lights), kLightsRatio);
    for (const ParallaxEntry& entry : parallax_->nodes()) {
        const Point ratio = entry.ratio;
        entry.node->setPosition(entry.node->position() +
                                Point{(ratio.x - 1) * kSpread.x, (ratio.y - 1) * kSpread.y});
    }
    saveNodesInOrder({Ismold, Lights});
    return true;
}

void E02S05C01Layer::initAnimations() {
    for (int id : {Lights, Ismold}) {
        node(id).play("Idle1", Loop::Yes);
        node(id).pause();
    }
}

void E02S05C01Layer::registerTouches() { listen(node(Ismold), &E02S05C01Layer::onIsmoldTouched); }

void E02S05C01Layer::startAnimations() {
    node(Ismold).resume();
    node(Lights).resume();
}

// Both chapters start from the near framing, also when the story steps back into the first.
void E02S05C01Layer::initChapter() {
    SceneLayer::initChapter();
    switch (chapter()) {
    case 0:
    case 1:
        setScale(1);
        parallax_->setPosition(0, 0);
        break;
    }
}

void E02S05C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 1) {
        zoomOut();
    }
    narrate(&E02S05C01Layer::onNext);
}

void E02S05C01Layer::zoomOut() {
    const float seconds = arabicOr(kZoomOutArabic, kZoomOutOther);
    inChapter(this, scaleTo(seconds, kZoomOutScale));
    inChapter(parallax_, moveBy(seconds, kZoomOutSlide));
}

void E02S05C01Layer::onIsmoldTouched(AnimationNode& ismold) { react(ismold, "Active1"); }

void E02S05C01Layer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id == Ismold && section == "Active1") {
        rest(node(Ismold), &E02S05C01Layer::onIsmoldTouched);
    }
}

}  // namespace mokt
