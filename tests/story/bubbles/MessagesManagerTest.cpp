// The timed avatar and merchant bubbles: which text comes when, the 0.3 s / 10 s / 30 s cycle,
// touches, cached messages with their buttons, and a screen that leaves after another has
// taken the manager over.

#include <gtest/gtest.h>

#include "platform/text/Label.h"
#include "story/BubbleAssets.h"
#include "story/bubbles/MessagesManager.h"

namespace mokt::test {
namespace {

// Runs the shared message manager on a clock that the tests move, and checks which text appears,
// at what time, and which screen hears of it. The fixture writes the text lists and resets the
// manager; attach() then puts a screen on stage and makes it both host and delegate. Except for
// Force, each list holds a single text, so the text shown tells which list it came from. The
// manager and SceneManager are singletons, so their state would outlive a test if it were not
// reset.
constexpr const char* kLists = R"(<dict>
  <key>Force</key><array><string>First ever</string><string>Welcome back</string></array>
  <key>Touch</key><array><string>That tickles</string></array>
  <key>Local</key><array><string>Warm wind</string></array>
  <key>MarketForce</key><array><string>My stall</string></array>
  <key>MarketTouch</key><array><string>Fresh dates</string></array>
  <key>MarketLocal</key><array><string>Caravan news</string></array>
</dict>)";

// A screen that lends the manager its panorama and listens.
class Screen : public Creatable<Screen, Node>, public MessagesManagerDelegate {
public:
    std::vector<std::string> calls;
    // A Ref, so that the tapped bubble can still be compared by identity after the callback.
    Ref<BubbleLayer> tappedBubble;
    // -1 stands for "no tap yet".
    int tappedTag = -1;
    void onBubbleBtnTouched(MenuItem* item, BubbleLayer* bubble) override {
        tappedTag = item->tag();
        tappedBubble = bubble;
    }
    void onMarketBubbleBtnTouched(MenuItem*) override { calls.push_back("marketButton"); }
    void onMessageBubbleShow() override { calls.push_back("show"); }
    void onMessageBubbleAfterHide() override { calls.push_back("afterHide"); }
    void onMarketMessageBubbleShow() override { calls.push_back("marketShow"); }
    void onMarketMessageAfterHide() override { calls.push_back("marketAfterHide"); }
};

class MessagesManagerTest : public BubbleStage {
protected:
    MessagesManagerTest() {
        write("Menus/MessagesBubble_en.plist", plist(kLists));
        SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
        manager->reset();
        stageScene();
    }
    // The manager outlives the fixture; without this reset its bubble, timers and raw host and
    // delegate pointers could reach into the next test.
    ~MessagesManagerTest() override { manager->reset(); }

    // A screen on stage that takes the manager over.
    Screen* attach() {
        // The running scene holds the screen once it is added, so the plain pointer returned stays
        // usable while that scene runs.
        Screen* screen = Screen::create();
        Director::shared().runningScene()->addChild(screen);
        manager->setHostNode(screen);
        manager->setDelegate(screen);
        return screen;
    }
    std::string avatarText() const {
        // No bubble reads as an empty text, so a missing bubble fails a comparison instead of
        // crashing the test.
        BubbleLayer* bubble = manager->avatarBubble();
        return bubble ? bubble->label()->string() : "";
    }
    // Later starts: the very first one is over, and so is this start's first bubble.
    void pastTheGreetings() {
        // Two separate flags lead to the two greetings: the first run gives "First ever", the
        // pending first message "Welcome back". With both off, the Local and Touch lists are used.
        SceneManager::sharedManager()->setIsFirstRun(false);
        SceneManager::sharedManager()->firstMessagePending = false;
    }

    MessagesManager* manager = MessagesManager::sharedManager();
};

TEST_F(MessagesManagerTest, TheVeryFirstStartGreetsTwiceAndLaterStartsOnce) {
    Screen* screen = attach();
    manager->showMessageBubble(false);
    EXPECT_EQ(avatarText(), "First ever");
    // The bubble has to go first, since a touch brings nothing while one is showing.
    manager->stopQuenMessage();
    manager->showTouchMessage();
    EXPECT_EQ(avatarText(), "Welcome back");  // the first bubble of this start is still due
    manager->stopQuenMessage();
    manager->showTouchMessage();
    EXPECT_EQ(avatarText(), "That tickles");

    manager->reset();
    // This makes the first message pending again but leaves the first run over, hence "Welcome
    // back" below and not "First ever".
    SceneManager::sharedManager()->reset();  // the next start
    manager->setHostNode(screen);
    manager->showMessageBubble(false);
    EXPECT_EQ(avatarText(), "Welcome back");
}

TEST_F(MessagesManagerTest, ABubbleGrowsStaysTenSecondsShrinksAndTheNextComesHalfAMinuteLater) {
    pastTheGreetings();
    Screen* screen = attach();
    manager->showMessageBubble(false);
    // Held in a Ref, because its scale and parent are still checked after the manager has let it
    // go.
    Ref<BubbleLayer> first = manager->avatarBubble();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), screen);
    EXPECT_EQ(first->position(), (Point{125, 180}));
    EXPECT_EQ(first->scale(), 0);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"show"}));
    advance(0.35f);
    EXPECT_EQ(first->scale(), 1);
    // The clock reads 9.85 s here, just short of the ten seconds.
    advance(9.5f);
    EXPECT_EQ(manager->avatarBubble(), first.get());
    // Now it reads 10.45 s. The bubble is already gone, so the ten seconds run from the start of
    // the show and include the 0.3 s of growing; otherwise it would last until 10.6 s.
    advance(0.6f);  // 10 s, then 0.3 s of shrinking
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"show", "afterHide"}));
    EXPECT_TRUE(manager->hasPendingAvatarShow());
    // At 39.95 s the pause is not over yet; the next step reaches 40.55 s, past 10.3 + 30.
    advance(29.5f);
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    advance(0.6f);
    EXPECT_EQ(avatarText(), "Warm wind");
    EXPECT_EQ(screen->calls.back(), "show");
}

