/*
 * Offers at most one of two cards, one about notifications and one about feedback, and then goes
 * on to the prepare scene. PopupLayer is the card: it lays itself out at scale 0, scales in and
 * out, and passes its touches and the end of each movement to a weakly held delegate. PopupScene
 * is that delegate for both of its cards; it picks one when the scene is shown and remembers it in
 * shownPrompt, which the answer handlers consult. Leaving always goes through goToPrepareScene,
 * either at once when there is nothing to ask or from onAfterHide when the card has shrunk away.
 */
#include "menus/finish/PopupScene.h"

#include "bridge/OperatorConfig.h"
#include "bridge/PelkAPI.h"
#include "menus/widgets/MenuKit.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kCardSeconds = 0.5f;
constexpr float kEaseRate = 3;
constexpr float kButtonGap = 10;

struct ModeTexts {
    const char* title;
    const char* text;
};
// Ordered like PopupMode: entry 0 holds the notifications texts, entry 1 the feedback texts.
constexpr ModeTexts kModeTexts[] = {
    {"Notifications", "NotificationsDesc"},
    // The asset lists carry the title's key spelt so.
    {"FeedbackTitile", "FeedbackDesc"},
};

void playClick() { AudioManager::sharedManager()->playEffect("MainMenu_Button01"); }

}  // namespace

