// The talk at the door where the playthrough cannot look: the extras who answer taps only
// once the men have started to talk, Oru's bubble that the next button leaves behind, and the
// music that runs on into the next scene and stops wherever else the story goes.

#include <gtest/gtest.h>

#include "episodes/episode07/E07S08C01.h"
#include "episodes/episode07/E07S09C01.h"
#include "episodes/episode07/E07S10C01.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/audio/AudioManager.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/layers/PelkLayer.h"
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
        EXPECT_GT(node(White)->zOrder(), 135) << "the flash covers Oru's picture";
        EXPECT_TRUE(bubble->isVisible());
        const bool arabic = bubble->label()->string().find("ماذا") != std::string::npos;
        EXPECT_EQ(arabic, language == PelkLanguageArabic);
        tapNext();
        EXPECT_EQ(chapter(), 12);
        EXPECT_FALSE(bubble->isVisible());
    }
}

TEST_F(Episode07Door, TheMusicPlaysOnIntoTheNextSceneAndStopsAfterIt) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene08", 12));
    const int music = transitional();
    ASSERT_NE(music, -1);
    ASSERT_TRUE(endVoice());  // the closing narration moves on
    play(4);
    ASSERT_TRUE(dynamic_cast<E07S09C01*>(Director::shared().runningScene()));
    EXPECT_EQ(transitional(), music) << "not started again";
    tapNext();
    tapNext();
    tapNext();  // past the last chapter, to the town at night
    play(4);
    ASSERT_TRUE(dynamic_cast<E07S10C01*>(Director::shared().runningScene()));
    EXPECT_EQ(transitional(), -1);
}

TEST_F(Episode07Door, GoingBackBeforeTheDoorStopsTheMusic) {
    ASSERT_TRUE(open(kEpisode7, "E07Scene09", 0));
    ASSERT_NE(transitional(), -1) << "started anew when the span is entered at its second scene";
    tapPrev();
    play(4);
    EXPECT_TRUE(dynamic_cast<E07S08C01*>(Director::shared().runningScene()));
    EXPECT_NE(transitional(), -1);
    tapPrev();
    tapPrev();
    for (int c = 10; c > 0; --c) {
        tapPrev();
    }
    tapPrev();  // before the door's first chapter
    play(4);
    EXPECT_FALSE(dynamic_cast<E07S08C01*>(Director::shared().runningScene()));
    EXPECT_EQ(transitional(), -1);
}

// The scenes' own test would keep the music on (the story still stands in the span); home
// stops it all the same.
TEST_F(Episode07Door, HomeStopsTheMusic) {
    for (const char* key : {"E07Scene08", "E07Scene09"}) {
        ASSERT_TRUE(open(kEpisode7, key, 1)) << key;
        ASSERT_NE(transitional(), -1) << key;
        SceneManager::sharedManager()->goToMainMenu(0, true);
        play(4);
        EXPECT_EQ(transitional(), -1) << key;
    }
}

// The town's narrations start a pause after the tilt does, not after it ends: the pause
// depends on the language, and chapter 0 waits 3 s more before it tilts. A language not yet
// chosen takes the English pauses.
TEST_F(Episode07Door, TheTownsNarrationsStartWhileTheCameraTiltsByLanguage) {
    struct Case {
        int language;
        int chapter;
        float seconds;
    };
    for (const Case c : {Case{PelkLanguageArabic, 0, 5}, Case{PelkLanguageEnglish, 0, 6},
                         Case{PelkLanguageNotSet, 0, 6}, Case{PelkLanguageArabic, 1, 1},
                         Case{PelkLanguageEnglish, 1, 5}, Case{PelkLanguageNotSet, 1, 5}}) {
        ASSERT_TRUE(open(kEpisode7, "E07Scene10", c.chapter, c.language));
        const int before = AudioManager::sharedManager()->narrationId();
        play(c.seconds - 0.3f);
        EXPECT_EQ(AudioManager::sharedManager()->narrationId(), before)
            << "language " << c.language << " chapter " << c.chapter;
        play(0.6f);
        EXPECT_NE(AudioManager::sharedManager()->narrationId(), before)
            << "language " << c.language << " chapter " << c.chapter;
        // The tilt goes on under the narration to its end, 12 s after it began.
        const float tiltEnds = c.chapter == 0 ? 3 + 12 : 12;
        play(tiltEnds - c.seconds);
        const Point at = scene()->mainLayer->position();
        EXPECT_FLOAT_EQ(at.y, c.chapter == 0 ? -370 : 0)
            << "language " << c.language << " chapter " << c.chapter;
    }
}

}  // namespace
}  // namespace mokt::test
