#pragma once
// A seeded random tapper that plays the whole app the way a small child does. It launches the
// app as the desktop host would (the built sample book, both packs already unpacked into the
// writable path, sounds ending on the frame clock) and then, step by step, picks from its seed
// one of: a tap on something that can be touched or anywhere, a drag or swipe, two fingers at
// once, the story's next, previous, home and drawer buttons, the auto-play switch, a trip to
// the background and back, or a wait of some frames, so that inputs land in fades, transitions
// and half-built screens. It leans on "next" so that a run walks on through the book, and each
// seed starts from a scene of its own choosing (the saved resume point), in a language, auto-
// play setting and first-run state of its own.
//
// While it plays it checks that the story never passes over a scene when it moves forward
// (apart from jumps that the child asked for in the drawer) and that every screen can be left:
// when nothing changes for a while it only tries the ways out, and a screen that still stands
// after that is a failure. Each failure carries the seed, the start and the last steps; a crash
// or sanitizer report prints the same before the process ends.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mokt::test {

// The monkey's own chance, apart from the app's: the same draws on every platform.
class MonkeyChance {
public:
    explicit MonkeyChance(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // 0 to n - 1.
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    float between(float low, float high);
    bool oneIn(int n) { return below(n) == 0; }

private:
    uint64_t state_;
};

struct MonkeyRun {
    uint64_t seed = 0;
    std::string start;  // the scene, language, auto-play and first-run state it began with
    int steps = 0;
    double gameSeconds = 0;
    // Story scenes by key, in the order they came on stage (repeats included).
    std::vector<std::string> scenes;
    // Every scene type and overlay that was on screen.
    std::set<std::string> screens;
    std::set<std::string> missingSounds;
    // Each with the seed, where it stood and the last steps; empty when all went well.
    std::vector<std::string> failures;
};

class Monkey {
public:
    Monkey(uint64_t seed, int steps);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyRun run();

    // Something done to the app from the given step on, once, at the first step where it
    // answers true; a test of the monkey's own checks breaks the app with it.
    void atStep(int step, std::function<bool()> deed);

    // Every story scene of the book by key, in reading order (mini-games included).
    static std::vector<std::string> bookScenes();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace mokt::test
