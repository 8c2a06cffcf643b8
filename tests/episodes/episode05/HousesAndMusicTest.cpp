// The lit houses and the sad music of scenes 3 to 5, where the playthrough cannot look: taps
// that light every house before the narration ends (the story waits for it), the houses that
// light themselves afterwards, and one music that plays on across the three scenes and stops
// when the story leaves them.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05Houses = StoryStage;

constexpr int kEpisode5 = 4;
constexpr int kHouses = 7;
const std::string kMusic = "E05S3C01_MoktSad_Dark";

int groupNow() { return EpisodeManager::sharedManager()->episodeSceneIndex; }

size_t playsOf(const AudioHost& host, const std::string& sound) {
    return size_t(std::count_if(host.played.begin(), host.played.end(), [&](const std::string& f) {
        return f.find(sound) != std::string::npos;
    }));
}

TEST_F(E05Houses, TapsLightEveryHouseAndTheStoryWaitsForTheNarration) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene05", 0, 0));
    const int group = groupNow();
    for (int id = 0; id < kHouses; ++id) {
        tap(*node(id));
        EXPECT_EQ(node(id)->currentSection(), "Active1") << id;
        tap(*node(id));  // a second tap does nothing
    }
    EXPECT_EQ(playsOf(host, "E05S05C01_Glow"), size_t(kHouses));
    play(4);
    EXPECT_EQ(groupNow(), group) << "all lit, but the narrator still speaks";
    EXPECT_EQ(node(0)->currentSection(), "Idle2");
    ASSERT_TRUE(endVoice());
    play(1);
    EXPECT_NE(groupNow(), group);
}

TEST_F(E05Houses, AfterTheNarrationTheDarkHousesLightThemselvesOneByOne) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene05", 0, 0));
    const int group = groupNow();
    tap(*node(3));
    ASSERT_TRUE(endVoice());
    // One lighting at a time; taps no longer count.
    const auto lighting = [&] {
        int n = 0;
        for (int id = 0; id < kHouses; ++id) {
            n += node(id)->currentSection() == "Active1" ? 1 : 0;
        }
        return n;
    };
    EXPECT_LE(lighting(), 2);
    for (int id = 0; id < kHouses; ++id) {
        if (node(id)->currentSection() == "Idle1") {
            tap(*node(id));
            EXPECT_EQ(node(id)->currentSection(), "Idle1") << "a tap after the narration";
            break;
        }
    }
    play(12);
    EXPECT_NE(groupNow(), group);
    EXPECT_EQ(playsOf(host, "E05S05C01_Glow"), size_t(kHouses));
}

TEST_F(E05Houses, TheSadMusicPlaysOnAcrossItsScenesAndStopsOutside) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene03", 10, 0));
    EXPECT_EQ(playsOf(host, kMusic), 1u);
    const int scene3 = groupNow();
    tapNext();
    play(4);
    ASSERT_EQ(groupNow(), scene3 + 1);
    tapPrev();  // back from the square to the two men's last chapter
    play(4);
    ASSERT_EQ(groupNow(), scene3);
    EXPECT_EQ(playsOf(host, kMusic), 1u) << "the music went on, not again";
    EXPECT_NE(AudioManager::sharedManager()->transitionalId(), -1);
    for (int c = 10; c >= 0; --c) {
        tapPrev();
    }
    play(4);
    ASSERT_EQ(groupNow(), scene3 - 1) << "back in the harbour";
    EXPECT_EQ(AudioManager::sharedManager()->transitionalId(), -1);
}

}  // namespace
}  // namespace mokt::test
