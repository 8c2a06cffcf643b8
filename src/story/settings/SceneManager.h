#pragma once
// The settings and the language of the book, the menu words and font sizes of that language,
// the font files, the resume point in the key-value store, and the one door through which every
// scene change passes.

#include <string>
#include <vector>

#include "bridge/MessageData.h"

#include "platform/core/Geometry.h"
#include "platform/files/Value.h"
#include "platform/widgets/SwitchControl.h"

namespace mokt {

class Node;
class Scene;

// The interface language, stored as its code under "PelkLanguage".
enum PelkLanguage { PelkLanguageEnglish = 0, PelkLanguageArabic = 1, PelkLanguageNotSet = 2 };

class SceneManager {
public:
    static SceneManager* sharedManager();

    // Fields, read by the screens.
    Value menuTexts;
    Value fontSizes;
    int language = PelkLanguageNotSet;
    int assetSetIndex = 2;
    bool autoPlay = false;
    bool firstMessagePending = true;
    bool narrationOn = true;
    bool effectsOn = true;
    bool musicOn = true;
    int currentEpisode = 1;
    int currentEpisodeScene = 0;
    int currentScene = 0;
    // Development aid: nothing in the book turns it on.
    bool editMode = false;
    // Seconds of every fade between scenes.
    static constexpr int transitionTime = 1;

    // Language.
    void setLanguageCode(const std::string& code);
    void setLanguage(int language);
    int getLanguage() const { return language; }
    // The language for the host's threads (the field belongs to the game thread): the stored one
    // from the moment the writable path is known, then as the setters set it.
    static int languageOnAnyThread();
    // Reads the stored language into what the host's threads see; called where the writable
    // path is set, before any host thread can ask.
    static void mirrorStoredLanguage();
    std::string getLanguageCode() const { return language == PelkLanguageArabic ? "ar" : "en"; }
    bool isRightToLeft() const { return language == PelkLanguageArabic; }
    std::string getFileNameByLanguage(const std::string& base, bool isPlist) const;
    // Reloads the menu words of the language.
    void init();
    std::string getMenuText(const std::string& key) const;
    // The point size of a nominal size key ("Bubble", "12"...); 0 when the list lacks it.
    int getFontSize(const std::string& key) const;

    // Font files.
    std::string getTitileFont() const;
    std::string getDescFont() const;
    std::string getSceneFont() const;
    std::string getBubbleFont() const;
    std::string getPopupBoldFont() const;
    std::string getFontCreditScene() const;
    std::string getFontCreditTitile() const;

    // folder + "/" + language code + "/" + name + ".sam"
    std::string getSamPath(const std::string& folder, const std::string& name) const;

    // Sound switches and flags.
    bool getNarrationState() const { return narrationOn; }
    bool getSoundEffectsState() const { return effectsOn; }
    bool getMusicState() const { return musicOn; }
    void setNarrationState(bool on);
    void setSoundEffectsState(bool on);
    void setMusicState(bool on);
    bool getNotifyMeState() const;
    void setNotifiyMeState(bool on);
    bool getIsTutorialShowed() const;
    void setIsTutorialShowed(bool showed);
    bool getIsFirstRun() const;
    void setIsFirstRun(bool firstRun);
    bool getIsFirstMarketRun() const;
    void setIsFirstMarketRun(bool firstRun);
    void setAutoPlay(bool on);

    // Resume values.
    void setCurrentEpisode(int episode);
    void setCurrentEpisodeScene(int group);
    void setCurrentScene(int scene);
    void saveCurrentIndcies();

    // Scene switching.
    void goToScene(Scene* scene, bool fade);
    void goToMainMenu(int marketEpisode, bool skipIntro);
    void goToPrepareScene();
    void goToFinishEpisodeScene();
    // The story ends for now: its scene stops advancing, its spanning music stops.
    void leaveStory();

    // The on/off switch of the settings dialog and the drawer, on its background picture: both
    // at position, added at z 15 to parent (or to target when there is no parent). The thumb
    // carries a tick (tag 1) and a cross (tag 2); switchOnChangeState shows the one that fits.
    SwitchControl* createSwitchControl(Point position, Node* target, SwitchCallback callback,
                                       Node* parent = nullptr);
    // Moves the switch and its background together.
    void switchSetPosition(SwitchControl* control, Point position);
    void switchOnChangeState(SwitchControl* control);
    // The node fades to transparent over duration and every descendant over 0.3 s, each eased
    // in and out: how an overlay leaves with everything on it.
    void fadeOutAllChild(Node* node, float duration);

    // The fraction of the current second, in microseconds.
    float getCurrentTime() const;

    // Message caches: writable path + name + ".zenta".
    static std::string messageCachePath(const std::string& name);
    void saveArray(const std::vector<Ref<MessageData>>& messages, const std::string& name);
    std::vector<Ref<MessageData>> loadArray(const std::string& name);
    void setPackageMessageData(MessageData* message);
    Ref<MessageData> getPackageMessageData();
    void resetMessageCache();

    // Reads every setting again from the store, as at the first use (tests, fresh starts).
    void reset();

private:
    SceneManager();
    void setDefaultLanguage();
    void setDefaultVoiceSettings();
    void setDefaultResumeValues();
};

}  // namespace mokt
