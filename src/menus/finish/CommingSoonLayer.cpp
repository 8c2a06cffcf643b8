/*
 * Builds the card that presents the next episode once one is finished, and handles its controls.
 * setUpLayer() places the picture, title and description for any state, then adds a continue
 * button if the episode is ready, or a notification switch if it is not released. initLayer()
 * shrinks the card to nothing, showLayer() grows it, and when that ends the finish scene is told
 * to show its market button. The switch's state lives in SceneManager, and the control is set to
 * match it.
 */
#include "bridge/PelkAPI.h"
#include "menus/finish/FinishEpisodeScene.h"
#include "menus/widgets/MenuKit.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

// Any state other than these two gets a card with neither the button nor the notification part.
constexpr int kReadyState = 5;
constexpr int kNotReleasedState = 0;
constexpr int kCardZ = 10;
constexpr float kScaleSeconds = 0.3f;
constexpr float kEaseRate = 3;
// The sixth episode's name is long: its title is set smaller.
constexpr int kLongNameEpisodeIndex = 5;
constexpr float kLongNameSize = 16;
// Half the switch's width as the card places it.
constexpr float kSwitchHalfWidth = 21.25f;
constexpr float kNoteWidth = 120;
constexpr Color3B kTitleColor{251, 233, 187};
constexpr Color3B kContinueColor{255, 255, 255};

}  // namespace

