// Dorvek's room and the house by the fire, where the playthrough cannot look: the first
// chapter's draw-back cut short, the cups that keep their taps from the carpet and the men,
// Dorvek's arrow, and the man and the door that answer together.

#include <gtest/gtest.h>

#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

using Episode07Rooms = StoryStage;

constexpr int kEpisode7 = 6;
// The enumerators are the ids given to node(), so their order matters: Dorvek is 0, Carpet 3, Cup1
// 4. A name put in the middle would shift those after it onto other figures.
enum RoomNode { Dorvek, Miskel, Tarnol, Carpet, Cup1, Cup2, Cup3 };
// Arrows are counted apart from the figures: MiskelBubble is 0 while Miskel is node 1, so an id
// for arrow() must not be given to node().
enum RoomBubble { MiskelBubble, DorvekBubble, TarnolBubble };
enum HouseNode { Bag, Door, Fire, SmallFire, Man, Straws, Vase, Vase2, Window, Woman, Wood };
enum HouseBubble { ManBubble, WomanBubble };

TEST_F(Episode07Rooms, TheDrawBackCutShortLeavesTheNextChapterFramedAndNoTurnBehind) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene04", 0, PelkLanguageEnglish));
    Node* layer = scene()->mainLayer.get();
    EXPECT_NEAR(layer->scale(), 1.5f, 0.01f);
    play(4);
    EXPECT_FALSE(node(Miskel)->hasTouchHandler()) << "he listens once he has sat down";
    tapNext();
    ASSERT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(layer->scale(), 1);
    EXPECT_FLOAT_EQ(layer->position().x, 0);
    EXPECT_EQ(node(Miskel)->currentSection(), "Active1");
    EXPECT_FALSE(node(Miskel)->hasTouchHandler()) << "until his line's section ends";
    // Four seconds ran before the tap, so these eight carry the clock to twelve, past the moment
    // at about ten when the uncut draw-back would have ended. A callback left over from it would
    // have shown Miskel's arrow by now.
    play(8);
    EXPECT_FALSE(arrow(MiskelBubble)->isVisible()) << "the cut move gives no turn";
}

TEST_F(Episode07Rooms, InAutoPlayTheRoomGoesOnWhenTheDrawBackEnds) {
    SceneManager::sharedManager()->autoPlay = true;
    ASSERT_TRUE(open(kEpisode7, "E07Scene04", 0, PelkLanguageEnglish));
    // The two steps bracket the end of the move: still chapter 0 at 9.5 seconds, chapter 1 by
    // 10.5.
    play(9.5f);
    EXPECT_EQ(chapter(), 0);
    play(1);
    EXPECT_EQ(chapter(), 1);
}

TEST_F(Episode07Rooms, ACupKeepsItsTapFromTheCarpetAndTheMen) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene04", 2, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());  // Dorvek's line; Tarnol's turn
    play(8);
    for (int cup : {Cup1, Cup2, Cup3}) {
        tap(*node(cup));
        EXPECT_EQ(node(cup)->currentSection(), "Active1") << cup;
    }
    // A tap that fell through a cup would have taken the carpet or Dorvek out of Idle1. For
    // Tarnol, whose turn it is, it would have moved the story on, which the arrow and the chapter
    // below rule out.
    EXPECT_EQ(node(Carpet)->currentSection(), "Idle1");
    EXPECT_EQ(node(Dorvek)->currentSection(), "Idle1");
    EXPECT_TRUE(arrow(TarnolBubble)->isVisible());
    EXPECT_EQ(chapter(), 2);
}

TEST_F(Episode07Rooms, DorveksArrowMovesTheStoryOn) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene04", 1, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());  // Miskel's line
    ASSERT_TRUE(arrow(DorvekBubble)->isVisible());
    // The tap lands on the arrow itself, not on the man, and must count as his turn taken.
    tap(*arrow(DorvekBubble));
    EXPECT_EQ(chapter(), 2);
    EXPECT_FALSE(arrow(DorvekBubble)->isVisible());
}

TEST_F(Episode07Rooms, TheManAndTheDoorAnswerTogetherAndListenAgainWithTheMan) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene05", 2, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());  // the woman's line; the man's turn
    play(8);
    ASSERT_TRUE(arrow(ManBubble)->isVisible());
    tap(*node(Door));
    EXPECT_EQ(node(Door)->currentSection(), "Active1");
    EXPECT_EQ(node(Man)->currentSection(), "NT");
    EXPECT_FALSE(node(Door)->hasTouchHandler());
    EXPECT_FALSE(node(Man)->hasTouchHandler());
    EXPECT_TRUE(arrow(ManBubble)->isVisible()) << "a tap on the door is no tap on the man";
    play(0.8f);  // the door's creak has ended, the man's "not now" not yet
    EXPECT_EQ(node(Door)->currentSection(), "Idle1");
    EXPECT_FALSE(node(Door)->hasTouchHandler()) << "the door waits for the man";
    // This makes 1.8 seconds since the tap. Both must listen again by now, and the man's turn must
    // have outlived his "NT" answer, since the next tap on him moves the story on.
    play(1);
    EXPECT_TRUE(node(Door)->hasTouchHandler());
    EXPECT_TRUE(node(Man)->hasTouchHandler());
    tap(*node(Man));
    EXPECT_EQ(chapter(), 3);
}

TEST_F(Episode07Rooms, TheManOutOfTurnCreaksTheDoorTooAndLeavesTheWomansArrow) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene05", 1, PelkLanguageEnglish));
    ASSERT_TRUE(endVoice());  // the man's line; the woman's turn
    play(8);
    ASSERT_TRUE(arrow(WomanBubble)->isVisible());
    // The reverse of the test before: here the tap is on the man, and the door has to follow him.
    // The woman's turn stays open, so the chapter does not change.
    tap(*node(Man));
    EXPECT_EQ(node(Man)->currentSection(), "NT");
    EXPECT_EQ(node(Door)->currentSection(), "Active1");
    EXPECT_TRUE(arrow(WomanBubble)->isVisible());
    EXPECT_EQ(chapter(), 1);
}

TEST_F(Episode07Rooms, TheSmallFireKeepsItsTenth) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene05", 0, PelkLanguageEnglish));
    EXPECT_FLOAT_EQ(node(SmallFire)->scale(), 0.1f);
}

}  // namespace
}  // namespace mokt::test
