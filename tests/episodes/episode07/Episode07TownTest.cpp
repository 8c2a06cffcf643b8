// The palm and the square of episode 7 where the playthrough cannot look: the interludes that
// go black while the neighbours gather, cut short or replayed by the buttons; the square's
// zoom timed by language, and the guard who keeps his taps from the crowd behind him.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Layer.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

class Episode07Town : public StoryStage {
protected:
    // The black of the interludes: the one colour layer of the level's main layer.
    ColorLayer* black() const {
        for (Node* layer : scene()->mainLayer->children()) {
            for (Node* child : layer->children()) {
                if (auto* c = dynamic_cast<ColorLayer*>(child)) {
                    return c;
                }
            }
        }
        return nullptr;
    }
};

constexpr int kEpisode7 = 6;
enum PalmNode { Figure04, Figure05, Figure06, Figure07, Figure08, Man01 = 8, Man02, Woman, Tree };
enum PalmBubble { Man01Bubble, Man02Bubble, WomanBubble };
// The guard of the square; the others are ids 0, 1 and 4 to 10 but for the sun (6).
constexpr int Guard = 3;

TEST_F(Episode07Town, TheInterludeGoesBlackAndTheNeighboursComeWhenItsNarrationEnds) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene02", 4, PelkLanguageEnglish));
    ColorLayer* shade = black();
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shade->isVisible());
    EXPECT_FALSE(node(Figure06)->isVisible());
    play(2.5f);  // the fade in, then the narration over the black
    EXPECT_EQ(shade->opacity(), 255);
    EXPECT_EQ(node(Tree)->currentSection(), "Fade1");
    EXPECT_FALSE(node(Figure06)->isVisible()) << "not before the narration ends";
    ASSERT_TRUE(endVoice());
    EXPECT_TRUE(node(Figure06)->isVisible());
    EXPECT_TRUE(node(Figure07)->isVisible());
    EXPECT_FALSE(node(Figure04)->isVisible()) << "the second interlude's people come later";
    EXPECT_FALSE(arrow(Man01Bubble)->isVisible()) << "the turn waits for the black to lift";
    play(2.5f);
    EXPECT_EQ(shade->opacity(), 0);
    EXPECT_TRUE(arrow(Man01Bubble)->isVisible());
}

TEST_F(Episode07Town, TheButtonsCutTheInterludeShortAndReplayIt) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene02", 4, PelkLanguageEnglish));
    play(1);  // half way into the black
    tapNext();
    ASSERT_EQ(chapter(), 5);
    EXPECT_FALSE(black()->isVisible());
    EXPECT_TRUE(node(Figure06)->isVisible()) << "the passed interlude's people are there";
    play(3);
    EXPECT_FALSE(black()->isVisible()) << "the cut fade calls nobody";
    tapPrev();
    ASSERT_EQ(chapter(), 4);
    EXPECT_TRUE(black()->isVisible());
    EXPECT_EQ(black()->opacity(), 0) << "replayed from a clear picture";
    EXPECT_FALSE(node(Figure06)->isVisible());
}

TEST_F(Episode07Town, EnteringLateShowsEveryoneAndTheTreeInTheRestOfItsChapter) {
    struct Case {
        int chapter;
        const char* treeRest;
        bool secondComers;
    };
    for (const Case& c :
         {Case{3, "Idle1", false}, Case{6, "Idle2", false}, Case{10, "Idle3", true}}) {
        ASSERT_TRUE(open(kEpisode7, "E07Scene02", c.chapter, PelkLanguageEnglish));
        EXPECT_EQ(node(Tree)->currentSection(), c.treeRest) << c.chapter;
        EXPECT_EQ(node(Figure07)->isVisible(), c.chapter > 4) << c.chapter;
        EXPECT_EQ(node(Figure08)->isVisible(), c.secondComers) << c.chapter;
        EXPECT_FALSE(black()->isVisible()) << c.chapter;
    }
}

TEST_F(Episode07Town, ATapOutOfTurnLeavesTheSpeakersArrow) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene02", 0, PelkLanguageEnglish));
    ASSERT_TRUE(arrow(Man01Bubble)->isVisible());
    tap(*node(Woman));
    EXPECT_EQ(node(Woman)->currentSection(), "NT");
    EXPECT_TRUE(arrow(Man01Bubble)->isVisible());
    tap(*node(Man01));
    EXPECT_EQ(chapter(), 1);
}

TEST_F(Episode07Town, TheSquareDrawsBackByTheLanguage) {
    struct Case {
        int language;
        bool doneAfter18Seconds;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, true}, Case{PelkLanguageArabic, false},
                          Case{PelkLanguageNotSet, false}}) {
        ASSERT_TRUE(open(kEpisode7, "E07Scene03", 0, c.language)) << c.language;
        Node* layer = scene()->mainLayer.get();
        EXPECT_NEAR(layer->scale(), 1, 0.01f) << "the zoom starts with the chapter";
        play(18.2f);
        EXPECT_EQ(std::abs(layer->scale() - 0.7f) < 1e-3f, c.doneAfter18Seconds) << c.language;
    }
}

TEST_F(Episode07Town, TheGuardKeepsHisTapFromTheCrowd) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene03", 0, PelkLanguageEnglish));
    play(28);  // the guard has reached his place
    tap(*node(Guard));
    EXPECT_EQ(node(Guard)->currentSection(), "Active1");
    for (int id : {0, 1, 4, 5, 7, 8, 9, 10}) {
        EXPECT_NE(node(id)->currentSection(), "Active1") << id;
    }
    tap(*node(Guard));  // again during his answer: nothing
    EXPECT_EQ(node(Guard)->currentSection(), "Active1");
}

}  // namespace
}  // namespace mokt::test
