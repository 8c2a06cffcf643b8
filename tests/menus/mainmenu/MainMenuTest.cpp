// The main menu: its entry in each way it can be entered, the buttons, Play resuming the saved
// position (and doing nothing without the episodes), the taps on the panorama, the dialogs over it
// and the action buttons of the avatar's bubbles in each language.

#include "bridge/OperatorConfig.h"
#include "episodes/episode01/Episode01.h"
#include "menus/about/AboutMenuLayer.h"
#include "menus/mainmenu/InstallMainMenu.h"
#include "menus/mainmenu/MainMenuScene.h"
#include "menus/mainmenu/MenuBookStage.h"
#include "menus/mainmenu/MusicMuteLayer.h"
#include "menus/settings/SettingsMenuLayer.h"
#include "platform/input/TouchDispatcher.h"
#include "story/bubbles/MessagesManager.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

// Presses and lifts one finger at a world point with no frame in between, so whatever the touch
// handlers do at once can be checked right after the call.
void tap(Point at) {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.touchesBegan({{1, at}});
    touches.touchesEnded({{1, at}});
}

class MainMenuTest : public MenuBookStage {
protected:
    void SetUp() override {
        MenuBookStage::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The message manager outlives a test, so a bubble still pending from an earlier one would
        // otherwise make avatarTalks() true here.
        MessagesManager::sharedManager()->reset();
        // Counts how often the menu asks for the download popup and hands it an empty layer to
        // show.
        SceneDirectory::shared().downloadEpisodesLayer = [this](PelkDefaultScene*) -> Layer* {
            ++popups;
            return Layer::create();
        };
        SceneDirectory::shared().parentalGate =
            [this](int kind, const std::optional<ParentalGateEmailData>& mail,
                   const std::optional<ParentalGateShareData>& share) -> Node* {
            gates.push_back(kind);
            // Mail and share data are kept only when a gate brings them, so a later gate without
            // them does not wipe what a test still has to read.
            if (mail) {
                lastMail = mail;
            }
            if (share) {
                lastShare = share;
            }
            return nullptr;
        };
        // The usual case is a menu with its episodes present. A test about missing ones changes
        // the flag before it enters.
        UserDefault::shared().setBoolForKey("MoktEpisodesDownloaded", true);
    }
    void TearDown() override {
        MessagesManager::sharedManager()->reset();
        MenuBookStage::TearDown();
    }

    MainMenuScene* enter(int marketEpisode, bool skipIntro) {
        menu = MainMenuScene::create(marketEpisode, skipIntro);
        EXPECT_TRUE(menu);
        if (menu) {
            Director& director = Director::shared();
            // The first menu of a test is shown directly. A later one replaces the running scene
            // and gets two steps to take over, which count towards the times a test measures. A
            // failed creation is recorded as a failure and returns null.
            if (director.runningScene()) {
                director.replaceScene(menu);
                step();
                step();
            } else {
                show(menu);
            }
        }
        return menu;
    }

