// The settings dialog: each switch stores its setting and mutes or unmutes its channel (or
// turns push messages on and off); the flags change the language once.

#include "menus/MenusFixture.h"
#include "menus/settings/SettingsMenuLayer.h"
#include "platform/scene/Scene.h"

namespace mokt::test {
namespace {

// Runs the real dialog in a shown scene and compares three places that share its state: the values
// held by SceneManager, the strings in UserDefault and the log of host calls. openDialog() puts
// the dialog up. After that, flip() and the flag test call the dialog's own handlers directly, so
// no touch passes through the dispatcher here.
class SettingsMenuLayerTest : public MenusFixture {
protected:
    // Adds the dialog to a shown scene before showLayer() and then lets 0.4 s pass for the
    // opening. It hands back a bare pointer, so a test in which the dialog may leave its scene
    // should take a Ref, as the flag test does.
    SettingsMenuLayer* openDialog() {
        Scene* scene = Scene::create();
        show(scene);
        SettingsMenuLayer* dialog = SettingsMenuLayer::create();
        scene->addChild(dialog, 32);
        dialog->showLayer();
        advance(0.4f);
        return dialog;
    }

    // The user flips the switch.
    void flip(SettingsMenuLayer* dialog, int tag, bool on) {
        SwitchControl* control = dialog->switchWithTag(tag);
        // A fatal assertion leaves only this helper. The calling test goes on, and its own
        // expectations then fail as well.
        ASSERT_NE(control, nullptr);
        // The control gets its new state before the handler is called, so the handler finds it
        // already flipped.
        control->setOn(on);
        dialog->onSwitchTouched(control, ControlEvent::ValueChanged);
    }
};

TEST_F(SettingsMenuLayerTest, TheSwitchesShowTheStoredValues) {
    // Two values are stored before the dialog is made, one off and one on. Effects and narration
    // are not set here, so their "on" below comes from the state the fixture starts with.
    SceneManager::sharedManager()->setMusicState(false);
    SceneManager::sharedManager()->setNotifiyMeState(true);
    SettingsMenuLayer* dialog = openDialog();
    EXPECT_FALSE(dialog->switchWithTag(SettingsMenuLayer::MusicSwitch)->isOn());
    EXPECT_TRUE(dialog->switchWithTag(SettingsMenuLayer::EffectsSwitch)->isOn());
    EXPECT_TRUE(dialog->switchWithTag(SettingsMenuLayer::NarrationSwitch)->isOn());
    EXPECT_TRUE(dialog->switchWithTag(SettingsMenuLayer::NotifySwitch)->isOn());
    EXPECT_EQ(lastCall("sendScreen"), "sendScreen Setting");
}

TEST_F(SettingsMenuLayerTest, SoundSwitchesStoreAndMuteTheirChannels) {
    AudioManager* audio = AudioManager::sharedManager();
    // The three sounds all get the id 7, so "setVolume 7" alone does not tell one channel from
    // another. The stored key and the label in the event do that. The sounds start before the
    // dialog opens, so each channel has something to mute.
    host.answer("playAudio", int32_t(7));
    audio->playMusic("Intro_music_OudOnly_Tala'aBadruVariation2", true);
    audio->playBgEffect("MainMenu_bgEffect01", true);
    audio->playNarration("E01S01C01_telo01a_en", nullptr);
    SettingsMenuLayer* dialog = openDialog();

    const struct {
        int tag;
        const char* key;
        const char* label;
    } kSwitches[] = {{SettingsMenuLayer::MusicSwitch, "PelkMusic", "Music"},
                     {SettingsMenuLayer::EffectsSwitch, "PelkBackgroundEffect", "Sound"},
                     {SettingsMenuLayer::NarrationSwitch, "PelkVoice", "Narration"}};
    for (const auto& s : kSwitches) {
        // The log is emptied before each flip. lastCall() can then find only what this flip
        // caused, not a line left by the previous switch.
        host.calls.clear();
        // The host reports the volume a channel would have before the flip: 1.0 ahead of muting
        // and 0.0 ahead of unmuting.
        host.answer("getVolume", 1.0f);
        flip(dialog, s.tag, false);
        EXPECT_EQ(UserDefault::shared().getStringForKey(s.key), "0") << s.label;
        // The handler must save as well as set, since a value left unsaved would be lost if the
        // app ended here.
        EXPECT_FALSE(UserDefault::shared().hasUnsavedChanges()) << s.label;
        EXPECT_EQ(lastCall("setVolume"), "setVolume 7 0.0") << s.label;
        EXPECT_EQ(lastCall("sendEvent"), std::string("sendEvent UX Off ") + s.label);

        host.calls.clear();
        host.answer("getVolume", 0.0f);
        flip(dialog, s.tag, true);
        EXPECT_EQ(UserDefault::shared().getStringForKey(s.key), "1") << s.label;
        EXPECT_EQ(lastCall("setVolume"), "setVolume 7 1.0") << s.label;
        EXPECT_EQ(lastCall("sendEvent"), std::string("sendEvent UX On ") + s.label);
    }
    EXPECT_TRUE(SceneManager::sharedManager()->getMusicState());
}

TEST_F(SettingsMenuLayerTest, TheNotificationSwitchRegistersWithThePushService) {
    SettingsMenuLayer* dialog = openDialog();
    flip(dialog, SettingsMenuLayer::NotifySwitch, true);
    EXPECT_TRUE(SceneManager::sharedManager()->getNotifyMeState());
    // The log is not cleared after opening, so a count of one also shows that merely opening the
    // dialog registers nothing.
    EXPECT_EQ(countCalls("registerNotifiction"), 1u);
    flip(dialog, SettingsMenuLayer::NotifySwitch, false);
    EXPECT_FALSE(SceneManager::sharedManager()->getNotifyMeState());
    EXPECT_EQ(countCalls("unregisterNotifiction"), 1u);
    EXPECT_EQ(lastCall("sendEvent"), "sendEvent UX Off Notification");
}

TEST_F(SettingsMenuLayerTest, AFlagChangesTheLanguageOnce) {
    SettingsMenuLayer* dialog = openDialog();
    ASSERT_EQ(SceneManager::sharedManager()->getLanguage(), PelkLanguageNotSet);
    // Not chosen yet: English is shown big.
    MenuItemSprite* english = dialog->flagWithTag(SettingsMenuLayer::EnglishFlag);
    MenuItemSprite* arabic = dialog->flagWithTag(SettingsMenuLayer::ArabicFlag);
    // The dialog is used again after the language has changed. The Ref keeps it and its flags
    // alive even if the change takes it off the scene.
    Ref<SettingsMenuLayer> keep = dialog;

    dialog->onFlagTouched(arabic);
    EXPECT_EQ(SceneManager::sharedManager()->getLanguage(), PelkLanguageArabic);
    EXPECT_EQ(UserDefault::shared().getStringForKey("PelkLanguage"), "ar");
    EXPECT_EQ(lastCall("addChannel"), "addChannel Arabic");
    EXPECT_EQ(lastCall("sendEvent"), "sendEvent UX ar Language");

    // The flag of the current language only plays the button.
    const size_t before = host.calls.size();
    dialog->onFlagTouched(arabic);
    EXPECT_EQ(host.calls.size(), before + 1);
    EXPECT_EQ(lastCall("playAudio"), "playAudio Audio/MainMenu_Button01.mp3 false");

    // The language is Arabic by now, so the English flag counts as a change again and goes the
    // whole way through.
    dialog->onFlagTouched(english);
    EXPECT_EQ(SceneManager::sharedManager()->getLanguage(), PelkLanguageEnglish);
    EXPECT_EQ(lastCall("addChannel"), "addChannel English");
}

}  // namespace
}  // namespace mokt::test
