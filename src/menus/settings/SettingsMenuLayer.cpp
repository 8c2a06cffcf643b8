/*
 * Builds the settings dialog and applies its choices at once, with no separate confirming step.
 * setUpLayer lays everything out around the background's centre, then updateStates and
 * updateLanguage bring the switches and flags in line with what SceneManager has stored. A touched
 * switch stores its state and passes it on to the audio or to the push notifications. A touched
 * flag stores the language, drops the cached messages and goes to the main menu again.
 */
#include "menus/settings/SettingsMenuLayer.h"

#include "bridge/ParseManager.h"
#include "bridge/PelkAPI.h"
#include "menus/settings/DialogText.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "Settings_sh01.plist";
constexpr Color3B kTitleColor{251, 233, 187};
constexpr int kLabelZ = 10;
constexpr int kShadowZ = 15;

std::string words(const char* key) { return SceneManager::sharedManager()->getMenuText(key); }

}  // namespace

bool SettingsMenuLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer(Color4B{0, 0, 0, 0})) {
        return false;
    }
    SceneManager* settings = SceneManager::sharedManager();
    const bool rtl = settings->isRightToLeft();
    const Size win = Director::shared().winSize();
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    // The positions below are taken from this picture's centre and size, so it has to be placed
    // first.
    background = placeChild(this, framePicture("settings_bg"), {win.width / 2, win.height / 2});
    const Point bg = background->position();
    const Size bgSize = background->contentSize();

    // The flags start with the pictures for Arabic, and updateLanguage at the end of the setup
    // puts in the right ones. The row is aligned here with these first pictures and is not aligned
    // again in this class.
    arabicFlag_ = MenuItemSprite::create(framePicture("settings_flagsBig_ar"),
                                         framePicture("settings_flagsBig_ar"),
                                         MenuCallback(this, &SettingsMenuLayer::onFlagTouched));
    arabicFlag_->setTag(ArabicFlag);
    englishFlag_ = MenuItemSprite::create(framePicture("settings_flagsN_en"),
                                          framePicture("settings_flagsS_en"),
                                          MenuCallback(this, &SettingsMenuLayer::onFlagTouched));
    englishFlag_->setTag(EnglishFlag);
    Menu* flags = Menu::createWithItems(arabicFlag_.get(), englishFlag_.get());
    flags->alignItemsHorizontallyWithPadding(10);
    const float flagY = bg.y - 40;
    placeChild(this, flags, {bg.x, flagY});

    // The heading stands 30 above the flags, which is 10 below the background's centre.
    placeChild(this,
               dialogLabel(words("ChooseLanguage"), settings->getTitileFont(), rtl ? "20" : "17"),
               {bg.x, flagY + 30});
    placeChild(this, dialogLabel(words("Or"), settings->getDescFont(), "12"),
               {settings->getLanguage() == PelkLanguageArabic ? bg.x : bg.x - 3, flagY});

    Label* title = dialogLabel(words("Settings"), settings->getTitileFont(), "20", {0, 37},
                               TextAlignment::Center, VerticalTextAlignment::Center, kTitleColor);
    // Half the label's height is taken off so that its upper edge meets the background's: a label
    // 37 high has its centre 18.5 below that edge.
    placeChild(this, title, {bg.x, bg.y + bgSize.height / 2 - sizeOf(title).height / 2});

    closeItem =
        MenuItemSprite::create(framePicture("settings_closeN"), framePicture("settings_closeS"),
                               MenuCallback(this, &PopupWithOverlayLayer::onCloseTouched));
    closeMenu = Menu::createWithItems(closeItem.get());
    placeChild(this, closeMenu, {bg.x + bgSize.width / 2 - 15, bg.y + bgSize.height / 2 - 25});

    const struct {
        int tag;
        Point at;
        const char* label;
    } kSoundSwitches[] = {{MusicSwitch, {bg.x - 80, bg.y + 50}, "Music"},
                          {EffectsSwitch, {bg.x + 80, bg.y + 50}, "Effects"},
                          {NarrationSwitch, {bg.x, bg.y + 50}, "Narration"}};
    // Each label stands 10 above its switch. With a switch 30 high and a label 20 high its centre
    // is 15 + 10 + 10 = 35 above the switch's. A switch that could not be made counts as zero
    // high, and its label is still placed.
    for (const auto& entry : kSoundSwitches) {
        SwitchControl* control = makeSwitch(entry.at, entry.tag);
        Label* label = dialogLabel(words(entry.label), settings->getDescFont(), "15");
        placeChild(
            this, label,
            {entry.at.x, entry.at.y + sizeOf(control).height / 2 + sizeOf(label).height / 2 + 10},
            kLabelZ);
    }
    const float narrationX = bg.x;
    // The shadows fall halfway between the middle switch and its neighbours, at 40 to the left and
    // right of the centre, with a higher z than the labels.
    for (float sideX : {bg.x - 80, bg.x + 80}) {
        placeChild(this, framePicture("settings_shadow"), {(narrationX + sideX) / 2, bg.y + 50},
                   kShadowZ);
    }

    placeChild(this, dialogLabel(words("Notifications"), settings->getTitileFont(), "15", {110, 0}),
               {bg.x, bg.y - 71});
    Label* notice = dialogLabel(words("NotificationsDesc"), settings->getSceneFont(), "8",
                                {120, 30}, rtl ? TextAlignment::Right : TextAlignment::Left);
    const Size noticeSize = sizeOf(notice);
    // The notice is mirrored for right-to-left languages. A text 120 wide has its centre 60 + 27 =
    // 87 from the left edge, or 60 + 31 = 91 from the right edge. The notify switch goes to the
    // opposite side.
    const float noticeX = rtl ? bg.x + bgSize.width / 2 - noticeSize.width / 2 - 31
                              : bg.x - bgSize.width / 2 + noticeSize.width / 2 + 27;
    const float noticeY = bg.y - bgSize.height / 2 + noticeSize.height / 2 + 24;
    placeChild(this, notice, {noticeX, noticeY});
    makeSwitch({rtl ? bg.x - 80 : bg.x + 80, noticeY + 10}, NotifySwitch);

    // These come last because they work on the switches and flags made above. False means that no
    // touch has moved a switch, so the stored states decide the positions.
    updateStates(false);
    updateLanguage();
    return true;
}

