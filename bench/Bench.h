#pragma once
// What the measures share: the table row each one prints, a clock, percentiles, the count of
// heap allocations, and a stage that opens any scene of the sample book with every screen of
// the app installed.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/StoryStage.h"

namespace mokt {
class PelkScene;
}

namespace mokt::bench {

// One line of the table on standard output: measure, limit, figure and whether it is met, tab
// separated. scripts/bench lines them up.
void row(const std::string& measure, const std::string& limit, const std::string& figure, bool met);
// A figure with no limit of its own, shown for context.
void note(const std::string& measure, const std::string& figure);
// printf into a string.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

inline double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The value under which `fraction` of the samples lie (nearest rank); 0 without samples.
double percentile(std::vector<double> samples, double fraction);
double maximum(const std::vector<double>& samples);
double median(std::vector<double> samples);

// Heap allocations (malloc and its family, which operator new uses) made by this thread since
// the program started.
uint64_t allocationCount();
// While on, every allocation of this thread prints its return addresses (relative to the
// program, for `addr2line -f -C -e mokt_bench`) as one line on standard error.
void traceAllocations(bool on);

// The tests' story stage, made public for a program: the sample book's package and downloads
// on the search paths, the asset set "hd" at 1229x768, and every screen of the app in the
// scene directory (the menus, the end of an episode, the games).
class BenchStage : public test::StoryStage {
public:
    BenchStage();
    void TestBody() override {}

    using StoryStage::endVoice;
    using StoryStage::open;
    using StoryStage::play;
    using StoryStage::scene;
    using StoryStage::step;

    // Every scene key of the book in the order of the episodes' lists.
    struct Key {
        int episode, group, index;
        std::string name;
    };
    static std::vector<Key> allKeys();

    // One frame of 1/60 s, drawn when a renderer is installed; its time in milliseconds. With
    // a GL context, the frame is finished (rasterised) after the clock stops.
    double frame(bool draw = true);
    // Goes to the key through the loading scene, as the story does, drawing every frame, and
    // runs until the scene is on stage and its chapter has started. `longestFrame` gets the
    // longest frame on the way: the one in which the scene is made. Null when it never shows.
    PelkScene* openTimed(const Key& key, double* longestFrame = nullptr, int language = 0);
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    bool withGl = false;
    // Calls the library has made to the host so far.
    size_t hostCalls() const { return host.calls.size(); }
};

}  // namespace mokt::bench
