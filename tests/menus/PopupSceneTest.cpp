// The end-of-episode prompt: which card the coin and the notify-me switch choose, and what its
// buttons do.

#include "menus/finish/PopupScene.h"

#include <gtest/gtest.h>

#include "menus/MenuFixture.h"

namespace mokt::test {
namespace {

// Checks which of its two cards the end-of-episode prompt shows and where each button leads. open
// fixes the two things that decide the card, the notify-me state and the coin, then shows the
// scene and waits for the card. The tests tap the card's items and read the results from what the
// fixture collects: the host lines, the gates opened and the number of finish scenes.
class PopupSceneTest : public MenuFixture {
protected:
    PopupSceneTest() {
        // The pictures are registered under their names before open makes the scene that uses
        // them.
        for (const char* name : {"finalScene_popupBg"}) {
            frame(name, 300, 180);
        }
        for (const char* name : {"finalScene_popupBtnN", "finalScene_popupBtnS"}) {
            frame(name, 80, 30);
        }
        frame("MainMenu_closeN", 24, 24);
        frame("MainMenu_closeS", 24, 24);
    }

    // The state and the coin are set before create, so the choice cannot come from older values.
    // The 0.6 seconds let the chosen card reach full scale.
    PopupScene* open(uint32_t coin, bool notifyMe) {
        SceneManager::sharedManager()->setNotifiyMeState(notifyMe);
        Chance::shared().script({coin});
        auto* scene = PopupScene::create();
        EXPECT_NE(scene, nullptr);
        Director::shared().replaceScene(scene);
        step();
        advance(0.6f);
        return scene;
    }

    // Each matching line adds 1, as the comparison gives true or false. The count covers the whole
    // test, so a later check must compare it with an earlier count.
    int clicks() const {
        int count = 0;
        for (const std::string& line : hostLines("playAudio")) {
            count += line.find("MainMenu_Button01") != std::string::npos;
        }
        return count;
    }
};

TEST_F(PopupSceneTest, TheCoinAndNotifyMeChooseTheCard) {
    struct Case {
        uint32_t coin;
        bool notifyMe;
        int mode;
    };
    // The book is never rated, so an odd coin always asks for feedback.
    for (Case c : {Case{7, false, PopupModeFeedback}, Case{7, true, PopupModeFeedback},
                   Case{8, true, PopupModeFeedback}, Case{8, false, PopupModeNotifications},
                   Case{114, false, PopupModeNotifications}}) {
        // Coin 7 gives feedback with notify-me on or off. Coin 8 gives notifications while
        // notify-me is off, but feedback once it is on; 114 with notify-me off goes the same way
        // as 8.
        PopupScene* scene = open(c.coin, c.notifyMe);
        ASSERT_TRUE(scene->shownPrompt) << c.coin;
        EXPECT_EQ(scene->shownPrompt->mode, c.mode) << c.coin << " " << c.notifyMe;
        EXPECT_FLOAT_EQ(scene->shownPrompt->scale(), 1);
        // The card not chosen exists too, held at scale 0.
        PopupLayer* other = scene->shownPrompt.get() == scene->notificationsPrompt.get()
                                ? scene->feedbackPrompt.get()
                                : scene->notificationsPrompt.get();
        EXPECT_FLOAT_EQ(other->scale(), 0);
    }
}

TEST_F(PopupSceneTest, CardsReadTheirOwnWordsButKeepYesAndNo) {
    // Both cards are made whichever one is shown, so one scene is enough to read the words of
    // both. FeedbackTitile is the key as the card uses it.
    PopupScene* scene = open(8, false);
    EXPECT_EQ(scene->notificationsPrompt->titleLabel->string(), "en:Notifications");
    EXPECT_EQ(scene->notificationsPrompt->textLabel->string(), "en:NotificationsDesc");
    EXPECT_EQ(scene->feedbackPrompt->titleLabel->string(), "en:FeedbackTitile");
    EXPECT_EQ(scene->feedbackPrompt->textLabel->string(), "en:FeedbackDesc");
}

TEST_F(PopupSceneTest, YesOnTheNotificationsCardTurnsNotifyMeOnAndLeadsOn) {
    PopupScene* scene = open(8, false);
    tapItem(scene->notificationsPrompt->yesItem);
    EXPECT_TRUE(SceneManager::sharedManager()->getNotifyMeState());
    EXPECT_EQ(hostLines("registerNotifiction").size(), 1u);
    EXPECT_EQ(clicks(), 1);
    // A second tap while the card leaves leads on only once.
    tapItem(scene->notificationsPrompt->yesItem);
    // 2.8 seconds in all, the same wait as in the other tests, so a second finish scene from the
    // second tap would have time to be counted.
    advance(0.6f + 1 + 1.2f);
    EXPECT_EQ(finishScenes, 1);
}

TEST_F(PopupSceneTest, NoOnTheNotificationsCardLeadsOnWithNotifyMeOff) {
    PopupScene* scene = open(8, false);
    tapItem(scene->notificationsPrompt->noItem);
    advance(2.8f);
    EXPECT_FALSE(SceneManager::sharedManager()->getNotifyMeState());
    EXPECT_TRUE(hostLines("registerNotifiction").empty());
    EXPECT_EQ(finishScenes, 1);
}

TEST_F(PopupSceneTest, FeedbackYesMailsAndNoRatesThroughTheGateAndTheCardStays) {
    answerGatesRightly();
    PopupScene* scene = open(7, false);
    PopupLayer* card = scene->feedbackPrompt;
    tapItem(card->yesItem);
    tapItem(card->noItem);
    tapItem(card->yesItem);
    // Yes opens gate 2 and no opens gate 5, so yes, no, yes gives 2, 5, 2 and with it two mails
    // and one rating.
    EXPECT_EQ(gates, (std::vector<int>{2, 5, 2}));
    ASSERT_EQ(hostLines("sendMail").size(), 2u);
    EXPECT_NE(hostLines("sendMail")[0].find("en:Feedback"), std::string::npos);
    EXPECT_EQ(hostLines("rate").size(), 1u);
    // The wait that leads on from the notifications card passes here without a finish scene; only
    // the close button leads on from this card.
    advance(2.8f);
    EXPECT_EQ(finishScenes, 0);
    EXPECT_FLOAT_EQ(card->scale(), 1);

    const int before = clicks();
    tapItem(card->closeItem);
    EXPECT_EQ(clicks(), before) << "the close button makes no sound";
    advance(2.8f);
    EXPECT_EQ(finishScenes, 1);
}

// answerGatesRightly is not called here, so the gates are opened and noted but nothing passes
// them.
TEST_F(PopupSceneTest, NoGateAnswerMeansNoMailOrRating) {
    PopupScene* scene = open(7, true);
    tapItem(scene->feedbackPrompt->yesItem);
    tapItem(scene->feedbackPrompt->noItem);
    EXPECT_EQ(gates, (std::vector<int>{2, 5}));
    EXPECT_TRUE(hostLines("sendMail").empty());
    EXPECT_TRUE(hostLines("rate").empty());
}

TEST_F(PopupSceneTest, TheHookMakesThePromptScene) {
    // A directory of its own keeps the shared one untouched.
    SceneDirectory directory;
    installEndOfEpisodePrompt(directory);
    ASSERT_TRUE(directory.endOfEpisodePrompt);
    EXPECT_NE(dynamic_cast<PopupScene*>(directory.endOfEpisodePrompt()), nullptr);
}

}  // namespace
}  // namespace mokt::test