// The tag is also the index in switches_, so it must be from 0 to 3. When no control is made the
// slot stays empty, which updateStates and switchWithTag both allow for.
SwitchControl* SettingsMenuLayer::makeSwitch(Point position, int tag) {
    SwitchControl* control = SceneManager::sharedManager()->createSwitchControl(
        position, this, SwitchCallback(this, &SettingsMenuLayer::onSwitchTouched));
    if (control) {
        control->setTag(tag);
        switches_[tag] = control;
    }
    return control;
}

SwitchControl* SettingsMenuLayer::switchWithTag(int tag) const {
    // A tag outside the array gives null, as does a slot whose switch was not made.
    return tag >= 0 && tag < 4 ? switches_[tag].get() : nullptr;
}

MenuItemSprite* SettingsMenuLayer::flagWithTag(int tag) const {
    return tag == ArabicFlag    ? arabicFlag_.get()
           : tag == EnglishFlag ? englishFlag_.get()
                                : nullptr;
}

void SettingsMenuLayer::afterSceneShown() {
    PopupWithOverlayLayer::afterSceneShown();
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticSetting);
}

// Refreshes the look of the switches. With touched false it first moves those that differ from the
// stored state; with touched true the positions are left as they are, since onSwitchTouched has
// just stored the new one.
void SettingsMenuLayer::updateStates(bool touched) {
    SceneManager* settings = SceneManager::sharedManager();
    // The order must match the switch tags, because the loop uses one index for both arrays.
    const bool stored[4] = {settings->getMusicState(), settings->getSoundEffectsState(),
                            settings->getNarrationState(), settings->getNotifyMeState()};
    for (int tag = 0; tag < 4; ++tag) {
        SwitchControl* control = switches_[tag];
        if (!control) {
            continue;
        }
        if (!touched && control->isOn() != stored[tag]) {
            control->setOn(stored[tag], false);
        }
        settings->switchOnChangeState(control);
    }
}

