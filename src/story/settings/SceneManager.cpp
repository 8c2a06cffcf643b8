/*
 * Keeps the book's settings as fields in memory, mirrors their changes to the key-value store, and
 * switches scenes. The first use reads the stored values; a missing language, sound switch or
 * resume value is handled there, and from then on screens read the fields while setters change
 * field and store together. A language change also reloads the menu words and font sizes, so these
 * fit the language in force. Scene changes out of the story first stop the running story scene and
 * the spanning music, then pass through a short in-between scene that makes the real target.
 */
#include "story/settings/SceneManager.h"

#include <sys/time.h>
#include <atomic>
#include <cstdio>

#include "bridge/PelkAPI.h"
#include "platform/core/Chance.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/scene/Director.h"
#include "platform/scene/Transition.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/TempScene.h"

namespace mokt {
namespace {

UserDefault& store() { return UserDefault::shared(); }

// What the host's push service asks for on its own thread.
std::atomic<int> languageMirror{PelkLanguageNotSet};

// The sound switches are texts: any non-zero number is on; "" means never set.
bool readSwitch(const char* key, bool& on) {
    // The caller's value stays untouched when the key was never set, so the false result is the
    // sign to apply a default. A stored "0" gives off, and "1" or "2" gives on.
    const std::string text = store().getStringForKey(key, "");
    if (text.empty()) {
        return false;
    }
    on = Value(text).asInt() != 0;
    return true;
}

void writeSwitch(const char* key, bool on) {
    store().setStringForKey(key, on ? "1" : "0");
    store().flush();
}

// Any other code, the empty one included, counts as not set. getLanguageCode() still answers "en"
// for that state, so file names built from it stay complete.
int languageOfCode(const std::string& code) {
    return code == "en"   ? PelkLanguageEnglish
           : code == "ar" ? PelkLanguageArabic
                          : PelkLanguageNotSet;
}

}  // namespace

// The constructor runs inside the first call and reads the store through reset(). Nothing that
// reset() calls may come back through sharedManager(), because re-entering the initialization of a
// local static is undefined behaviour.
SceneManager* SceneManager::sharedManager() {
    static SceneManager manager;
    return &manager;
}

SceneManager::SceneManager() { reset(); }

void SceneManager::reset() {
    // The old words are cleared before the language is set, since setDefaultLanguage() fills both
    // lists again through init(); clearing them afterwards would leave the menus without texts.
    menuTexts = Value();
    fontSizes = Value();
    autoPlay = store().getBoolForKey("PelkAutoPlay", false);
    firstMessagePending = true;
    editMode = false;
    setDefaultLanguage();
    setDefaultVoiceSettings();
    setDefaultResumeValues();
}

void SceneManager::setDefaultLanguage() {
    const std::string code = store().getStringForKey("PelkLanguage", "");
    setLanguageCode(code);
    if (code.empty()) {
        init();
    }
}

// Each switch that was never set is turned on through its setter, which also writes "1", so the
// next start finds a stored value.
void SceneManager::setDefaultVoiceSettings() {
    if (!readSwitch("PelkVoice", narrationOn)) {
        setNarrationState(true);
    }
    if (!readSwitch("PelkBackgroundEffect", effectsOn)) {
        setSoundEffectsState(true);
    }
    if (!readSwitch("PelkMusic", musicOn)) {
        setMusicState(true);
    }
}

void SceneManager::setDefaultResumeValues() {
    // Each row ties a key to its field, the value for an absent key and the setter that stores it.
    // With an empty store the position becomes episode 1, group 0, scene 0, and all three are
    // written. A stored "3" for the episode goes straight into currentEpisode without being
    // written back.
    const struct {
        const char* key;
        int& field;
        int absent;
        void (SceneManager::*setter)(int);
    } values[] = {
        {"PelkCurrentEpisode", currentEpisode, 1, &SceneManager::setCurrentEpisode},
        {"PelkCurrentEpisodeScene", currentEpisodeScene, 0, &SceneManager::setCurrentEpisodeScene},
        {"PelkCurrentScene", currentScene, 0, &SceneManager::setCurrentScene},
    };
    for (const auto& value : values) {
        const std::string text = store().getStringForKey(value.key, "");
        if (text.empty()) {
            (this->*value.setter)(value.absent);
        } else {
            value.field = Value(text).asInt<int>();
        }
    }
}

// The code is stored as given, even when it maps to no known language; the field then holds
// PelkLanguageNotSet and init() loads the "en" list.
void SceneManager::setLanguageCode(const std::string& code) {
    language = languageOfCode(code);
    languageMirror.store(language);
    store().setStringForKey("PelkLanguage", code);
    store().flush();
    init();
}

// Accepts only the two real languages; any other value, PelkLanguageNotSet included, changes
// neither field nor store.
void SceneManager::setLanguage(int newLanguage) {
    if (newLanguage != PelkLanguageEnglish && newLanguage != PelkLanguageArabic) {
        return;
    }
    // The field must change first: getLanguageCode() derives the stored code from it, and init()
    // picks its file by it.
    language = newLanguage;
    languageMirror.store(language);
    store().setStringForKey("PelkLanguage", getLanguageCode());
    store().flush();
    init();
}

// Reads just the atomic mirror, so a host thread neither touches the plain field nor triggers the
// construction of the manager.
int SceneManager::languageOnAnyThread() { return languageMirror.load(); }

// Works on the store and the mirror alone, without constructing the manager, so it can run before
// the first sharedManager() call.
void SceneManager::mirrorStoredLanguage() {
    languageMirror.store(languageOfCode(store().getStringForKey("PelkLanguage", "")));
}

std::string SceneManager::getFileNameByLanguage(const std::string& base, bool isPlist) const {
    return base + "_" + getLanguageCode() + (isPlist ? ".plist" : "");
}

// With Arabic set this reads "Menus/MenusWords_ar.plist". Both lists are replaced together, so
// texts and sizes come from the same language.
void SceneManager::init() {
    const Value words = readPropertyList(getFileNameByLanguage("Menus/MenusWords", true));
    menuTexts = words["Text"];
    fontSizes = words["FontSize"];
}

std::string SceneManager::getMenuText(const std::string& key) const {
    return menuTexts[key].asString();
}

int SceneManager::getFontSize(const std::string& key) const { return fontSizes[key].asInt<int>(); }

std::string SceneManager::getTitileFont() const {
    return isRightToLeft() ? "fonts/ae_Mashq-Bold.ttf" : "fonts/LinBiolinum_R.ttf";
}

std::string SceneManager::getDescFont() const {
    return isRightToLeft() ? "fonts/ae_Mashq.ttf" : "fonts/LinBiolinum_R.ttf";
}

std::string SceneManager::getSceneFont() const { return "fonts/KacstPen.ttf"; }

std::string SceneManager::getBubbleFont() const {
    return isRightToLeft() ? "fonts/KacstPen.ttf" : "fonts/DroidSerif.ttf";
}

std::string SceneManager::getPopupBoldFont() const {
    return isRightToLeft() ? "fonts/ae_Mashq-Bold.ttf" : "fonts/LinBiolinum_RB.ttf";
}

std::string SceneManager::getFontCreditScene() const { return "fonts/LinBiolinum_R.ttf"; }

std::string SceneManager::getFontCreditTitile() const { return "fonts/KacstPen.ttf"; }

std::string SceneManager::getSamPath(const std::string& folder, const std::string& name) const {
    return folder + "/" + getLanguageCode() + "/" + name + ".sam";
}

void SceneManager::setNarrationState(bool on) {
    narrationOn = on;
    writeSwitch("PelkVoice", on);
}

void SceneManager::setSoundEffectsState(bool on) {
    effectsOn = on;
    writeSwitch("PelkBackgroundEffect", on);
}

void SceneManager::setMusicState(bool on) {
    musicOn = on;
    writeSwitch("PelkMusic", on);
}

bool SceneManager::getNotifyMeState() const {
    return store().getBoolForKey("PelkNotifiyMe", false);
}

void SceneManager::setNotifiyMeState(bool on) {
    store().setBoolForKey("PelkNotifiyMe", on);
    store().flush();
}

bool SceneManager::getIsTutorialShowed() const {
    return store().getBoolForKey("PelkIsTutorialShowed", false);
}

void SceneManager::setIsTutorialShowed(bool showed) {
    store().setBoolForKey("PelkIsTutorialShowed", showed);
}

bool SceneManager::getIsFirstRun() const { return store().getBoolForKey("PelkIsFirstRun", true); }

void SceneManager::setIsFirstRun(bool firstRun) {
    store().setBoolForKey("PelkIsFirstRun", firstRun);
}

bool SceneManager::getIsFirstMarketRun() const {
    return store().getBoolForKey("PelkIsMarketFirstRun", true);
}

void SceneManager::setIsFirstMarketRun(bool firstRun) {
    store().setBoolForKey("PelkIsMarketFirstRun", firstRun);
}

void SceneManager::setAutoPlay(bool on) {
    autoPlay = on;
    store().setBoolForKey("PelkAutoPlay", on);
}

// Kept as text, so that an empty string can mean "never set" and differ from a stored 0 when
// setDefaultResumeValues() reads it.
void SceneManager::setCurrentEpisode(int episode) {
    currentEpisode = episode;
    store().setStringForKey("PelkCurrentEpisode", std::to_string(episode));
    store().flush();
}

void SceneManager::setCurrentEpisodeScene(int group) {
    currentEpisodeScene = group;
    store().setStringForKey("PelkCurrentEpisodeScene", std::to_string(group));
    store().flush();
}

void SceneManager::setCurrentScene(int scene) {
    currentScene = scene;
    store().setStringForKey("PelkCurrentScene", std::to_string(scene));
    store().flush();
}

// Copies the episode manager's live position under four keys of its own; the three resume fields
// and their keys stay as they are.
void SceneManager::saveCurrentIndcies() {
    const EpisodeManager* position = EpisodeManager::sharedManager();
    store().setIntegerForKey("episodeIndex", position->episodeIndex);
    store().setIntegerForKey("episodeSceneIndex", position->episodeSceneIndex);
    store().setIntegerForKey("sceneIndex", position->sceneIndex);
    store().setIntegerForKey("chapterIndex", position->chapterIndex);
}

void SceneManager::goToScene(Scene* scene, bool fade) {
    if (!scene) {
        return;
    }
    Director& director = Director::shared();
    // The very first scene has nothing to replace or fade from, so it is run directly and the fade
    // flag has no effect.
    if (!director.runningScene()) {
        director.runWithScene(scene);
    } else if (fade) {
        director.replaceScene(TransitionFade::create(float(transitionTime), scene));
    } else {
        director.replaceScene(scene);
    }
}

void SceneManager::leaveStory() {
    // The scene stops advancing at once, and the music that spans scenes ends with the story.
    if (PelkScene* scene = EpisodeManager::sharedManager()->currentScene()) {
        scene->onSceneEnded();
    }
    AudioManager::sharedManager()->stopTransitionalMusic();
}

// The target is a passing scene that carries both arguments and makes the menu about a second
// after it is shown.
void SceneManager::goToMainMenu(int marketEpisode, bool skipIntro) {
    leaveStory();
    goToScene(TempSceneMainMenu::create(marketEpisode, skipIntro), true);
}

void SceneManager::goToPrepareScene() {
    leaveStory();
    goToScene(TempSceneFinishEpisode::create(), true);
}

// With notifications on and the app rated, the way always leads to the finish-episode scene.
// Otherwise chance decides between that scene and the end-of-episode prompt: a draw of 137 gives
// 37, which is odd, and goes to the finish scene, while 248 gives 48 and goes to the prompt.
void SceneManager::goToFinishEpisodeScene() {
    if (getNotifyMeState() && PelkAPI::sharedAPI()->getIsRated()) {
        goToPrepareScene();
        return;
    }
    if (Chance::shared().nextUnseeded() % 100 % 2 == 1) {
        goToPrepareScene();
    } else {
        // Needed here because this branch bypasses goToPrepareScene(), which leaves the story
        // itself.
        leaveStory();
        goToScene(TempScenePopup::create(), true);
    }
}

float SceneManager::getCurrentTime() const {
    timeval now;
    gettimeofday(&now, nullptr);
    return float(now.tv_usec);
}

}  // namespace mokt
