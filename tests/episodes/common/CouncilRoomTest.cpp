// The council rooms of episodes 4 and 6 where the playthrough cannot look: every cup, lamp and
// window answers a tap once with its sound, is deaf while it answers, and listens again when
// its answer has played.

#include <gtest/gtest.h>

#include <string>

#include "platform/animation/AnimationNode.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

class CouncilRoom : public StoryStage {};

struct Prop {
    int id;
    const char* sound;
};

struct Council {
    int episode;
    const char* key;
    // The chapter in which the lamps stand at their places.
    int chapter;
    const char* windowSound;
};

// The same ids in both rooms: the cups 4 to 6, the lamps 8 and 9, the window 11.
constexpr Prop kCups[] = {
    {4, "/E01S01C01_pot.mp3"}, {5, "/E01S01C01_pot.mp3"}, {6, "/E01S01C01_pot.mp3"}};
constexpr Prop kLamps[] = {{8, "/E01S02C01_burningVessel.mp3"},
                           {9, "/E01S02C01_burningVessel.mp3"}};
constexpr int kWindow = 11;

TEST_F(CouncilRoom, EveryPropAnswersOnceAndListensAgainWhenItsAnswerEnds) {
    for (const Council& council : {Council{3, "E04Scene06", 0, "/E04S06C01_window.mp3"},
                                   Council{5, "E06Scene14", 1, "/E06S14C01_window.mp3"}}) {
        ASSERT_TRUE(open(council.episode, council.key, council.chapter)) << council.key;
        std::vector<Prop> props(std::begin(kCups), std::end(kCups));
        props.insert(props.end(), std::begin(kLamps), std::end(kLamps));
        props.push_back({kWindow, council.windowSound});
        for (const Prop& prop : props) {
            SCOPED_TRACE(std::string(council.key) + " prop " + std::to_string(prop.id));
            AnimationNode& n = *node(prop.id);
            const size_t before = host.timesPlayed(prop.sound);
            tap(n);
            EXPECT_EQ(n.currentSection(), "Active1");
            EXPECT_GT(host.timesPlayed(prop.sound), before);
            EXPECT_FALSE(n.hasTouchHandler()) << "it listens while it answers";
            play(3);
            EXPECT_EQ(n.currentSection(), "Idle1");
            EXPECT_TRUE(n.hasTouchHandler());
        }
    }
}

}  // namespace
}  // namespace mokt::test
