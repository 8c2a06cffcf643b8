#pragma once
// The children's camp of the frame story, which opens and closes each episode: its props made
// from the opening scene's files (the bird, the water jar, the tent) and the two palm fronds in
// front of it, which the camera passes (large and dark) on its way in and out; and the dusk of
// the closing camps, with their closing camera and their way back.

#include <functional>

#include "episodes/common/SceneLayer.h"
#include "story/overlays/TestColorLayer.h"
#include "story/position/EpisodeManager.h"

namespace mokt {

class Action;
class ColorLayer;
class LevelLoader;
class Sprite;

inline constexpr const char* kCampPropSheet = "E01S01C01_03_sh03.plist";

constexpr NodeRow campBirdRow(int id) {
    return {.id = id,
            .file = "Episode01/Scene01/E01S01C01_bird.sam",
            .sheet = kCampPropSheet,
            .section = "Idle0",
            .z = 10};
}

// The jar stands a little off the origin and plays its wobble once per tap.
constexpr NodeRow campJarRow(int id) {
    return {.id = id,
            .file = "Episode01/Scene01/E01S01C01_jara.sam",
            .sheet = kCampPropSheet,
            .loop = Loop::No,
            .offset = {3, 7}};
}

constexpr NodeRow campTentRow(int id) {
    return {.id = id,
            .file = "Episode01/Scene01/E01S01C01_tent.sam",
            .sheet = kCampPropSheet,
            .section = "idle1"};
}

// The end of the jar's wobble: it stands still on its first frame until tapped again (the
// caller listens again).
void stillJar(AnimationNode& jar);

// "E01S01C01_front01" (right) and "E01S01C01_front02" (left) of the camp level.
class CampFronts {
public:
    // Runs an action on a front; a scene passes its chapter runner.
    using Runner = std::function<void(Node*, Action*)>;

    // Looks both up and keeps their level places; false when one is missing.
    bool find(const LevelLoader& loader);
    // Out of the picture at once: moved aside and down, twice their size, black.
    void setOut();
    // The same over `seconds`.
    void moveOut(float seconds, const Runner& run);
    // Back by the way they went out, to full size and colour, over `seconds`.
    void moveBack(float seconds, const Runner& run);
    // At their level places, full size and colour.
    void reset();

    Sprite* front01() const { return front01_; }
    Sprite* front02() const { return front02_; }

private:
    Sprite* front01_ = nullptr;
    Sprite* front02_ = nullptr;
    Point front01Position_;
    Point front02Position_;
};

// The dusk of the closing camp: a warm tint that multiplies the whole picture, and the black
// over the layer that the closing camera fades to. The layer that sets it up owns both until
// it leaves the stage.
class CampDusk {
public:
    // The tint over everything on `main` (the level's "MAIN_LAYER"), the black over `layer`.
    void setUp(Node& main, Node& layer);
    // The black, clear again.
    void clearFade();
    // The closing camera: `layer` draws back and up, the fronds come back to their places and
    // colours, and the picture fades to black; then `closed`. Every move goes through `run`.
    void closeUp(Node& layer, CampFronts& fronts, const CampFronts::Runner& run, Callback<> closed);
    // Both off the stage (the layer's leave).
    void remove();

private:
    Ref<ColorLayer> tint_;
    Ref<ColorLayer> fade_;
};

// A closing camp's scene: the child's first chapter moves on by itself in auto-play, so going
// back from the first line leaves the scene rather than landing on that chapter.
template <class LayerClass>
class ClosingCampScene : public StoryScene<LayerClass>, public TestColorLayerDelegate {
public:
    void onPrev() override {
        EpisodeManager* position = EpisodeManager::sharedManager();
        if (SceneManager::sharedManager()->autoPlay && position->chapterIndex == 1) {
            position->chapterIndex = 0;
        }
        PelkScene::onPrev();
    }
    // The colour-tuning hook; no screen opens the overlay that would call it.
    void onValueChanged(Color4B) override {}
};

}  // namespace mokt
