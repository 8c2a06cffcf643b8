// The finish of an episode: the banner's timeline, the next episode's card by its state, and
// where the home, market and Continue buttons lead.

#include "menus/finish/FinishEpisodeScene.h"

#include <gtest/gtest.h>

#include "menus/MenuFixture.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

// Builds the finish scene for a chosen episode and a chosen state of the next one, then reads it
// at set seconds of its timeline. The banner comes first, then the home button, the card for the
// next episode and the market button; the state decides what the card carries. finish() must set
// the episode index and the state before it creates the scene. Where a button leads is seen from
// the arguments collected in mainMenus, or from the episode position.
class FinishEpisodeSceneTest : public MenuFixture {
protected:
    FinishEpisodeSceneTest() {
        frame("finalScene_border", 300, 80);
        frame("Market_bg", 320, 300);
        frame("Market_bgSmallBox", 200, 120);
        frame("Market_Episode02N", 180, 100);
        for (const char* name :
             {"commingSoon_homeN", "commingSoon_homeS", "commingSoon_marketN",
              "commingSoon_marketS", "Market_buyN", "Market_buyS", "Market_buyD"}) {
            frame(name, 90, 36);
        }
    }

    // The finish of episode e + 1 with the next episode in the given state, after `seconds`.
    FinishEpisodeScene* finish(int e, int nextState, float seconds) {
        // e counts from 0, so e + 1 is the index of the next episode, whose state the card shows.
        EpisodeManager::sharedManager()->episodeIndex = e;
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(e + 1, nextState);
        auto* scene = FinishEpisodeScene::create();
        EXPECT_NE(scene, nullptr);
        show(scene);
        advance(seconds);
        return scene;
    }

    // A null result means that the card has not been added to the scene yet, or never will be; the
    // timeline checks rely on this.
    static CommingSoonLayer* card(FinishEpisodeScene* scene) {
        for (const auto& child : scene->children()) {
            if (auto* found = dynamic_cast<CommingSoonLayer*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(FinishEpisodeSceneTest, TheBannerGivesWayToTheHomeButtonAndTheCard) {
    FinishEpisodeScene* scene = finish(0, 2, 0.1f);
    // The picture's number is e + 2, that of the next episode counted from 1: 02 after the first
    // episode, and 08 for e = 6.
    EXPECT_EQ(scene->picturePath, "FinalScene_Bg/finalScene_Bg02.png");
    EXPECT_EQ(hostLines("playAudio").size(), 1u);
    EXPECT_NE(hostLines("playAudio")[0].find("FinishScene_Music01"), std::string::npos);
    advance(4.4f);  // 4.5 s: the banner still waits
    EXPECT_FALSE(scene->homeItem->isVisible());
    EXPECT_FLOAT_EQ(scene->banner->scale(), 1);
    advance(0.5f);  // 5.0 s: the home button is down, the banner rises
    EXPECT_TRUE(scene->homeItem->isVisible());
    EXPECT_EQ(card(scene), nullptr);
    advance(0.6f);  // 5.6 s: the card scales in
    ASSERT_NE(card(scene), nullptr);
    EXPECT_FALSE(scene->marketItem->isVisible());
    advance(0.4f);  // 6.0 s: the market button has come up
    EXPECT_FLOAT_EQ(card(scene)->scale(), 1);
    EXPECT_TRUE(scene->marketItem->isVisible());
    EXPECT_TRUE(scene->marketMenu->isVisible());
    // State 2 is the plain case: the card has neither a Continue button nor a notifications
    // switch.
    EXPECT_EQ(card(scene)->continueItem, nullptr);
    EXPECT_EQ(card(scene)->notifySwitch, nullptr);
    EXPECT_EQ(hostLines("sendScreen"), (std::vector<std::string>{"sendScreen Episode Finish"}));
}

TEST_F(FinishEpisodeSceneTest, AReadyEpisodeGetsContinueAndNoMarketButton) {
    // Seven seconds is past the 6.0 at which the card and the market button have settled.
    FinishEpisodeScene* scene = finish(0, 5, 7);
    CommingSoonLayer* next = card(scene);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->continueItem, nullptr);
    // Here the whole menu is hidden, not just its item, so the ready episode leaves Continue as
    // the way on.
    EXPECT_FALSE(scene->marketMenu->isVisible());
    tapItem(next->continueItem);
    // Continue moves the position to the next episode and back to its first scene.
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeIndex, 1);
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, 0);
}

TEST_F(FinishEpisodeSceneTest, AnUnreleasedEpisodeOffersTheNotificationsSwitch) {
    FinishEpisodeScene* scene = finish(0, 0, 7);
    CommingSoonLayer* next = card(scene);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->stamp, nullptr);
    EXPECT_FALSE(next->stamp->isVisible());
    ASSERT_NE(next->notifySwitch, nullptr);
    EXPECT_FALSE(next->notifySwitch->isOn());
    // The switch is not moved before the call, so the handler has to turn the saved state around
    // and set the switch to match. The second, identical call therefore turns it off again.
    next->onSwitchTouched(next->notifySwitch, ControlEvent::ValueChanged);
    EXPECT_TRUE(SceneManager::sharedManager()->getNotifyMeState());
    EXPECT_TRUE(next->notifySwitch->isOn());
    next->onSwitchTouched(next->notifySwitch, ControlEvent::ValueChanged);
    EXPECT_FALSE(SceneManager::sharedManager()->getNotifyMeState());
    EXPECT_FALSE(next->notifySwitch->isOn());
    // One registration and one removal show that every turn of the switch reaches the host exactly
    // once.
    EXPECT_EQ(hostLines("registerNotifiction").size(), 1u);
    EXPECT_EQ(hostLines("unregisterNotifiction").size(), 1u);
    EXPECT_TRUE(scene->marketItem->isVisible());
}