    float parallaxY() const { return menu->panorama->parallax->position().y; }
    bool buttonsShown() const { return menu->playMenu->isVisible() && menu->topMenu->isVisible(); }
    // Where Play comes to rest: centred, with its middle 45 points plus half its height above the
    // visible bottom. A button 60 points high in a window with origin 0 rests at 5 + 30 + 40 = 75.
    Point playPlace() const {
        const Director& director = Director::shared();
        const Size play = menu->playItem->contentSize();
        return {director.winSize().width / 2,
                director.visibleOrigin().y + 5 + play.height / 2 + 40};
    }
    // A point of the window that lands on the node's drawing and on no other tapped figure.
    static std::optional<Point> pointOn(AnimationNode* node, AnimationNode* other) {
        // Tries a grid of points 4 apart from the bottom left upwards and takes the first that
        // fits, or nothing if the node shows nowhere on its own. A figure thinner than the grid
        // can be missed.
        for (float y = 5; y < 384; y += 4) {
            for (float x = 5; x < 615; x += 4) {
                if (node->hitsWorldPoint({x, y}) && !other->hitsWorldPoint({x, y})) {
                    return Point{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // Whether the avatar's or the merchant's bubble is up, waiting for its time to go.
    static bool avatarTalks() { return MessagesManager::sharedManager()->hasPendingAvatarHide(); }
    static bool merchantTalks() {
        return MessagesManager::sharedManager()->hasPendingMerchantHide();
    }

    // Holds the menu after another scene has replaced it, so the tests can still read it.
    Ref<MainMenuScene> menu;
    std::vector<int> gates;
    std::optional<ParentalGateEmailData> lastMail;
    std::optional<ParentalGateShareData> lastShare;
    int popups = 0;
};

TEST_F(MainMenuTest, AFreshStartTiltsDownToTheGroundAndThenShowsTheButtons) {
    // A market episode has no market view of its own: it comes down to the camp like -1.
    for (int market : {-1, 1}) {
        SCOPED_TRACE(market);
        enter(market, false);
        MessagesManager* messages = MessagesManager::sharedManager();
        EXPECT_TRUE(messages->isHost(menu->panorama->parallax));
        EXPECT_EQ(messages->delegate(),
                  static_cast<MessagesManagerDelegate*>(menu->panorama.get()));
        // Two window heights of 384: the panorama starts that far down, with the sky in view.
        EXPECT_FLOAT_EQ(parallaxY(), -768);
        EXPECT_FALSE(buttonsShown());
        EXPECT_FALSE(menu->panorama->sun->isPaused());
        // The ground is out of view at the start, so the mountain rests while the sun already
        // plays.
        EXPECT_TRUE(menu->panorama->mountain->isPaused());

        advance(5.1f);
        EXPECT_EQ(menu->panorama->sunGlow->currentSection(), "Active1") << "3 s into the tilt";
        // At 8.8 s the panorama may not have arrived; 0.4 s later, at 9.2 s, it has. The landing,
        // the first bubble and the buttons all belong in that gap.
        advance(3.7f);
        EXPECT_FALSE(buttonsShown());
        EXPECT_FALSE(avatarTalks());
        advance(0.4f);
        EXPECT_NEAR(parallaxY(), 0, 0.01f);
        EXPECT_TRUE(avatarTalks());
        ASSERT_TRUE(buttonsShown());
        // The buttons become visible below their place and slide up, which the next 0.6 s
        // complete.
        EXPECT_LT(menu->playMenu->position().y, playPlace().y);
        advance(0.6f);
        EXPECT_NEAR(menu->playMenu->position().x, playPlace().x, 0.01f);
        EXPECT_NEAR(menu->playMenu->position().y, playPlace().y, 0.01f);
        EXPECT_LT(menu->topMenu->position().y + menu->aboutItem->contentSize().height / 2, 384.01f);
        EXPECT_EQ(callsOf("checkVersion").size(), 1u);
        EXPECT_EQ(popups, 0);
        // The next pass expects exactly one version check of its own.
        host.calls.clear();
    }
}

TEST_F(MainMenuTest, TheWayHomeStartsOnTheGroundWithTheButtonsAndNeverTilts) {
    enter(0, true);
    EXPECT_FLOAT_EQ(parallaxY(), 0);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(avatarTalks());
    // Long enough for the first bubble to go and for the wait before the next one to begin.
    advance(12);
    EXPECT_FLOAT_EQ(parallaxY(), 0);
    EXPECT_NEAR(menu->playMenu->position().y, playPlace().y, 0.01f);
    EXPECT_FALSE(avatarTalks()) << "the first bubble has gone";
    EXPECT_TRUE(MessagesManager::sharedManager()->hasPendingAvatarShow()) << "the next one waits";
}

TEST_F(MainMenuTest, MissingOrOutdatedEpisodesBringTheDownloadFirstAndPlayDoesNothing) {
    for (bool outdated : {false, true}) {
        SCOPED_TRACE(outdated);
        popups = 0;
        // One flag picks the cause. False means the episodes were never downloaded; true means
        // they were, but every episode is marked as having an update. Both must bring the popup.
        UserDefault::shared().setBoolForKey("MoktEpisodesDownloaded", outdated);
        EpisodeStateManager::sharedManager()->setMarketIsUpdatedForAllEpisodes(outdated);
        enter(-1, false);
        EXPECT_EQ(popups, 1);
        // Longer than the 9.2 s after which a fresh start has its buttons, so hidden buttons mean
        // that the menu really waits.
        advance(10);
        EXPECT_TRUE(menu->panorama->sun->isPaused()) << "the panorama waits for the download";
        EXPECT_FALSE(buttonsShown());
        // Clears the update marks, so that the part below tests missing episodes alone.
        EpisodeStateManager::sharedManager()->setMarketIsUpdatedForAllEpisodes(false);
    }

    // Play with the episodes missing, the popup up or gone: no story and no second popup.
    SceneDirectory::shared().episode = [](int) -> PelkEpisode* { return Episode01::create(); };
    UserDefault::shared().setBoolForKey("MoktEpisodesDownloaded", false);
    popups = 0;
    enter(0, true);
    EXPECT_EQ(popups, 1);
    // The first tap comes with the popup up and the second after it has gone. Neither may ask for
    // another, so the count stays at the one from entering.
    tap(menu->playMenu->position());
    menu->downloadLayer->removeFromParent();
    tap(menu->playMenu->position());
    // Gives a wrongly started story time to replace the menu before the running scene is checked.
    advance(2);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Director::shared().runningScene(), menu.get());
    EXPECT_TRUE(callsOf("sendEvent").empty());
}

TEST_F(MainMenuTest, PlayResumesTheSavedPosition) {
    SceneDirectory::shared().episode = [](int) -> PelkEpisode* { return Episode01::create(); };
    struct Case {
        int group, scene, chapter;
    };
    // The very beginning and a place further in: group 0, scene 1, chapter 2. The second would
    // fail if Play simply started from the front.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 2}}) {
        SCOPED_TRACE(c.chapter);
        UserDefault& store = UserDefault::shared();
        // The position has to be stored before the tap, since Play is expected to load it from
        // there.
        store.setIntegerForKey("episodeIndex", 0);
        store.setIntegerForKey("episodeSceneIndex", c.group);
        store.setIntegerForKey("sceneIndex", c.scene);
        store.setIntegerForKey("chapterIndex", c.chapter);
        host.calls.clear();
        enter(0, true);
        // The tap is aimed at Play's current position, so the slide is left to end first.
        advance(0.6f);
        tap(menu->playMenu->position());
        const EpisodeManager* position = EpisodeManager::sharedManager();
        EXPECT_EQ(position->episodeIndex, 0);
        EXPECT_EQ(position->episodeSceneIndex, c.group);
        EXPECT_EQ(position->sceneIndex, c.scene);
        EXPECT_EQ(position->chapterIndex, c.chapter);
        // Exactly one event is sent, and it is called Resume even when the saved position is all
        // zeros.
        const auto events = callsOf("sendEvent");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].args[2], HostValue(std::string("Resume")));
        EXPECT_FALSE(callsOf("playAudio").empty());
    }
}

TEST_F(MainMenuTest, TheTreeAndQuenAnswerATapUntilTheirSectionEnds) {
    enter(0, true);
    advance(0.6f);
    MainMenuLayer* panorama = menu->panorama;
    // Each tap needs a point that only one of the two figures covers, or the other could answer
    // it.
    const auto onTree = pointOn(panorama->tree, panorama->quen);
    const auto onQuen = pointOn(panorama->quen, panorama->tree);
    ASSERT_TRUE(onTree && onQuen);

    tap(*onTree);
    EXPECT_EQ(panorama->tree->currentSection(), "Active1");
    // The tree gives up its touch handler while it plays, so further taps do nothing until it is
    // back in Idle1.
    EXPECT_FALSE(panorama->tree->hasTouchHandler());
    advance(2);
    EXPECT_EQ(panorama->tree->currentSection(), "Idle1");
    EXPECT_TRUE(panorama->tree->hasTouchHandler());

    tap(*onQuen);
    // Quen passes through a transition into Idle2 and stays there while her bubble is up.
    EXPECT_EQ(panorama->quen->currentSection(), "ActiveToIdle2");
    EXPECT_TRUE(avatarTalks());
    advance(1);
    EXPECT_EQ(panorama->quen->currentSection(), "Idle2");
    // Takes away the bubble of the first tap. Otherwise it would still be pending and hide whether
    // the second tap had raised one.
    MessagesManager::sharedManager()->stopQuenMessage();
    advance(1);
    tap(*onQuen);
    EXPECT_FALSE(avatarTalks()) << "Quen's touch comes back only after an Active1";
}

TEST_F(MainMenuTest, AnAvatarBubbleTakesQuensTouchAndHerTalkFollowsIt) {
    enter(0, true);
    MainMenuLayer* panorama = menu->panorama;
    ASSERT_TRUE(panorama->quen->hasTouchHandler());
    // The bubble callbacks are called by hand, first the showing and then the hiding, so the test
    // need not wait for a real bubble's timing.
    panorama->onMessageBubbleShow();
    EXPECT_FALSE(panorama->quen->hasTouchHandler());
    advance(1);
    EXPECT_EQ(panorama->quen->currentSection(), "Idle2");
    panorama->onMessageBubbleAfterHide();
    advance(1);
    EXPECT_EQ(panorama->quen->currentSection(), "Idle1");
    EXPECT_TRUE(panorama->quen->isLooping());
    // Looping in Idle1 does not give the touch back; hiding the bubble alone is not enough.
    EXPECT_FALSE(panorama->quen->hasTouchHandler());
}

TEST_F(MainMenuTest, TheCloudsDriftAndComeBackFromTheLeft) {
    enter(0, true);
    MainMenuLayer* panorama = menu->panorama;
    const Point start = panorama->cloudStart;
    auto levelClouds = panorama->loader->spritesWithTag(2);
    ASSERT_FALSE(levelClouds.empty());
    bool wrapped = false;
    float lastX = levelClouds[0]->position().x;
    float farthest = start.x;
    std::optional<float> jumpedTo;
    // A little over 600 s: the clouds node's drift ends and it starts again further left.
    for (int i = 0; i < 6050 && !jumpedTo; ++i) {
        step(0.1f);
        const float x = levelClouds[0]->position().x;
        // The clouds drift right by a fraction of a point per step, so a drop of more than 100 can
        // only be the return to the left.
        if (x < lastX - 100) {
            wrapped = true;
            // The cloud comes back one width left of the edge, just out of sight. The tolerance
            // covers what it drifts around that moment.
            EXPECT_NEAR(x, -levelClouds[0]->boundingBox().size.width, 2.5f);
        }
        lastX = x;
        const float cloudsX = panorama->clouds->position().x;
        if (cloudsX < farthest - 100) {
            jumpedTo = cloudsX;
        } else {
            farthest = cloudsX;
        }
    }
    EXPECT_TRUE(wrapped) << "a level cloud past twice the window comes back on the left";
    // The node travels 900 points in about 600 s, or 1.5 a second, and then starts again 700 left
    // of its first place: a jump back of 1600.
    EXPECT_NEAR(farthest, start.x + 900, 2);
    ASSERT_TRUE(jumpedTo);
    EXPECT_NEAR(*jumpedTo, start.x - 700, 1);
    EXPECT_FLOAT_EQ(panorama->clouds->position().y, start.y);
}

TEST_F(MainMenuTest, TheSettingsAndAboutDialogsPauseTheMenuYetScaleInAndTheMenuResumesAfter) {
    enter(0, true);
    advance(0.6f);
    for (bool settings : {true, false}) {
        SCOPED_TRACE(settings);
        MenuItem* item = settings ? menu->settingsItem.get() : menu->aboutItem.get();
        // The item's position is relative to its menu, while tap() expects a world point.
        tap(menu->topMenu->convertToWorldSpace(item->position()));
        // This reference keeps the dialog alive after it has left the menu, so its missing parent
        // can still be checked.
        Ref<PopupWithOverlayLayer> dialog = settings ? menu->settingsDialog : menu->aboutDialog;
        ASSERT_TRUE(dialog);
        EXPECT_EQ(settings, dynamic_cast<SettingsMenuLayer*>(dialog.get()) != nullptr);
        EXPECT_EQ(!settings, dynamic_cast<AboutMenuLayer*>(dialog.get()) != nullptr);
        EXPECT_EQ(dialog->parent(), menu.get());
        EXPECT_EQ(dialog->zOrder(), 32);
        // Noted right after the tap: the sun must show the same frame 0.4 s later, although the
        // dialog itself goes on moving.
        const int paused = menu->panorama->sun->currentFrame();
        advance(0.4f);
        EXPECT_EQ(menu->panorama->sun->currentFrame(), paused);

        dialog->onCloseTouched(nullptr);
        advance(0.6f);
        EXPECT_EQ(dialog->parent(), nullptr);
        // Read after the dialog has gone, so a change in the next half second shows that the
        // panorama runs again.
        const int frame = menu->panorama->sun->currentFrame();
        advance(0.5f);
        EXPECT_NE(menu->panorama->sun->currentFrame(), frame);
    }
}

TEST_F(MainMenuTest, ATapOnADialogsDimOverTheOtherButtonOnlyClosesTheDialog) {
    enter(0, true);
    advance(0.6f);
    const Point about = menu->topMenu->convertToWorldSpace(menu->aboutItem->position());
    const Point settings = menu->topMenu->convertToWorldSpace(menu->settingsItem->position());
    for (bool settingsFirst : {true, false}) {
        SCOPED_TRACE(settingsFirst);
        // The menu's dialog fields can still hold a dialog from the pass before. They are emptied
        // so that the last check of the loop sees only what this pass opens.
        menu->settingsDialog = nullptr;
        menu->aboutDialog = nullptr;
        tap(settingsFirst ? settings : about);
        advance(0.4f);
        Ref<PopupWithOverlayLayer> open = settingsFirst ? menu->settingsDialog : menu->aboutDialog;
        ASSERT_TRUE(open);
        const Point other = settingsFirst ? about : settings;
        // The other button must lie beside the dialog's panel, on the dim; a tap on the panel
        // would test something else.
        ASSERT_FALSE(open->background->boundingBox().contains(other));

        tap(other);
        advance(0.6f);
        EXPECT_EQ(open->parent(), nullptr);
        EXPECT_FALSE(settingsFirst ? menu->aboutDialog : menu->settingsDialog);
    }
}

TEST_F(MainMenuTest, BubbleButtonsGoThroughTheGateInTheLanguageOfTheMenu) {
    for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        gates.clear();
        enter(0, true);
        MainMenuLayer* panorama = menu->panorama;
        Ref<MenuItem> yes = MenuItem::create();
        // The two buttons of a bubble are told apart by their tag, 1 for yes and 0 for no.
        yes->setTag(1);
        Ref<MenuItem> no = MenuItem::create();
        no->setTag(0);
        for (int type : {2, 3, 4, 5, 7}) {
            panorama->onBubbleBtnTouched(no, type);
        }
        panorama->onBubbleBtnTouched(yes, 6);
        panorama->onBubbleBtnTouched(no, 6);
        // In order, types 2, 3, 4, 5 and 7 open the gates 3, 4, 1, 2 and 5. Type 6 adds a single 2
        // for its two touches, so one of its answers opens nothing.
        EXPECT_EQ(gates, (std::vector<int>{3, 4, 1, 2, 5, 2}));
        ASSERT_TRUE(lastShare && lastMail);
        const std::string code = SceneManager::sharedManager()->getLanguageCode();
        EXPECT_EQ(lastShare->description,
                  SceneManager::sharedManager()->getMenuText("ShareMessage"));
        // The picture's name ends in the language code, such as "_en." in English. Data left from
        // the pass before would carry the other code and fail here.
        EXPECT_NE(lastShare->imageAddress->find("_" + code + "."), std::string::npos);
        EXPECT_EQ(lastMail->subject, SceneManager::sharedManager()->getMenuText("Feedback"));
        // Feedback goes where the operator's other feedback buttons send it.
        EXPECT_EQ(lastMail->recipient, OperatorConfig::shared().feedbackMail);
    }
}

