/*
 * Plays five animations once and lets two events compete to end the chapter. After a delay the
 * layer asks the scene for the narration, and the scene passes the layer's advanceOnce as the
 * callback for its end. The end of FirstBackground calls the same method.
 */
#include "episodes/episode02/E02S02C01.h"

#include "platform/actions/Actions.h"

namespace mokt {
namespace {

enum NodeId { FirstBackground, SecondBackground, Canvas, Clouds, Plants };

constexpr const char* kFirstSheet = "E02S02C01_01_sh01.plist";
constexpr const char* kSecondSheet = "E02S02C01_02_sh02.plist";

constexpr NodeRow kNodes[] = {
    {.id = FirstBackground,
     .file = "Episode02/Scene02/E02S02C01_bg01.sam",
     .sheet = kFirstSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = SecondBackground,
     .file = "Episode02/Scene02/E02S02C01_bg02.sam",
     .sheet = kSecondSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Canvas,
     .file = "Episode02/Scene02/E02S02C01_canvas.sam",
     .sheet = kFirstSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Clouds,
     .file = "Episode02/Scene02/E02S02C01_clouds.sam",
     .sheet = kSecondSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
    {.id = Plants,
     .file = "Episode02/Scene02/E02S02C01_plants.sam",
     .sheet = kFirstSheet,
     .loop = Loop::No,
     .parent = Parent::Layer},
};

constexpr float kNarrationDelay = 4;

}  // namespace

bool E02S02C01Layer::setUpLayer() {
    return SceneLayer::setUpLayer() && buildScene("", "Episode02/Scene02", kNodes, 0);
}

void E02S02C01Layer::startAnimations() {
    // Relies on the enum running without gaps from FirstBackground to Plants; an id added after
    // Plants would not be resumed.
    for (int id = FirstBackground; id <= Plants; ++id) {
        node(id).resume();
    }
}

void E02S02C01Layer::startChapter() {
    SceneLayer::startChapter();
    // Cleared for each chapter; left set, it would keep advanceOnce from ever moving on again.
    advanced_ = false;
    narrationStart_ = inChapter(
        this, sequence(delay(kNarrationDelay), call(this, &E02S02C01Layer::startNarration)));
}

void E02S02C01Layer::startNarration() {
    narrationStart_ = nullptr;
    if (auto* scene = dynamic_cast<E02S02C01*>(storyScene())) {
        scene->startNarration();
    }
}

void E02S02C01Layer::advanceOnce() {
    if (!advanced_) {
        // Set before onNext, so that the later of the two events finds it set: if the background
        // ends first, the narration's end does nothing.
        advanced_ = true;
        onNext();
    }
}

void E02S02C01Layer::OnAnimSectionEnd(int id, const std::string&) {
    if (id == FirstBackground) {
        node(FirstBackground).pause();
        advanceOnce();
    }
}

void E02S02C01::startNarration() {
    if (auto* layer = dynamic_cast<E02S02C01Layer*>(mainLayer.get())) {
        addNarrationText(Callback<>(layer, &E02S02C01Layer::advanceOnce));
    }
}

}  // namespace mokt
