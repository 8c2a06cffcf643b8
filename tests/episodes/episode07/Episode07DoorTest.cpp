// The talk at the door where the playthrough cannot look: the extras who answer taps only
// once the men have started to talk, Oru's bubble that the next button leaves behind, and the
// music that runs on into the next scene and stops wherever else the story goes.

#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/audio/AudioManager.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

constexpr int kEpisode7 = 6;
enum DoorNode { Kafer1 = 3, Kafer2 = 5, Kafer3 = 7, White = 9 };

class Episode07Door : public StoryStage {
protected:
    // Oru's bubble, the one positioned bubble that the scene adds itself.
    TextBubbleLayer* oruBubble() const {
        for (Node* child : scene()->children()) {
            auto* bubble = dynamic_cast<TextBubbleLayer*>(child);
            if (bubble && bubble->label() &&
                bubble->label()->string().find("Oru") != std::string::npos) {
                return bubble;
            }
        }
        return nullptr;
    }
    int transitional() const { return AudioManager::sharedManager()->transitionalId(); }
};

TEST_F(Episode07Door, TheExtrasAnswerTapsOnlyOnceTheMenTalk) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene08", 1));
    AnimationNode& extra = *node(Kafer3);
    tap(extra);
    EXPECT_NE(extra.currentSection(), "Active1");
    tapNext();
    play(1);
    tap(extra);
    EXPECT_EQ(extra.currentSection(), "Active1");
}

TEST_F(Episode07Door, TheNextButtonDuringOrusLineLeavesHisBubbleUntilTheNextChapter) {
    for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
        ASSERT_TRUE(open(kEpisode7, "E07Scene08", 11, language));
        play(8);  // the flash, then the second man's first section
        TextBubbleLayer* bubble = oruBubble();
        ASSERT_TRUE(bubble) << "language " << language;
        EXPECT_TRUE(bubble->isVisible());
        const bool arabic = bubble->label()->string().find("ماذا") != std::string::npos;
        EXPECT_EQ(arabic, language == PelkLanguageArabic);
        tapNext();
        EXPECT_EQ(chapter(), 12);
        EXPECT_FALSE(bubble->isVisible());
    }
}

TEST_F(Episode07Door, TheMusicStopsWhenTheStoryLeavesForAnotherScene) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene08", 12));
    ASSERT_NE(transitional(), -1);
    tapNext();  // past the last chapter, to a scene outside the span
    play(4);
    EXPECT_EQ(transitional(), -1);
}

}  // namespace
}  // namespace mokt::test