TEST_F(MainMenuTest, ThePanoramaPansToTheMarketAndBackWithTheMerchantsBubbles) {
    enter(0, true);
    advance(0.6f);
    MainMenuLayer* panorama = menu->panorama;
    panorama->moveToMarket();
    // The avatar's bubble goes as soon as the pan starts, not when it ends.
    EXPECT_FALSE(avatarTalks());
    advance(1.1f);
    // The market lies one window width of 615 points to the right, so the panorama moves left by
    // that much.
    EXPECT_NEAR(panorama->parallax->position().x, -615, 0.01f);
    EXPECT_TRUE(merchantTalks());
    EXPECT_GE(panorama->crowdSound, 0);
    panorama->moveToHome();
    advance(1.1f);
    EXPECT_NEAR(panorama->parallax->position().x, 0, 0.01f);
    EXPECT_FALSE(merchantTalks());
    EXPECT_TRUE(avatarTalks());
    // The sound's handle is 0 or more while the crowd plays and -1 when there is none.
    EXPECT_EQ(panorama->crowdSound, -1);
    EXPECT_TRUE(buttonsShown());
}

struct MuteWatcher : Creatable<MuteWatcher, Node>, MusicMuteDelegate {
    int told = 0;
    void onAfterHideMusicMuteLayer() override { ++told; }
};