bool PopupLayer::setUpLayer() {
    if (!GuiBaseLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    SceneManager* settings = SceneManager::sharedManager();
    const Size win = Director::shared().winSize();

    Sprite* background = menukit::frameSprite("finalScene_popupBg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);
    const Point bg = background->position();
    const Size bgSize = background->boundingBox().size;

    // Both cards start out with the notifications texts; setMode puts in the right ones later, so
    // these two labels must exist before it is called.
    titleLabel =
        menukit::label(settings->getMenuText("Notifications"), settings->getTitileFont(), "20");
    textLabel = menukit::label(settings->getMenuText("NotificationsDesc"),
                               settings->getTitileFont(), "12", {bgSize.width - 40, 0});
    if (!titleLabel || !textLabel) {
        return false;
    }
    // Puts the title's top edge 17 below the top of the card.
    titleLabel->setPosition(bg.x,
                            bg.y + bgSize.height / 2 - titleLabel->contentSize().height / 2 - 17);
    titleLabel->setColor(kDialogTextColor);
    addChild(titleLabel);
    textLabel->setPosition(bg.x, bg.y + 10);
    textLabel->setColor(kDialogTextColor);
    addChild(textLabel);

    const bool rtl = settings->isRightToLeft();
    // Makes one answer button with its word, slightly larger and higher for right-to-left
    // languages. It returns null when either the button or the word cannot be made, which fails
    // the setup of the card.
    auto answer = [&](const char* key, MenuCallback callback) -> MenuItemSprite* {
        MenuItemSprite* item =
            menukit::button("finalScene_popupBtnN", "finalScene_popupBtnS", std::move(callback));
        Label* word =
            menukit::label(settings->getMenuText(key), settings->getDescFont(), rtl ? "12" : "11");
        if (!item || !word) {
            return nullptr;
        }
        const Size size = item->contentSize();
        word->setPosition(size.width / 2, size.height / 2 + (rtl ? 2 : 1));
        word->setColor(kDialogTextColor);
        item->addChild(word);
        return item;
    };
    yesItem = answer("FeedbackYes", MenuCallback(this, &PopupLayer::onYesTouched));
    noItem = answer("FeedbackNo", MenuCallback(this, &PopupLayer::onNoTouched));
    if (!yesItem || !noItem) {
        return false;
    }
    Menu* answers = Menu::createWithItems(yesItem.get(), noItem.get());
    answers->alignItemsHorizontallyWithPadding(kButtonGap);
    // Leaves 24 between the lower edge of the buttons and the bottom of the card.
    answers->setPosition(bg.x, bg.y - bgSize.height / 2 + yesItem->contentSize().height / 2 + 24);
    addChild(answers);

    closeItem = menukit::button("MainMenu_closeN", "MainMenu_closeS",
                                MenuCallback(this, &PopupLayer::onCloseTouched));
    Menu* close = Menu::createWithItems(closeItem.get());
    close->setPosition(bg.x + bgSize.width / 2 - 16, bg.y + bgSize.height / 2 - 8);
    addChild(close);

    // The card is built out of sight; show brings it to full size.
    setScale(0);
    return true;
}

// Call it only after a successful setUpLayer, since it writes to both labels. Any value other than
// PopupModeFeedback gets the notifications texts, so the table is never read outside its two
// entries.
void PopupLayer::setMode(int newMode) {
    mode = newMode;
    const ModeTexts& texts = kModeTexts[newMode == PopupModeFeedback ? 1 : 0];
    SceneManager* settings = SceneManager::sharedManager();
    titleLabel->setString(settings->getMenuText(texts.title));
    textLabel->setString(settings->getMenuText(texts.text));
}

void PopupLayer::show() {
    runAction(sequence(easeInOut(scaleTo(kCardSeconds, 1), kEaseRate),
                       call(this, &PopupLayer::afterShow)));
}

void PopupLayer::hide() {
    // The card leads on once, however often it is asked to go.
    if (hiding_) {
        return;
    }
    // The flag is never cleared, so a card can be hidden only once in its life and the delegate
    // hears of one ending. A second touch on the close button during the 0.5 s of shrinking
    // therefore does not change the scene twice.
    hiding_ = true;
    runAction(sequence(easeInOut(scaleTo(kCardSeconds, 0), kEaseRate),
                       call(this, &PopupLayer::afterHide)));
}

void PopupLayer::afterShow() {
    if (PopupDelegate* target = delegate.get()) {
        target->onAfterShow();
    }
}

// The delegate is held weakly and may be gone by the time the action ends, so it is looked up at
// this moment, as in the other forwarding methods.
void PopupLayer::afterHide() {
    if (PopupDelegate* target = delegate.get()) {
        target->onAfterHide();
    }
}

void PopupLayer::onYesTouched(MenuItem* item) {
    if (PopupDelegate* target = delegate.get()) {
        target->onYesTouched(item);
    }
}

void PopupLayer::onNoTouched(MenuItem* item) {
    if (PopupDelegate* target = delegate.get()) {
        target->onNoTouched(item);
    }
}

// Closing is not reported as a touch; the delegate learns of it through onAfterHide once the card
// has shrunk.
void PopupLayer::onCloseTouched(MenuItem*) { hide(); }

bool PopupScene::setUpScene() {
    if (!GuiBaseScene::setUpScene()) {
        return false;
    }
    // Both cards are made up front, although at most one is shown; they stay invisible at scale 0.
    notificationsPrompt = PopupLayer::create();
    feedbackPrompt = PopupLayer::create();
    if (!notificationsPrompt || !feedbackPrompt) {
        return false;
    }
    addChild(notificationsPrompt, 0);
    notificationsPrompt->delegate = this;
    notificationsPrompt->setMode(PopupModeNotifications);
    addChild(feedbackPrompt, 0);
    feedbackPrompt->delegate = this;
    feedbackPrompt->setMode(PopupModeFeedback);
    return true;
}

void PopupScene::afterSceneShown() {
    GuiBaseScene::afterSceneShown();
    // The draw matters only when the book is neither rated nor notifications are on: odd then
    // shows feedback, even shows notifications. A draw of 137 gives 37, which is odd. If just one
    // of the two is settled, both branches pick the card for the other: when rated, the
    // notifications card comes up for odd and for even alike.
    const bool odd = Chance::shared().nextUnseeded() % 100 % 2 == 1;
    const bool rated = PelkAPI::sharedAPI()->getIsRated();
    const bool notifyMe = SceneManager::sharedManager()->getNotifyMeState();
    PopupLayer* prompt = nullptr;
    if (rated && notifyMe) {
        prompt = nullptr;
    } else if (odd) {
        prompt = rated ? notificationsPrompt.get() : feedbackPrompt.get();
    } else {
        prompt = notifyMe ? feedbackPrompt.get() : notificationsPrompt.get();
    }
    if (!prompt) {
        // No card means no onAfterHide, so the scene has to move on here itself.
        SceneManager::sharedManager()->goToPrepareScene();
        return;
    }
    // Set before the card is shown, because the answer handlers do nothing while it is null.
    shownPrompt = prompt;
    prompt->show();
}

void PopupScene::onYesTouched(MenuItem*) {
    playClick();
    PopupLayer* prompt = shownPrompt.get();
    if (!prompt) {
        return;
    }
    // Yes to notifications settles the matter, so the state is saved, push is registered and the
    // card goes. The feedback card stays open after starting the mail and leaves only by its close
    // button.
    if (prompt->mode == PopupModeNotifications) {
        SceneManager::sharedManager()->setNotifiyMeState(true);
        PelkAPI::sharedAPI()->registerPushNotification();
        prompt->hide();
    } else {
        PelkAPI::sharedAPI()->sendMail(OperatorConfig::shared().feedbackMail,
                                       SceneManager::sharedManager()->getMenuText("Feedback"), "");
    }
}

void PopupScene::onNoTouched(MenuItem*) {
    playClick();
    PopupLayer* prompt = shownPrompt.get();
    if (!prompt) {
        return;
    }
    // No simply dismisses the notifications card. On the feedback card it asks for a rating
    // instead, and that card again stays until it is closed.
    if (prompt->mode == PopupModeNotifications) {
        prompt->hide();
    } else {
        PelkAPI::sharedAPI()->Rate();
    }
}

void PopupScene::onAfterHide() { SceneManager::sharedManager()->goToPrepareScene(); }

// Registers a factory, so the choice of card is made anew for each scene the hook creates.
void installEndOfEpisodePrompt(SceneDirectory& directory) {
    directory.endOfEpisodePrompt = []() -> Scene* { return PopupScene::create(); };
}

}  // namespace mokt
