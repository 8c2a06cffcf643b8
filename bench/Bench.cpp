/*
 * Prints the table rows, reduces frame times to single figures and drives the story stage in steps
 * of 1/60 s. A measure takes its keys from allKeys and passes each to openTimed, which runs frames
 * until the scene is up. Constructing a BenchStage comes first, as it installs the screens and
 * gives the shared Director its renderer.
 */
#include "Bench.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>

#include <GLES2/gl2.h>

#include "app/Screens.h"
#include "platform/files/PropertyList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"

namespace mokt::bench {

void row(const std::string& measure, const std::string& limit, const std::string& figure,
         bool met) {
    std::printf("%s\t%s\t%s\t%s\n", measure.c_str(), limit.c_str(), figure.c_str(),
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

void note(const std::string& measure, const std::string& figure) {
    std::printf("%s\t-\t%s\t-\n", measure.c_str(), figure.c_str());
    std::fflush(stdout);
}

std::string format(const char* pattern, ...) {
    // Longer results are cut to 511 characters.
    char text[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    // Adding just under 1 and truncating rounds up, yet keeps a whole product at its own rank:
    // 0.99 of 120 samples gives 118.8, so rank 119; 0.5 of 4 gives rank 2, the lower middle one.
    const size_t rank = size_t(std::max(1.0, fraction * double(samples.size()) + 0.999999));
    return samples[std::min(samples.size(), rank) - 1];
}

double maximum(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

BenchStage::BenchStage() {
    installScreens();
    Director::shared().setRenderer(std::make_unique<Renderer>());
}

double BenchStage::frame(bool draw) {
    const double start = nowMs();
    Director::shared().mainLoop(1.0f / 60, draw);
    const double took = nowMs() - start;
    // Without this wait, rasterising still queued could be charged to the next frame's time.
    if (withGl && draw) {
        glFinish();
    }
    return took;
}

PelkScene* BenchStage::openTimed(const Key& key, double* longestFrame, int language) {
    SceneManager::sharedManager()->setLanguage(language);
    double longest = 0;
    EpisodeManager::sharedManager()->goToEpisode(key.episode, key.group, key.index, 0);
    PelkScene* shown = nullptr;
    // Gives up after 600 frames, 10 s of story time.
    for (int f = 0; f < 60 * 10 && !shown; ++f) {
        longest = std::max(longest, frame());
        PelkScene* current = scene();
        if (current && current->isShown() && Director::shared().runningScene() == current) {
            shown = current;
        }
    }
    if (shown) {
        // These 12 frames (0.2 s) are not counted in the longest frame.
        frames(12);  // the chapter starts 0.1 s after the fade
    }
    if (longestFrame) {
        *longestFrame = longest;
    }
    return shown;
}

std::vector<BenchStage::Key> BenchStage::allKeys() {
    std::vector<Key> keys;
    for (int episode = 0; episode < 7; ++episode) {
        // Episodes count from 0 in a key but from 1 on disk: episode 0 reads
        // Episodes/Episode01/episode01.plist.
        const Value groups = readPropertyList(
            format("Episodes/Episode%.2d/episode%.2d.plist", episode + 1, episode + 1))["Scenes"];
        for (size_t g = 0; g < groups.size(); ++g) {
            for (size_t s = 0; s < groups[g].size(); ++s) {
                keys.push_back({episode, int(g), int(s), groups[g][s].asString()});
            }
        }
    }
    return keys;
}

}  // namespace mokt::bench