TEST_F(MessagesManagerTest, ATouchBringsABubbleOnlyDuringThePause) {
    pastTheGreetings();
    attach();
    manager->showMessageBubble(false);
    Ref<BubbleLayer> shown = manager->avatarBubble();
    manager->showTouchMessage();
    // The same object with the same text: the touch neither replaces the bubble nor rewrites it.
    EXPECT_EQ(manager->avatarBubble(), shown.get());
    EXPECT_EQ(avatarText(), "Warm wind");

    // Past 10.3 s, so the pause has begun. The touch then brings a bubble at once, without waiting
    // for the half minute to end.
    advance(11);
    ASSERT_EQ(manager->avatarBubble(), nullptr);
    manager->showTouchMessage();
    EXPECT_EQ(avatarText(), "That tickles");
}

TEST_F(MessagesManagerTest, StoppingRemovesTheBubbleAtOnceAndTheNextComesLater) {
    pastTheGreetings();
    Screen* screen = attach();
    manager->showMessageBubble(false);
    advance(2);
    manager->stopQuenMessage();
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    // The hide timer has to go with the bubble; one left running could cut a later bubble short.
    EXPECT_FALSE(manager->hasPendingAvatarHide());
    // An early stop still reports "afterHide", so a screen that reacted to "show" gets its
    // counterpart.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"show", "afterHide"}));
    // The half minute counts from the stop, with no shrinking before it: nothing at 29.8 s, a
    // bubble at 30.1 s.
    advance(29.8f);
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    advance(0.3f);
    EXPECT_NE(manager->avatarBubble(), nullptr);
}

TEST_F(MessagesManagerTest, ACachedRateMessageShowsYesAndNoAndTheTapReachesTheScreen) {
    pastTheGreetings();
    Ref<MessageData> message = MessageData::create();
    message->text = "Do you like the book?";
    message->type = NewsCellRate;
    // Must be saved before the bubble is asked for. The cached message then comes ahead of the
    // Local list, whose text would be "Warm wind".
    SceneManager::sharedManager()->saveArray({message}, "messageBubbleTempFile");
    Screen* screen = attach();
    manager->showMessageBubble(false);
    BubbleLayer* bubble = manager->avatarBubble();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(avatarText(), "Do you like the book?");
    EXPECT_EQ(bubble->type(), NewsCellRate);
    // The bubble carries its message along, so whoever handles the tap can tell what was answered.
    ASSERT_TRUE(bubble->message);
    EXPECT_EQ(bubble->message->text, "Do you like the book?");
    ASSERT_TRUE(bubble->secondButton());
    bubble->secondButton()->activate();
    EXPECT_EQ(screen->tappedTag, kRateYesTag);
    // The screen receives the very bubble that was tapped, not just the button.
    EXPECT_EQ(screen->tappedBubble.get(), bubble);
}

TEST_F(MessagesManagerTest, AScreenThatLeavesAfterAnotherTookOverLeavesTheNewcomerAlone) {
    pastTheGreetings();
    Screen* leaving = attach();
    manager->showMessageBubble(false);
    Ref<BubbleLayer> old = manager->avatarBubble();

    // The next menu is set up while the old one still fades out.
    Screen* coming = attach();
    // Giving the manager another host drops the old bubble at once, without the shrinking.
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    // Its actions are stopped as well. The test still holds the bubble, and an action left running
    // could call back after the handover.
    EXPECT_EQ(old->runningActionCount(), 0u);
    manager->showMessageBubble(false);
    Ref<BubbleLayer> fresh = manager->avatarBubble();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->parent(), coming);

    // Then the old one leaves: its exit clears and stops only what is still its own.
    manager->detachDelegate(leaving);
    // With a screen as argument the stop applies only if that screen is still the host; the form
    // without an argument ends whatever shows.
    manager->stopQuenMessage(leaving);
    manager->stopMarketMessage(leaving);
    EXPECT_EQ(manager->delegate(), coming);
    EXPECT_EQ(manager->hostNode(), coming);
    EXPECT_EQ(manager->avatarBubble(), fresh.get());
    // The newcomer's own hide timer survived the foreign stop; without it the bubble would never
    // leave by itself.
    EXPECT_TRUE(manager->hasPendingAvatarHide());
    // A refused stop must not schedule anything either: no merchant bubble is waiting.
    EXPECT_FALSE(manager->hasPendingMerchantShow());

    advance(10.5f);
    EXPECT_EQ(coming->calls, (std::vector<std::string>{"show", "afterHide"}));
    // The old screen hears no "afterHide": a change of host removes its bubble silently, unlike
    // stopQuenMessage().
    EXPECT_EQ(leaving->calls, (std::vector<std::string>{"show"}));
}

