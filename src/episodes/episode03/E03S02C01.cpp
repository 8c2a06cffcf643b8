#include "episodes/episode03/E03S02C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

enum NodeId { Clouds };

constexpr NodeRow kNodes[] = {
    {.id = Clouds,
     .file = "Episode03/Scene02/E03S02C01_clouds.sam",
     .sheet = "E03S02C01_01_sh01.plist",
     .loop = Loop::No},
};

constexpr float kFarScale = 0.6f;
constexpr float kTilt = -16;
constexpr float kZoomSeconds = 32;

}  // namespace

bool E03S02C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("E03S02C01.plhs", "Episode03/Scene02", kNodes, 0);
}

void E03S02C01Layer::initAnimations() { node(Clouds).pause(); }

void E03S02C01Layer::startAnimations() { node(Clouds).resume(); }

// Only the framing: the scene has no arrows to hide, and its clouds rest paused already.
void E03S02C01Layer::initChapter() {
    if (chapter() == 0) {
        frameFar();
    }
}

void E03S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        frameFar();
        zoomIn();
        narrate(&E03S02C01Layer::onNext);
    }
}

void E03S02C01Layer::frameFar() {
    setScale(kFarScale);
    setRotation(kTilt);
}

void E03S02C01Layer::zoomIn() {
    inChapter(this, rotateTo(kZoomSeconds, 0));
    inChapter(this, scaleTo(kZoomSeconds, 1));
}

// The clouds drift once and rest where their drift ends.
void E03S02C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    if (id == Clouds) {
        node(Clouds).pause();
    }
}

}  // namespace mokt
