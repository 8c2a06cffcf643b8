// The measures that walk every scene of the book: how long each takes to build, and, for the
// scene at rest, the library's time for a frame, its heap allocations and its draw calls.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Bench.h"
#include "Measures.h"
#include "platform/animation/AnimationNode.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/OffscreenGl.h"

namespace mokt::bench {
namespace {

// The frames that a scene at rest is watched for: it stands in its first chapter with its
// narration playing (the recorded host never ends a voice), its figures on their idle loops.
constexpr int kSettleFrames = 60;
constexpr int kWatchedFrames = 120;

struct Watch {
    std::vector<double> times;
    int idleFrames = 0;      // frames in which nothing was made, destroyed, started or ended
    int allocatingIdle = 0;  // of those, the frames that allocated
    uint64_t idleAllocations = 0;
    int mostDrawCalls = 0;
};

Watch watch(BenchStage& stage, int frames) {
    Watch w;
    w.times.reserve(size_t(frames));
    // MOKT_BENCH_TRACE set: every allocation of the watched frames is printed, and after each
    // frame whether it was at rest.
    static const bool trace = std::getenv("MOKT_BENCH_TRACE") != nullptr;
    Renderer* renderer = Director::shared().renderer();
    for (int f = 0; f < frames; ++f) {
        const size_t objects = Object::liveCount();
        const size_t actions = Director::shared().actionManager().totalCount();
        const size_t calls = stage.hostCalls();
        const uint64_t ends = AnimationNode::sectionEndCount();
        const uint64_t allocations = allocationCount();
        traceAllocations(trace);
        const double took = stage.frame();
        traceAllocations(false);
        w.times.push_back(took);
        const uint64_t made = allocationCount() - allocations;
        const bool atRest = Object::liveCount() == objects &&
                            Director::shared().actionManager().totalCount() == actions &&
                            stage.hostCalls() == calls && AnimationNode::sectionEndCount() == ends;
        if (atRest) {
            ++w.idleFrames;
            if (made > 0) {
                ++w.allocatingIdle;
                w.idleAllocations += made;
            }
        }
        if (trace) {
            std::fprintf(stderr, "end of frame %d%s\n", f, atRest ? " at rest" : "");
        }
        w.mostDrawCalls = std::max(w.mostDrawCalls, renderer->drawCallsLastFrame());
    }
    return w;
}

bool isGame(const std::string& key) {
    return key == "Pacman" || key == "FallingDatesIntro" || key == "CatchMuslimGame";
}

// Up to 20 s of the scene in auto-play, where bubbles come and go, their texts are set and the
// chapters change; the frame times.
std::vector<double> playInAutoPlay(BenchStage& stage, const BenchStage::Key& key) {
    SceneManager::sharedManager()->autoPlay = true;
    std::vector<double> playing;
    PelkScene* scene = stage.openTimed(key);
    for (int f = 0; f < 1200 && scene && stage.scene() == scene; ++f) {
        // A voice ends half a second after it starts, as the recorded host never ends one.
        if (f % 30 == 29) {
            if (const int voice = AudioManager::sharedManager()->narrationId(); voice != -1) {
                OrvantaAudioManager::sharedEngine()->soundEnded(voice);
            }
        }
        playing.push_back(stage.frame());
    }
    SceneManager::sharedManager()->autoPlay = false;
    return playing;
}

}  // namespace

int measureBuilding(const std::string& only) {
    // Real GL, so that building includes the textures' upload, as on a device.
    // MOKT_BENCH_NO_GL set: without (to tell the GL driver's share).
    const bool withGl = std::getenv("MOKT_BENCH_NO_GL") == nullptr;
    std::optional<test::OffscreenGl> gl;
    if (withGl) {
        gl.emplace(1229, 768);
        if (!gl->ok()) {
            std::fprintf(stderr, "bench: no offscreen GL: %s\n", gl->failure().c_str());
            return 1;
        }
    }
    BenchStage stage;
    stage.withGl = withGl;
    Texture::resetPeakBytes();
    double slowest = 0;
    std::string slowestKey;
    std::vector<double> builds;
    int failed = 0;
    for (const BenchStage::Key& key : BenchStage::allKeys()) {
        if (!only.empty() && key.name != only) {
            continue;
        }
        double longest = 0;
        if (!stage.openTimed(key, &longest)) {
            std::fprintf(stderr, "bench: %s did not come on stage\n", key.name.c_str());
            ++failed;
            continue;
        }
        builds.push_back(longest);
        if (longest > slowest) {
            slowest = longest;
            slowestKey = key.name;
        }
        std::fprintf(stderr, "build %-18s %6.1f ms\n", key.name.c_str(), longest);
    }
    row(format("building a scene (slowest of %zu: %s)", builds.size(), slowestKey.c_str()),
        "100 ms", format("%.1f ms (median %.1f)", slowest, median(builds)),
        slowest <= 100 && failed == 0);
    if (failed) {
        note("scenes that did not come on stage", format("%d", failed));
    }
    return 0;
}

int measureFrames(const std::string& only) {
    // No GL context: the renderer batches and counts but calls no GL, so a frame's time is the
    // library's own (update and draw submission), with the driver and rasterising left out.
    BenchStage stage;
    std::string heaviest = only;
    double heaviestTime = -1;
    int idleFrames = 0, allocatingIdle = 0;
    uint64_t idleAllocations = 0;
    std::string worstAllocating;
    int worstAllocatingFrames = 0;
    int mostDrawCalls = 0;
    std::string mostDrawCallsKey;
    std::optional<BenchStage::Key> heaviestKey, heaviestStoryKey;
    double heaviestStoryTime = -1;
    for (const BenchStage::Key& key : BenchStage::allKeys()) {
        if (!only.empty() && key.name != only) {
            continue;
        }
        if (!stage.openTimed(key)) {
            std::fprintf(stderr, "bench: %s did not come on stage\n", key.name.c_str());
            continue;
        }
        stage.frames(kSettleFrames);
        const Watch w = watch(stage, kWatchedFrames);
        const double p99 = percentile(w.times, 0.99);
        std::fprintf(
            stderr, "frame %-18s p50 %.3f p99 %.3f ms, %d draw calls, %d/%d idle frames allocate\n",
            key.name.c_str(), median(w.times), p99, w.mostDrawCalls, w.allocatingIdle,
            w.idleFrames);
        // The heaviest is the one whose typical frame costs most; a single slow frame of a
        // short watch is too much a matter of chance to choose by.
        if (median(w.times) > heaviestTime) {
            heaviestTime = median(w.times);
            heaviest = key.name;
            heaviestKey = key;
        }
        if (!isGame(key.name) && median(w.times) > heaviestStoryTime) {
            heaviestStoryTime = median(w.times);
            heaviestStoryKey = key;
        }
        idleFrames += w.idleFrames;
        allocatingIdle += w.allocatingIdle;
        idleAllocations += w.idleAllocations;
        if (w.allocatingIdle > worstAllocatingFrames) {
            worstAllocatingFrames = w.allocatingIdle;
            worstAllocating = key.name;
        }
        if (w.mostDrawCalls > mostDrawCalls) {
            mostDrawCalls = w.mostDrawCalls;
            mostDrawCallsKey = key.name;
        }
    }
    if (!heaviestKey) {
        std::fprintf(stderr, "bench: no scene came on stage\n");
        return 1;
    }
    // The heaviest scene again, watched for longer: at rest, and playing; and the heaviest
    // story scene playing, when a game is the heaviest.
    stage.openTimed(*heaviestKey);
    stage.frames(kSettleFrames);
    const Watch w = watch(stage, 1200);
    const double p99 = percentile(w.times, 0.99);
    for (const auto* key : {&heaviestKey, &heaviestStoryKey}) {
        if (!*key || (key == &heaviestStoryKey && heaviestStoryKey->name == heaviestKey->name)) {
            continue;
        }
        const std::vector<double> playing = playInAutoPlay(stage, **key);
        const double playingP99 = percentile(playing, 0.99);
        row(format("library time of a frame, p99 (heaviest %s: %s, playing)",
                   isGame((*key)->name) ? "scene" : "story scene", (*key)->name.c_str()),
            "1 ms",
            format("%.3f ms (p50 %.3f, max %.3f, %zu frames)", playingP99, median(playing),
                   maximum(playing), playing.size()),
            playingP99 <= 1.0);
    }
    note(format("library time of a frame at rest, p99 (%s)", heaviest.c_str()),
         format("%.3f ms (p50 %.3f, max %.3f)", p99, median(w.times), maximum(w.times)));
    row("heap allocations in frames where nothing starts or ends", "0",
        format("%llu in %d of %d frames%s%s", (unsigned long long)idleAllocations, allocatingIdle,
               idleFrames, worstAllocating.empty() ? "" : ", most in ", worstAllocating.c_str()),
        allocatingIdle == 0);
    row(format("draw calls in a story scene (most: %s)", mostDrawCallsKey.c_str()), "20",
        format("%d", mostDrawCalls), mostDrawCalls <= 20);
    return 0;
}

}  // namespace mokt::bench