TEST_F(MessagesManagerTest, AScreenThatLeavesAloneDetachesAndEndsItsBubble) {
    pastTheGreetings();
    Screen* leaving = attach();
    manager->showMessageBubble(false);
    // Detaching comes before stopping; in the reverse order the leaving screen would still be told
    // "afterHide".
    manager->detachDelegate(leaving);
    manager->stopQuenMessage(leaving);
    EXPECT_EQ(manager->delegate(), nullptr);
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    EXPECT_EQ(leaving->calls, (std::vector<std::string>{"show"}));  // detached before the end

    Screen* next = attach();
    // An explicit call shows a bubble right away, even though the stop just before it began a new
    // pause.
    manager->showMessageBubble(false);
    EXPECT_NE(manager->avatarBubble(), nullptr);
    EXPECT_EQ(next->calls, (std::vector<std::string>{"show"}));
}

TEST_F(MessagesManagerTest, TheSplashNoticeHasNoButtonAndEndsLikeAnAvatarBubble) {
    Screen* screen = attach();
    // true selects the download notice, false the one for the finished download. The greetings are
    // still due here and do not get in the way.
    manager->showAndroidSplashMsg(true);
    EXPECT_EQ(avatarText(), "Download files for all resources.");
    EXPECT_EQ(manager->avatarBubble()->firstButton(), nullptr);
    // Ignored while a bubble is up, so the first notice keeps its text.
    manager->showAndroidSplashMsg(false);  // one shows already
    EXPECT_EQ(avatarText(), "Download files for all resources.");
    advance(10.5f);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"show", "afterHide"}));
    manager->stopQuenMessage();
    manager->showAndroidSplashMsg(false);
    EXPECT_EQ(avatarText(), "Well done! Now you can play.");
}

TEST_F(MessagesManagerTest, TheMerchantSpeaksAtTheMarketRightOfTheFirstScreen) {
    Screen* screen = attach();
    manager->showMarketMessageBubble(false);
    BubbleLayer* bubble = manager->merchantBubble();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->label()->string(), "My stall");
    // 615 is one screen width, so x = 785 lies 170 points into the second screen.
    EXPECT_EQ(bubble->position(), (Point{615 + 170, 270}));
    EXPECT_EQ(bubble->anchorPoint(), (Point{0.5f, 0}));
    // A layer ignores its anchor for positioning by default; the bottom-centre anchor checked
    // above counts only with this switched off.
    EXPECT_FALSE(bubble->ignoresAnchorForPosition());
    EXPECT_TRUE(bubble->arrow()->isFlipX());
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"marketShow"}));
    advance(10.5f);
    EXPECT_EQ(manager->merchantBubble(), nullptr);
    EXPECT_EQ(screen->calls.back(), "marketAfterHide");
    // The merchant's greeting is used up by now, so the touch list answers, and it does so during
    // the pause.
    manager->showMarketTouchMessage();
    ASSERT_TRUE(manager->merchantBubble());
    EXPECT_EQ(manager->merchantBubble()->label()->string(), "Fresh dates");
    manager->stopMarketMessage();
    EXPECT_EQ(manager->merchantBubble(), nullptr);
}

TEST_F(MessagesManagerTest, NothingToSayMakesNoBubbleAndTellsNobody) {
    pastTheGreetings();
    // Replaces the lists after the fixture's reset, which works because the manager has not read
    // them yet. Local is empty and the market lists are absent, so both ways of having no text are
    // covered.
    write("Menus/MessagesBubble_en.plist", plist("<dict><key>Local</key><array/></dict>"));
    Screen* screen = attach();
    manager->showMessageBubble(false);
    manager->showMarketMessageBubble(false);
    EXPECT_EQ(manager->avatarBubble(), nullptr);
    EXPECT_EQ(manager->merchantBubble(), nullptr);
    EXPECT_TRUE(screen->calls.empty());
    // No bubble means no hide timer, which would have nothing to end.
    EXPECT_FALSE(manager->hasPendingAvatarHide());
}

}  // namespace
}  // namespace mokt::test
