#include "episodes/episode02/E02S08C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

enum NodeId { Picture, Bird };

constexpr const char* kSheet = "E02S08C01_sh01.plist";

// Each plays its one section once and stops on its last frame.
constexpr NodeRow kNodes[] = {
    {.id = Picture,
     .voiced = "E02S08C01_bg",
     .sheet = kSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Bird,
     .file = "Episode02/Scene08/E02S08C01_bird.sam",
     .sheet = kSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
};

constexpr float kBirdWait = 20;

}  // namespace

bool E02S08C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("", "Episode02/Scene08", kNodes, 0);
}

// Paused, not restarted: coming back to the chapter goes on from where the picture stood.
void E02S08C01Layer::initAnimations() { node(Picture).pause(); }

void E02S08C01Layer::startAnimations() { node(Picture).resume(); }

void E02S08C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        narrate(&E02S08C01Layer::onNext);
        // A chapter that ends sooner takes the bird's flight with it.
        inChapter(this,
                  sequence(delay(kBirdWait), call(this, &E02S08C01Layer::startBirdAnimation)));
    }
}

void E02S08C01Layer::startBirdAnimation() { node(Bird).resume(); }

}  // namespace mokt