TEST_F(MainMenuTest, TheMusicCardFlipsTheMusicAndFadesOutOnClosing) {
    WeakRef<MusicMuteLayer> made;
    enter(0, true);
    Ref<MusicMuteLayer> card = MusicMuteLayer::create();
    ASSERT_TRUE(card && card->musicSwitch);
    Ref<MuteWatcher> watcher = MuteWatcher::create();
    card->delegate = watcher.get();
    menu->addChild(card, 40);
    // The setting may start either way, so the test compares with what it finds instead of
    // assuming that the music is on.
    const bool before = SceneManager::sharedManager()->getMusicState();
    EXPECT_EQ(card->musicSwitch->isOn(), before);
    card->onMusicSwitched(card->musicSwitch, ControlEvent::ValueChanged);
    EXPECT_EQ(SceneManager::sharedManager()->getMusicState(), !before);

    tap(card->closeMenu->position());
    advance(0.15f);
    // Closing is a fade and not a cut: after 0.15 s the card is partly faded and the delegate has
    // heard nothing. It is told once, after the card has gone.
    EXPECT_EQ(watcher->told, 0);
    EXPECT_LT(card->opacity(), 150);
    advance(0.3f);
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_EQ(watcher->told, 1);
}

TEST_F(MainMenuTest, ALanguageChangeComesBackToAFreshMenuOnTheSky) {
    installMainMenu(SceneDirectory::shared());
    enter(0, true);
    useLanguage(PelkLanguageArabic);
    SceneManager::sharedManager()->goToMainMenu(-1, false);
    // Long enough for the change of scene but short of the 9 s a fresh start needs to land, so the
    // panorama must still be below zero.
    advance(4);
    auto* fresh = dynamic_cast<MainMenuScene*>(Director::shared().runningScene());
    ASSERT_NE(fresh, nullptr);
    // The fixture still holds the old menu, so a new one cannot have the same address and the
    // comparison is sound.
    ASSERT_NE(fresh, menu.get());
    EXPECT_EQ(fresh->marketEpisode, -1);
    EXPECT_FALSE(fresh->skipIntro);
    EXPECT_LT(fresh->panorama->parallax->position().y, 0) << "still tilting down";
}

}  // namespace
}  // namespace mokt::test
