// The whole app in a child's hands: a seeded random tapper (tests/app/Monkey.h) plays from a
// scene of its seed's choosing, and must never crash, leak, pass over a scene or stand on a
// screen that cannot be left. A short fixed set of seeds runs with the other tests; a long run
// takes its seeds from the environment:
//
//   MOKT_MONKEY_SEEDS=FIRST:COUNT [MOKT_MONKEY_STEPS=N] [MOKT_MONKEY_MINUTES=M]
//       mokt_tests --gtest_filter='MonkeyLong*'
//
// and prints each seed's start, steps, game time, scenes and failures, and at the end the
// scenes and screens that no seed reached. With MOKT_MONKEY_MINUTES no seed starts after M
// minutes of wall clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/Monkey.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace mokt::test {
namespace {

// A CI seed's steps (about ten minutes of the child's time); a long run's, unless told.
constexpr int kStepsPerSeed = 1200;
constexpr int kStepsPerLongSeed = 1500;

// Whether memory that nothing reaches any more has piled up; the report names what leaked.
bool leaked() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

class MonkeyTest : public ::testing::TestWithParam<uint64_t> {};

TEST_P(MonkeyTest, PlaysOnWithoutFault) {
    const uint64_t seed = GetParam();
    MonkeyRun run;
    {
        Monkey monkey(seed, kStepsPerSeed);
        run = monkey.run();
    }
    EXPECT_TRUE(run.failures.empty()) << joined(run.failures);
    EXPECT_FALSE(run.scenes.empty())
        << "seed " << seed << " from " << run.start << " never reached a story scene";
    EXPECT_FALSE(leaked()) << "seed " << seed << " from " << run.start
                           << " left memory that nothing reaches (report above)";
}

// A fixed set: a fresh install, and starts in episodes 1, 3, 4, 5, 6 and 7, in both
// languages, with and without auto-play, some on a first run.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(2, 5, 7, 8, 12, 14, 15, 18),
                         [](const ::testing::TestParamInfo<uint64_t>& info) {
                             return "seed" + std::to_string(info.param);
                         });

bool anyFailureSays(const MonkeyRun& run, const std::string& words) {
    for (const std::string& failure : run.failures) {
        if (failure.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The monkey's own checks fire on a broken app, and say which seed broke it.
TEST(MonkeyChecks, AStoryThatPassesOverASceneIsReported) {
    Monkey monkey(3, kStepsPerSeed);
    // Two scenes onward at once, in the middle of an episode.
    monkey.atStep(100, [] {
        EpisodeManager* position = EpisodeManager::sharedManager();
        auto* scene = dynamic_cast<PelkScene*>(Director::shared().runningScene());
        if (!scene || position->episodeSceneIndex + 3 >= position->groupCount()) {
            return false;
        }
        position->goToScene(-1, position->episodeSceneIndex + 2, 0, 0);
        return true;
    });
    const MonkeyRun run = monkey.run();
    EXPECT_TRUE(anyFailureSays(run, "passing over")) << joined(run.failures);
    EXPECT_TRUE(anyFailureSays(run, "MOKT_MONKEY_SEEDS=3:1")) << joined(run.failures);
}

TEST(MonkeyChecks, AScreenThatCannotBeLeftIsReported) {
    Monkey monkey(5, kStepsPerSeed);
    // A screen with nothing on it, which nothing leads away from.
    monkey.atStep(100, [] {
        Director::shared().replaceScene(Scene::create());
        return true;
    });
    const MonkeyRun run = monkey.run();
    EXPECT_TRUE(anyFailureSays(run, "no way out of this screen")) << joined(run.failures);
}

// Many seeds, one after the other, in one process.
TEST(MonkeyLong, RunsTheSeedsOfTheEnvironment) {
    const char* seeds = std::getenv("MOKT_MONKEY_SEEDS");
    if (!seeds) {
        GTEST_SKIP() << "set MOKT_MONKEY_SEEDS=FIRST:COUNT for a long run";
    }
    uint64_t first = 0;
    uint64_t count = 0;
    if (std::sscanf(seeds, "%lu:%lu", &first, &count) != 2) {
        FAIL() << "MOKT_MONKEY_SEEDS must read FIRST:COUNT, not " << seeds;
    }
    const char* stepsText = std::getenv("MOKT_MONKEY_STEPS");
    const int steps = stepsText ? std::atoi(stepsText) : kStepsPerLongSeed;
    const char* minutesText = std::getenv("MOKT_MONKEY_MINUTES");
    const double minutes = minutesText ? std::atof(minutesText) : 0;

    const auto began = std::chrono::steady_clock::now();
    std::map<std::string, int> visits;
    std::set<std::string> screens;
    std::set<std::string> missingSounds;
    long totalSteps = 0;
    double gameSeconds = 0;
    int failed = 0;
    bool leakFound = false;
    uint64_t ran = 0;
    for (uint64_t seed = first; seed < first + count; ++seed) {
        const auto now = std::chrono::steady_clock::now();
        if (minutes > 0 && std::chrono::duration<double>(now - began).count() > minutes * 60) {
            break;
        }
        ++ran;
        MonkeyRun run;
        {
            Monkey monkey(seed, steps);
            run = monkey.run();
        }
        totalSteps += run.steps;
        gameSeconds += run.gameSeconds;
        for (const std::string& key : run.scenes) {
            ++visits[key];
        }
        screens.insert(run.screens.begin(), run.screens.end());
        missingSounds.insert(run.missingSounds.begin(), run.missingSounds.end());
        // One report of a leak is enough; later checks would name the same blocks.
        if (!leakFound && leaked()) {
            leakFound = true;
            run.failures.push_back("memory that nothing reaches after seed " +
                                   std::to_string(seed) + " (report above)");
        }
        std::printf("seed %lu from %s: %d steps, %.0f s, %zu scenes%s\n", seed, run.start.c_str(),
                    run.steps, run.gameSeconds, run.scenes.size(),
                    run.failures.empty() ? "" : ", FAILED");
        std::string walked;
        for (const std::string& key : run.scenes) {
            walked += " " + key;
        }
        std::printf("  walked:%s\n", walked.c_str());
        for (const std::string& failure : run.failures) {
            ADD_FAILURE() << failure;
            ++failed;
        }
        std::fflush(stdout);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%lu seeds, %ld steps, %.0f s of game time in %.0f s, %d failures\n", ran,
                totalSteps, gameSeconds, wall, failed);
    std::string unvisited;
    for (const std::string& key : Monkey::bookScenes()) {
        if (!visits.count(key)) {
            unvisited += " " + key;
        }
    }
    std::printf("scenes visited: %zu of %zu;%s%s\n", visits.size(), Monkey::bookScenes().size(),
                unvisited.empty() ? " all" : " never:", unvisited.c_str());
    std::string seen;
    for (const std::string& screen : screens) {
        seen += " " + screen;
    }
    std::printf("screens seen:%s\n", seen.c_str());
    for (const std::string& sound : missingSounds) {
        std::printf("missing sound: %s\n", sound.c_str());
    }
}

}  // namespace
}  // namespace mokt::test