TEST_F(FinishEpisodeSceneTest, TheMarketButtonLeadsToAMenuThatTiltsDownToItsButtons) {
    FinishEpisodeScene* scene = finish(2, 2, 7);
    tapItem(scene->marketItem);
    advance(1.1f + 1.1f);
    // Episode 4 as the market episode, the intro not skipped: the menu tilts down.
    EXPECT_EQ(mainMenus, (std::vector<std::pair<int, bool>>{{3, false}}));
}

TEST_F(FinishEpisodeSceneTest, HomeLeadsToTheMenuAtGroundLevel) {
    // At 5.0 seconds the home button is down but the card has not come yet; the button must
    // already work.
    FinishEpisodeScene* scene = finish(0, 2, 5);
    tapItem(scene->homeItem);
    advance(2.2f);
    // The pair holds episode 0 and true for the skipped intro, where the market button passes 3
    // and false.
    EXPECT_EQ(mainMenus, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(FinishEpisodeSceneTest, AfterTheLastEpisodeTheBannerLeadsHome) {
    FinishEpisodeScene* scene = finish(6, 0, 5.2f);
    EXPECT_EQ(scene->picturePath, "FinalScene_Bg/finalScene_Bg08.png");
    EXPECT_TRUE(scene->homeItem->isVisible());
    // This reaches 5.7 seconds, past the 5.6 at which a card is present after the other episodes,
    // so its absence here is not a matter of timing.
    advance(0.5f);
    EXPECT_EQ(card(scene), nullptr);
    EXPECT_FALSE(scene->marketItem->isVisible());
    // Nothing is tapped in this test: after the last episode the scene goes to the menu by itself,
    // with the same arguments as the home button.
    advance(2.2f);
    EXPECT_EQ(mainMenus, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(FinishEpisodeSceneTest, TheHookMakesTheFinishScene) {
    // A local directory is used, so the shared one keeps its hooks.
    SceneDirectory directory;
    installFinishEpisode(directory);
    ASSERT_TRUE(directory.finishEpisode);
    EXPECT_NE(dynamic_cast<FinishEpisodeScene*>(directory.finishEpisode()), nullptr);
}

}  // namespace
}  // namespace mokt::test
