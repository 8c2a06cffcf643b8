// The cave and the flight to the sun where the playthrough cannot look: the views that swap at
// once when chapter 0 is cut short, the figures of the cave that answer only once they have
// walked in, the pigeon that a chapter button stops, and the song that going back silences.

#include <gtest/gtest.h>

#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

constexpr int kEpisode7 = 6;
enum CaveNode { Bg1, Short1, ShortMan, Tall1, TallMan };
enum SunNode { Man = 4, Pigon = 5 };

class Episode07Cave : public StoryStage {
protected:
    bool spriteShows(const char* name) const {
        const LevelSprite* s = scene()->mainLayer->loader->sprite(name);
        return s && s->isVisible();
    }
};

TEST_F(Episode07Cave, CuttingThePullBackShortShowsTheOtherViewAtOnce) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene11", 0));
    play(3);
    tapNext();
    EXPECT_EQ(chapter(), 1);
    EXPECT_TRUE(spriteShows("E07S11C01_bg2"));
    EXPECT_FALSE(spriteShows("E07S11C01_cave"));
    EXPECT_TRUE(node(ShortMan)->isVisible());
    EXPECT_FALSE(node(Short1)->isVisible());
    EXPECT_EQ(scene()->mainLayer->scale(), 1);
    play(12);
    EXPECT_EQ(chapter(), 1) << "the cut pull-back neither swaps nor moves on later";
    EXPECT_TRUE(spriteShows("E07S11C01_bg2"));
}

TEST_F(Episode07Cave, TheCaveFiguresAnswerOnlyOnceTheyHaveWalkedIn) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene11", 0));
    play(9.5f);  // walking in
    AnimationNode& figure = *node(Short1);
    ASSERT_TRUE(figure.isVisible());
    EXPECT_FALSE(figure.hasTouchHandler());
    play(4);  // the entrance has ended
    ASSERT_EQ(figure.currentSection(), "Idle1");
    tap(figure);
    EXPECT_EQ(figure.currentSection(), "Active2");
    EXPECT_FALSE(figure.hasTouchHandler());
}

TEST_F(Episode07Cave, AChapterButtonDuringTheFlightStopsThePigeon) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene13", 1));
    ASSERT_TRUE(endVoice());  // the man's line ends: the song and the rise
    ASSERT_TRUE(endVoice());
    play(14);  // the rise, the wait, and the flight has begun
    ASSERT_EQ(node(Pigon)->currentSection(), "Active1");
    ASSERT_FALSE(node(Pigon)->isPaused());
    tapNext();
    ASSERT_EQ(chapter(), 2);
    EXPECT_TRUE(node(Pigon)->isPaused());
    play(8);
    EXPECT_EQ(chapter(), 2) << "the stopped flight moves the story on no more";
    EXPECT_EQ(scene()->mainLayer->position(), (Point{-560, 0}));
}

TEST_F(Episode07Cave, GoingBackFromTheNarrationSilencesTheSong) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene13", 1));
    ASSERT_TRUE(endVoice());
    ASSERT_TRUE(endVoice());
    play(1);
    ASSERT_FALSE(AudioManager::sharedManager()->musicIds().empty());
    tapNext();
    tapPrev();
    EXPECT_EQ(chapter(), 1);
    EXPECT_TRUE(AudioManager::sharedManager()->musicIds().empty());
    EXPECT_EQ(scene()->mainLayer->position(), (Point{0, 0}));
}

}  // namespace
}  // namespace mokt::test
