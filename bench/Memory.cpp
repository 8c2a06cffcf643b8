// Textures and live objects over the whole book. The main menu is counted cold, after a first
// pass over every scene of the book and after a second: every scene is opened through the
// loading scene, as the story goes, and played in auto-play for a while (voices ended, blows
// given where a scene listens). A leak shows as counts that grow from one pass to the next; the
// first pass also fills what lives as long as the app (the settings, the texts of the episode
// last played, the shared sprite sheets). The peak of texture bytes is taken over both passes.

#include <cstdio>

#include "Bench.h"
#include "Measures.h"
#include "bridge/HostCallbacks.h"
#include "bridge/MicBlowDetector.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt::bench {
namespace {

constexpr float kSecondsEachScene = 12;

struct Counts {
    size_t objects, textures, textureBytes;
};

Counts atMainMenu(BenchStage& stage) {
    SceneManager::sharedManager()->goToMainMenu(0, true);
    stage.frames(60 * 4);
    return {Object::liveCount(), Texture::allTextures().size(), Texture::liveBytes()};
}

void playBook(BenchStage& stage) {
    for (const BenchStage::Key& key : BenchStage::allKeys()) {
        PelkScene* scene = stage.openTimed(key);
        if (!scene) {
            std::fprintf(stderr, "bench: %s did not come on stage\n", key.name.c_str());
            continue;
        }
        for (int f = 0; f < int(kSecondsEachScene * 60) && stage.scene() == scene; ++f) {
            if (f % 30 == 29) {
                stage.endVoice();
                if (MicBlowDetector::sharedManager()->target()) {
                    Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
                }
            }
            stage.frame(false);
        }
    }
}

std::string describe(const Counts& c) {
    return format("%zu objects, %zu textures (%.1f MiB)", c.objects, c.textures,
                  double(c.textureBytes) / (1 << 20));
}

}  // namespace

int measureMemory() {
    BenchStage stage;
    SceneManager::sharedManager()->autoPlay = true;
    Texture::resetPeakBytes();
    const Counts cold = atMainMenu(stage);
    playBook(stage);
    const Counts first = atMainMenu(stage);
    playBook(stage);
    const Counts second = atMainMenu(stage);
    const double peak = double(Texture::peakBytes()) / (1 << 20);
    row("textures at any time over the whole book (peak)", "128 MiB", format("%.1f MiB", peak),
        peak <= 128);
    row("main menu after the whole book, against before (objects, textures)", "the same",
        format("after 1 pass %s; after 2: %s", describe(first).c_str(), describe(second).c_str()),
        first.objects == second.objects && first.textures == second.textures);
    note("main menu at the very start", describe(cold));
    return 0;
}

}  // namespace mokt::bench
