// The council's vision, where the playthrough cannot look: the voice chosen by language, the
// woman and the peacock that answer only while the vision is open, the men who wait until
// Wendrik's turn, the golden sound that the next chapter stops, the steps of the vision that
// die with their chapter, and Dorvek's arrow that stands where the zoom puts him.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using E05Council = StoryStage;

constexpr int kEpisode5 = 4;
enum Node { Dorvek, Miskel, Tarnol, Wendrik, Idol, Glow, Woman, Peacock, Books };
enum Bubble { DorvekBubble, MiskelBubble, TarnolBubble, WendrikBubble };

bool playedSound(const AudioHost& host, const std::string& sound) {
    return std::any_of(host.played.begin(), host.played.end(),
                       [&](const std::string& f) { return f.find(sound) != std::string::npos; });
}

TEST_F(E05Council, TheVisionsVoiceFollowsTheLanguage) {
    struct Case {
        int language;
        const char* voice;
    };
    for (const Case c :
         {Case{0, "tarnol02_02_en"}, Case{1, "tarnol02_02_01"}, Case{2, "tarnol02_02_en"}}) {
        host.played.clear();
        if (c.language == PelkLanguageNotSet) {
            SceneManager::sharedManager()->setLanguageCode("");  // nobody has chosen yet
        }
        ASSERT_TRUE(open(kEpisode5, "E05Scene06", 4, c.language));
        EXPECT_TRUE(playedSound(host, c.voice)) << c.language;
        EXPECT_TRUE(playedSound(host, "E05S06C01_GoldBgEffect"));
    }
}

TEST_F(E05Council, TheWomanAndThePeacockAnswerOnlyWhileTheVisionIsOpen) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene06", 4, 0));
    tap(*node(Books));
    EXPECT_EQ(node(Books)->currentSection(), "Idle1") << "the books wait for Wendrik's turn";
    play(4);  // the vision has opened
    ASSERT_TRUE(node(Woman)->isVisible());
    tap(*node(Woman));
    EXPECT_EQ(node(Woman)->currentSection(), "Active1");
    tap(*node(Peacock));
    EXPECT_EQ(node(Peacock)->currentSection(), "Active1");
    play(3);
    EXPECT_EQ(node(Peacock)->currentSection(), "Idle2");
    tap(*node(Peacock));
    EXPECT_EQ(node(Peacock)->currentSection(), "active2");
    play(18);  // 25 s: the vision closes
    EXPECT_FALSE(node(Woman)->isVisible() && node(Woman)->hasTouchHandler());
    play(6);  // 31 s: Wendrik's turn
    ASSERT_TRUE(arrow(WendrikBubble)->isVisible());
    tap(*node(Books));
    EXPECT_EQ(node(Books)->currentSection(), "Active1");
    tap(*node(Wendrik));
    EXPECT_EQ(chapter(), 5);
}

TEST_F(E05Council, LeavingTheVisionEarlyLeavesNothingBehind) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene06", 4, 0));
    play(1);
    const size_t stopsBefore = host.stopped.size();
    tapNext();
    ASSERT_EQ(chapter(), 5);
    EXPECT_GT(host.stopped.size(), stopsBefore) << "the golden sound stops by its id";
    EXPECT_FALSE(node(Idol)->isVisible());
    play(35);
    EXPECT_EQ(chapter(), 5);
    EXPECT_FALSE(node(Idol)->isVisible()) << "the vision opened after its chapter";
    EXPECT_FALSE(arrow(WendrikBubble)->isVisible() && arrow(DorvekBubble)->isVisible());
}

TEST_F(E05Council, DorveksArrowStandsWhereTheZoomPutsHim) {
    ASSERT_TRUE(open(kEpisode5, "E05Scene06", 5, 0));
    ASSERT_TRUE(endVoice());  // Wendrik's line, then the zoom
    play(2.5f);
    ASSERT_TRUE(arrow(DorvekBubble)->isVisible());
    EXPECT_EQ(arrow(DorvekBubble)->position(), (Point{267, 274}));
    tap(*arrow(DorvekBubble));
    ASSERT_EQ(chapter(), 6);
    ASSERT_TRUE(endVoice());  // Dorvek's line, then the zoom out under the black fade
    play(7);
    EXPECT_FALSE(arrow(DorvekBubble)->isVisible());
    play(2);
    ASSERT_TRUE(arrow(DorvekBubble)->isVisible());
    EXPECT_EQ(arrow(DorvekBubble)->position(), (Point{187, 250}));
}

}  // namespace
}  // namespace mokt::test