void SettingsMenuLayer::updateLanguage() {
    // The chosen language gets the big flag for both the normal and the selected picture, so
    // pressing it changes nothing. The other flag keeps its pair of small pictures.
    const bool arabic = SceneManager::sharedManager()->getLanguage() == PelkLanguageArabic;
    arabicFlag_->setNormalImage(
        framePicture(arabic ? "settings_flagsBig_ar" : "settings_flagsN_ar"));
    arabicFlag_->setSelectedImage(
        framePicture(arabic ? "settings_flagsBig_ar" : "settings_flagsS_ar"));
    englishFlag_->setNormalImage(
        framePicture(arabic ? "settings_flagsN_en" : "settings_flagsBig_en"));
    englishFlag_->setSelectedImage(
        framePicture(arabic ? "settings_flagsS_en" : "settings_flagsBig_en"));
}

void SettingsMenuLayer::onSwitchTouched(SwitchControl* control, ControlEvent) {
    if (!control) {
        return;
    }
    AudioManager* audio = AudioManager::sharedManager();
    SceneManager* settings = SceneManager::sharedManager();
    audio->playEffect("MainMenu_SwitchButton");
    // The control already holds its new position here, so that is what gets stored, and nothing is
    // toggled from the old state.
    const bool on = control->isOn();
    const char* label = nullptr;
    switch (control->tag()) {
    case MusicSwitch:
        settings->setMusicState(on);
        on ? audio->unmuteMusic() : audio->muteMusic();
        label = "Music";
        break;
    case EffectsSwitch:
        settings->setSoundEffectsState(on);
        on ? audio->unmuteEffects() : audio->muteEffects();
        label = "Sound";
        break;
    case NarrationSwitch:
        settings->setNarrationState(on);
        on ? audio->unmuteNarration() : audio->muteNarration();
        label = "Narration";
        break;
    case NotifySwitch:
        settings->setNotifiyMeState(on);
        on ? PelkAPI::sharedAPI()->registerPushNotification()
           : PelkAPI::sharedAPI()->unregisterPushNotification();
        label = "Notification";
        break;
    default:
        // An unknown tag leaves before the analytics event, which would otherwise be sent with a
        // null label.
        return;
    }
    PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", on ? "On" : "Off", label);
    updateStates(true);
}

void SettingsMenuLayer::onFlagTouched(MenuItem* item) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    SceneManager* settings = SceneManager::sharedManager();
    if (!item) {
        return;
    }
    // Any tag other than the Arabic one counts as English. Touching the flag of the current
    // language only plays the sound: the return keeps the messages and the menu as they are.
    if (item->tag() == ArabicFlag) {
        if (settings->getLanguage() == PelkLanguageArabic) {
            return;
        }
        settings->setLanguage(PelkLanguageArabic);
        ParseManager::sharedManager()->parseAddChannel("Arabic");
    } else {
        if (settings->getLanguage() == PelkLanguageEnglish) {
            return;
        }
        settings->setLanguage(PelkLanguageEnglish);
        ParseManager::sharedManager()->parseAddChannel("English");
    }
    // The language is stored by now, so the event carries the new code and updateLanguage picks
    // the new big flag.
    PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", settings->getLanguageCode(), "Language");
    updateLanguage();
    ParseManager::sharedManager()->resetMessagesCach();
    // The news and the avatar's messages are in the old language; the merchant's stay.
    settings->saveArray({}, "messageTempFile");
    settings->saveArray({}, "messageBubbleTempFile");
    // Leaving for the main menu comes last, once the language is stored and the old messages are
    // cleared.
    settings->goToMainMenu(-1, false);
}

}  // namespace mokt
