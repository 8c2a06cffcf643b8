// Opening the side drawer on the longest transcript of the book: the episode with the most
// texts, in its last scene, so that the drawer fills the whole transcript and scrolls to the
// end. The tap's own work (the drawer's toggle, which rebuilds the transcript) counts in the
// first frame, as it runs inside a frame's touch handling on a device. Frames are drawn with
// real GL; a frame's time stops when its GL calls have returned (rasterising aside).

#include <cstdio>

#include "Bench.h"
#include "Measures.h"
#include "platform/files/PropertyList.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/OffscreenGl.h"

namespace mokt::bench {
namespace {

// Chapter texts of an episode's English list (groups of scenes of chapters).
size_t textCount(int episode) {
    const Value groups = readPropertyList(
        format("Episodes/Episode%.2d/episode%.2d_en.plist", episode + 1, episode + 1))["Text"];
    size_t count = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (size_t s = 0; s < groups[g].size(); ++s) {
            count += groups[g][s].size();
        }
    }
    return count;
}

}  // namespace

int measureDrawer() {
    test::OffscreenGl gl(1229, 768);
    if (!gl.ok()) {
        std::fprintf(stderr, "bench: no offscreen GL: %s\n", gl.failure().c_str());
        return 1;
    }
    BenchStage stage;
    stage.withGl = true;
    int longest = 0;
    for (int e = 1; e < 7; ++e) {
        if (textCount(e) > textCount(longest)) {
            longest = e;
        }
    }
    // The episode's last story scene.
    std::optional<BenchStage::Key> last;
    for (const BenchStage::Key& key : BenchStage::allKeys()) {
        if (key.episode == longest) {
            last = key;
        }
    }
    if (!last) {
        return 1;
    }
    // In English and in Arabic, whose text is shaped right to left.
    for (int language : {0, 1}) {
        PelkScene* scene = stage.openTimed(*last, nullptr, language);
        if (!scene || !scene->textSlider) {
            std::fprintf(stderr, "bench: the drawer's scene did not come on stage\n");
            return 1;
        }
        stage.frames(60);
        TextSliderLayer& drawer = *scene->textSlider;
        std::vector<double> times;
        const double start = nowMs();
        drawer.showHideSlider();
        const double toggle = nowMs() - start;
        for (int f = 0; f < 60; ++f) {
            times.push_back(stage.frame() + (f == 0 ? toggle : 0));
        }
        for (size_t f = 0; f < times.size(); ++f) {
            std::fprintf(stderr, "drawer frame %zu: %.2f ms\n", f, times[f]);
        }
        const bool opened = drawer.isOpen() && !drawer.isSliding();
        const double worst = maximum(times);
        row(format("opening the drawer on the longest transcript (%s, %zu texts, %s)",
                   language ? "Arabic" : "English", drawer.transcript().size(), last->name.c_str()),
            "no frame over 16 ms", format("longest frame %.1f ms (the tap %.1f ms)", worst, toggle),
            opened && worst <= 16);
        if (!opened) {
            note("the drawer did not open within a second", "-");
        }
    }
    return 0;
}

}  // namespace mokt::bench