bool CommingSoonLayer::setUpLayer() {
    if (!GuiBaseLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    // The episodes' pictures are the drawer's, in the HUD sheet.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    SceneManager* settings = SceneManager::sharedManager();
    const Size win = Director::shared().winSize();
    // The finished episode's index counts from 0. The next episode therefore has index e + 1 and
    // the number e + 2 in names and messages: after the first episode, e is 0 and the card shows
    // number 2.
    const int e = finishedEpisodeIndex();
    const int state = nextEpisodeState();
    const bool rtl = settings->isRightToLeft();

    Sprite* background = menukit::frameSprite("Market_bg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);
    const Point b = background->position();
    const Size bs = background->contentSize();
    Sprite* smallBox = menukit::frameSprite("Market_bgSmallBox");
    smallBox->setPosition(win.width / 2, win.height / 2 + 44);
    addChild(smallBox, kCardZ);

    // The list is chosen by language. The keys read from it below have to match the file's own
    // spelling.
    const Value list =
        readPropertyList(settings->getFileNameByLanguage("Menus/MarketEpisodes", true));
    const Value& entry = list["Episdoes"][size_t(e) + 1];
    if (!entry.isMap()) {
        log("error: the episode list has no entry for episode %d", e + 2);
    }

    // A text label that cannot be made fails the whole setup, here and for the texts below.
    Label* title = menukit::label(entry["name"].asString(), settings->getTitileFont(), "20");
    if (!title) {
        return false;
    }
    if (e == kLongNameEpisodeIndex) {
        title->setFontSize(kLongNameSize);
    }
    title->setPosition(b.x, b.y + bs.height / 2 - 20);
    title->setColor(kTitleColor);
    addChild(title, kCardZ);

    char frame[32];
    // The number is padded to two digits: with e = 0 the frame is "Market_Episode02N".
    std::snprintf(frame, sizeof frame, "Market_Episode%.2dN", e + 2);
    Sprite* picture = menukit::frameSprite(frame);
    picture->setPosition(b.x, b.y + 45);
    addChild(picture, kCardZ);

    // The text wraps at the picture's width and is aligned to the top of a box 70 high, so short
    // and long descriptions begin at the same height. Right-to-left text is set one size smaller.
    Label* description = menukit::label(entry["description"].asString(), settings->getDescFont(),
                                        rtl ? "9" : "10", {picture->contentSize().width, 70},
                                        TextAlignment::Center, VerticalTextAlignment::Top);
    if (!description) {
        return false;
    }
    description->setPosition(b.x, b.y - 40);
    description->setColor(kDialogTextColor);
    addChild(description, kCardZ);

    if (state == kReadyState) {
        continueItem = menukit::button("Market_buyN", "Market_buyS",
                                       MenuCallback(this, &CommingSoonLayer::onContinueTouched),
                                       "Market_buyD");
        const Size button = continueItem->contentSize();
        Label* word =
            menukit::label(settings->getMenuText("Continue"), settings->getDescFont(), "14");
        if (!word) {
            return false;
        }
        word->setColor(kContinueColor);
        // The word is a child of the button, so its place is measured within the button and not on
        // the card.
        word->setPosition(button.width / 2, button.height / 2 + 5);
        continueItem->addChild(word);
        Menu* menu = Menu::createWithItems(continueItem.get());
        // Half the button's size is taken off so that its edges, not its centre, keep the margins:
        // 20 from the card's right side and 15 from its bottom. With the card's right side at 390
        // and a button 80 wide, the centre is at 330 and the edge at 370.
        menu->setPosition(b.x + bs.width / 2 - button.width / 2 - 20,
                          b.y - bs.height / 2 + button.height / 2 + 15);
        addChild(menu, kCardZ);
    } else if (state == kNotReleasedState) {
        // Every language but English gets the "_ar" picture.
        stamp = menukit::frameSprite(settings->getLanguage() == PelkLanguageEnglish
                                         ? "commingSoon_stamb_en"
                                         : "commingSoon_stamb_ar");
        stamp->setPosition(b.x, b.y - 105);
        stamp->setVisible(false);
        addChild(stamp, kCardZ);

        Label* header =
            menukit::label(settings->getMenuText("Notifications"), settings->getTitileFont(), "15");
        Label* note =
            menukit::label(settings->getMenuText("NotificationsDesc"), settings->getSceneFont(),
                           "8", {kNoteWidth, 0}, rtl ? TextAlignment::Right : TextAlignment::Left);
        if (!header || !note) {
            return false;
        }
        header->setColor(kDialogTextColor);
        header->setPosition(b.x, b.y - 88);
        addChild(header, kCardZ);
        note->setColor(kDialogTextColor);
        const Size ns = note->contentSize();
        // Measured from the note's wrapped height, so its lower edge stays 19 above the card's
        // bottom however many lines the text takes. Right-to-left notes are raised by 6 more.
        const float noteY = b.y - bs.height / 2 + ns.height / 2 + 19;
        if (rtl) {
            // The note's own width cancels out for its left edge, which is always 120 + 24 = 144
            // units inside the card's right side. A note 100 wide is centred 94 units from that
            // side and reaches 50 further left.
            note->setPosition(b.x + bs.width / 2 - (kNoteWidth - ns.width / 2) - 24, noteY + 6);
        } else {
            note->setPosition(b.x - bs.width / 2 + ns.width / 2 + 20, noteY);
        }
        addChild(note, kCardZ);

        const float textY = note->position().y;
        // The switch goes on the side opposite the note and level with it, so it has to be placed
        // after the note.
        const Point place = rtl ? Point{b.x - bs.width / 2 + kSwitchHalfWidth + 18, textY - 1}
                                : Point{b.x + bs.width / 2 - kSwitchHalfWidth - 20, textY - 1};
        notifySwitch = settings->createSwitchControl(
            place, this, SwitchCallback(this, &CommingSoonLayer::onSwitchTouched), this);
        if (notifySwitch) {
            // The saved choice is put on the control before switchOnChangeState() is called;
            // onSwitchTouched() keeps the same order.
            notifySwitch->setOn(settings->getNotifyMeState());
            settings->switchOnChangeState(notifySwitch);
        }
    }
    return true;
}

// Has to come before showLayer(), which only animates towards full size: without the zero scale
// there would be nothing to grow from.
void CommingSoonLayer::initLayer() { setScale(0); }

void CommingSoonLayer::showLayer() {
    runAction(sequence(easeInOut(scaleTo(kScaleSeconds, 1), kEaseRate),
                       call(this, &CommingSoonLayer::afterShowLayer)));
}

void CommingSoonLayer::afterShowLayer() {
    // Under a parent of another kind the card still works; there is just no market button to show.
    if (auto* scene = dynamic_cast<FinishEpisodeScene*>(parent())) {
        scene->showMarketButton();
    }
}

void CommingSoonLayer::afterSceneShown() {
    GuiBaseLayer::afterSceneShown();
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticEpisodeFinish);
}

void CommingSoonLayer::onContinueTouched(MenuItem* item) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // One start of the next episode, however quick the second tap.
    if (item) {
        item->setEnabled(false);
    }
    // Passes the index of the next episode, counted from 0: after the first episode this is 1.
    EpisodeManager::sharedManager()->goToEpisode(finishedEpisodeIndex() + 1, -1, -1, -1);
}

void CommingSoonLayer::onSwitchTouched(SwitchControl* control, ControlEvent) {
    AudioManager::sharedManager()->playEffect("MainMenu_SwitchButton");
    SceneManager* settings = SceneManager::sharedManager();
    // The new state is the opposite of the saved one and is not read from the control, which is
    // then set to match. Each call flips the setting once, whatever the control shows at that
    // moment.
    const bool on = !settings->getNotifyMeState();
    settings->setNotifiyMeState(on);
    if (on) {
        PelkAPI::sharedAPI()->registerPushNotification();
    } else {
        PelkAPI::sharedAPI()->unregisterPushNotification();
    }
    control->setOn(on);
    settings->switchOnChangeState(control);
}

}  // namespace mokt
