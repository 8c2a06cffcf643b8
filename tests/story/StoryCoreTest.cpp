// The story's core services on a small book of their own: settings and their first-run values,
// the episode texts and the chapter lookups, the position and its navigation, and the sound
// channels.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "story/audio/AudioManager.h"
#include "story/audio/OrvantaAudioManager.h"
#include "story/layers/PelkLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkEpisode.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"
#include "support/SmallBook.h"
#include "support/Stage.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

namespace fs = std::filesystem;

// One chapter's text entry. The insert leaves keys that are already there as they are, so extra
// can add keys but not replace the chapter or the text.
Value entry(int chapter, const char* text, ValueMap extra = {}) {
    ValueMap map{{"chapterIndex", chapter}, {"text", text}};
    map.insert(extra.begin(), extra.end());
    return map;
}

// A book of three groups: [A, B], [C], [D]. B's first chapter has no text of its own.
Value textList() {
    // The nesting is group, scene, entry. The subText in A's first entry is where the edit mode
    // test finds its saved bubble, and B has two entries for chapter 1 on purpose.
    ValueArray groupA{
        ValueArray{entry(0, "a0", {{"subText", ValueArray{ValueMap{{"text", "a0"}}}}}),
                   entry(1, "a1", {{"isHidden", true}})},
        ValueArray{entry(0, ""), entry(1, "b1"), entry(1, "b1 again")}};
    ValueArray groupC{ValueArray{entry(0, "c0"), entry(1, "c1"), entry(2, "c2")}};
    // A group whose only scene has an empty text: there is no earlier scene to fall back on.
    ValueArray groupD{ValueArray{entry(0, "")}};
    // Only the first group has an arrow; the other two get empty lists.
    ValueMap arrow{{"position", ValueMap{{"x", 100}, {"y", 200}}}};
    return ValueMap{{"Text", ValueArray{groupA, groupC, groupD}},
                    {"TouchArrow", ValueArray{ValueArray{arrow}, ValueArray{}, ValueArray{}}}};
}

class QuietLayer : public Creatable<QuietLayer, PelkLayer> {};
// A real scene with nothing of its own to show. The main layer has to be in place before the base
// sets the scene up.
class QuietScene : public Creatable<QuietScene, PelkScene> {
public:
    bool setUpScene() {
        mainLayer = QuietLayer::create();
        return PelkScene::setUpScene();
    }
};

// The episode that SmallBook's factory returns for any number. It reads its scene list as soon as
// it is created, so a test that changes the list must write it before going to the episode.
class SmallEpisode : public Creatable<SmallEpisode, PelkEpisode> {
public:
    SmallEpisode() { readScenes(1); }
    // Ignores the indices: every position gets a new quiet scene, which is put on stage at once.
    // Where the reader is can be told only from EpisodeManager.
    PelkScene* getEpisodeScene(int, int) override {
        PelkScene* scene = QuietScene::create();
        SceneManager::sharedManager()->goToScene(scene, true);
        return scene;
    }
};

class StoryCore : public SmallBook {
protected:
    StoryCore()
        : SmallBook("core", ValueArray{ValueArray{"A", "B"}, ValueArray{"C"}, ValueArray{"D"}},
                    textList(), [](int) -> PelkEpisode* { return SmallEpisode::create(); }) {}
    // Sets the position without navigating. No scene opens, which is enough for the text lookups.
    void at(int group, int scene, int chapter) {
        EpisodeManager* position = EpisodeManager::sharedManager();
        position->episodeSceneIndex = group;
        position->sceneIndex = scene;
        position->chapterIndex = chapter;
    }
    // Runs the loading scene and the fade until the scene of the position is on stage.
    void settle() { advance(3.5f); }

    // Stands for the host: it records the calls made to it, and the tests read them back as lines
    // and volumes.
    AudioHost host;
};

TEST_F(StoryCore, FirstStartWritesTheSwitchesOnAndLeavesTheLanguageUnset) {
    // The default "x" tells a missing key from a stored one. Each of these keys must have been
    // written, the language as an empty string.
    UserDefault& store = UserDefault::shared();
    EXPECT_EQ(store.getStringForKey("PelkVoice", "x"), "1");
    EXPECT_EQ(store.getStringForKey("PelkBackgroundEffect", "x"), "1");
    EXPECT_EQ(store.getStringForKey("PelkMusic", "x"), "1");
    EXPECT_EQ(store.getStringForKey("PelkLanguage", "x"), "");
    EXPECT_EQ(store.getStringForKey("PelkCurrentEpisode", "x"), "1");
    EXPECT_EQ(SceneManager::sharedManager()->getLanguage(), PelkLanguageNotSet);

    // A language the book does not know counts as not set, and its code falls back to "en", but
    // the stored value is not overwritten.
    store.setStringForKey("PelkLanguage", "fr");
    store.setStringForKey("PelkMusic", "0");
    // Values written straight to the store take effect only when the manager reads them again.
    SceneManager::sharedManager()->reset();
    EXPECT_EQ(SceneManager::sharedManager()->getLanguage(), PelkLanguageNotSet);
    EXPECT_EQ(SceneManager::sharedManager()->getLanguageCode(), "en");
    EXPECT_EQ(store.getStringForKey("PelkLanguage", ""), "fr") << "kept as stored";
    EXPECT_FALSE(SceneManager::sharedManager()->getMusicState());

    SceneManager::sharedManager()->setLanguage(PelkLanguageArabic);
    // The language's folder goes between the scene's folder and the file name, and the extension
    // is added.
    EXPECT_EQ(SceneManager::sharedManager()->getSamPath("Episode06/Scene15", "E06S15C01_man"),
              "Episode06/Scene15/ar/E06S15C01_man.sam");
}

TEST_F(StoryCore, TextsCountEntriesAndLookUpByChapterIndex) {
    TextManager* texts = TextManager::sharedManager();
    texts->loadEpisode();
    // a0, a1, b1, b1 again, c0, c1 and c2. The empty texts of B and D are left out of the list.
    EXPECT_EQ(texts->getTextCount(), 7) << "entries with a text, hidden ones included";
    at(0, 1, 0);
    EXPECT_EQ(texts->getCurrentChaptersCount(), 3) << "the repeated chapter counts too";
    // The index is into the list of seven: a0 is 0, a1 is 1, b1 is 2.
    EXPECT_EQ(texts->getTextIndexFromSceneIndex(), 2) << "no text of its own: B's first text";
    at(0, 1, 1);
    Ref<TextObject> text = texts->getCurrentText(texts->getTextIndexFromSceneIndex());
    EXPECT_EQ(text->text, "b1") << "the first of two entries for one chapter";
    // Group D has one scene and no text, so there is nothing to point at, and a lookup with -1
    // gives null.
    at(2, 0, 0);
    EXPECT_EQ(texts->getTextIndexFromSceneIndex(), -1) << "the first scene of a group";
    EXPECT_EQ(texts->getCurrentText(-1), nullptr);
    at(0, 0, 0);
    EXPECT_EQ(texts->getArrowPosition(0), (Point{100, 200}));
    texts->loadEpisode();
    // Loading must replace the list; adding to it would give 14.
    EXPECT_EQ(texts->getTextCount(), 7) << "a second load gives the same list";
}

TEST_F(StoryCore, EditModeWritesTheEditedBubbleAndArrowsToTheWritablePath) {
    TextManager* texts = TextManager::sharedManager();
    texts->loadEpisode();
    // saveBubble takes no position of its own, so the current one decides which entry is edited:
    // scene A, chapter 0.
    at(0, 0, 0);
    ValueMap bubble{{"position", ValueMap{{"x", 12}, {"y", 34}}}, {"arrowDirection", 2}};
    texts->saveBubble(ValueMap{
        {"bubble", bubble},
        {"touchAnimations", ValueArray{ValueMap{{"position", ValueMap{{"x", 7.8}, {"y", 9.2}}}}}}});
    const Value saved = readPropertyList((root_ / "data/episode01_en.plist").string());
    // The bubble is stored in the chapter's first subText, not in the entry itself.
    EXPECT_EQ(saved["Text"][0][0][0]["subText"][0]["bubble"]["position"]["y"].asInt(), 34);
    // Coordinates are cut to whole numbers and stored as strings: 7.8 becomes "7".
    EXPECT_EQ(saved["TouchArrow"][0][0]["position"]["x"].asString(), "7");
    // b1 was not edited. The whole list is written, and each entry gains keys for its place that
    // the source did not have.
    EXPECT_EQ(saved["Text"][0][1][1]["sceneIndex"].asString(), "1") << "with the index keys";
}

TEST_F(StoryCore, NavigationWalksChaptersScenesAndGroups) {
    EpisodeManager* position = EpisodeManager::sharedManager();
    // Episode 0, group 1, scene 0, chapter 2: the last chapter of C.
    position->goToEpisode(0, 1, 0, 2);
    settle();
    ASSERT_TRUE(position->currentScene());
    // From chapter 2 to 1 within the same scene, so no settle is needed before the check.
    position->goToPrevChapter();
    EXPECT_EQ(position->chapterIndex, 1) << "in place";
    position->goToPrevChapter();
    position->goToPrevChapter();  // before chapter 0 of group 1: the previous group
    settle();
    // The previous group opens at A, its first scene, not at B, its last.
    EXPECT_EQ(position->episodeSceneIndex, 0);
    EXPECT_EQ(position->sceneIndex, 0) << "its first scene";
    EXPECT_EQ(position->chapterIndex, 1) << "at its last chapter";

    position->goToEpisode(0, 2, 0, 0);
    settle();
    position->goToNextChapter();  // past the last chapter of the last group
    // Checked without settling: the position itself moves past groups 0 to 2.
    EXPECT_EQ(position->episodeSceneIndex, 3) << "one past the last group";
}

TEST_F(StoryCore, PreviousWithinAGroupOpensTheSceneBeforeAtItsLastChapter) {
    EpisodeManager* position = EpisodeManager::sharedManager();
    // Scene B at its first chapter, so one step back leaves the scene but stays in the group.
    position->goToEpisode(0, 0, 1, 0);
    settle();
    position->goToPrevChapter();
    settle();
    EXPECT_EQ(position->episodeSceneIndex, 0);
    EXPECT_EQ(position->sceneIndex, 0);
    // A's last chapter is the hidden one: hidden entries count in navigation as well.
    EXPECT_EQ(position->chapterIndex, 1) << "scene A's last chapter";
    ASSERT_TRUE(position->currentScene());

    position->resetScene();
    settle();
    EXPECT_EQ(position->sceneIndex, 0);
    EXPECT_EQ(position->chapterIndex, 0) << "the same scene from its first chapter";
}

TEST_F(StoryCore, TheLoadingSceneShowsTheSpinnerAsksOnceAndNeverStrandsTheChild) {
    // Asks the host for its lines on each call, so one helper serves before and after the calls
    // are cleared.
    const auto count = [&](const std::string& line) {
        const auto lines = host.lines();
        return std::count(lines.begin(), lines.end(), line);
    };
    EpisodeManager* position = EpisodeManager::sharedManager();
    position->goToEpisode(0, 0, 0, 0);
    settle();
    ASSERT_TRUE(position->currentScene());
    EXPECT_EQ(count("showLoader true"), 1);
    EXPECT_EQ(count("showLoader false"), 1) << "gone with the loading scene";

    // A position that names no scene of the book leads to the main menu, not to a spinner that
    // stays for ever.
    Ref<Scene> menu = Scene::create();
    std::vector<std::pair<int, bool>> asked;
    // Notes the arguments of each request and hands out the scene prepared above, so the test can
    // check both that the menu was asked for once and what for.
    SceneDirectory::shared().mainMenu = [&](int marketEpisode, bool skipIntro) -> Scene* {
        asked.emplace_back(marketEpisode, skipIntro);
        return menu.get();
    };
    // The counts below are to cover only the second journey.
    host.calls.clear();
    // Group 5 of a book whose groups are 0 to 2.
    position->goToScene(-1, 5, 0, 0);
    // Longer than settle, as two loading scenes follow each other here: one for the missing scene
    // and one for the menu.
    advance(6);
    EXPECT_EQ(Director::shared().runningScene(), menu.get());
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(count("showLoader true"), 2) << "both loading scenes showed it";
    // Hiding a spinner that is already hidden does no harm, so more than two calls are allowed.
    EXPECT_GE(count("showLoader false"), 2) << "and neither left it up";
}

TEST_F(StoryCore, EnteringAnEpisodeTellsAnalyticsAndTheLastReadDate) {
    // No stored position, only the episode. Nothing is settled, so both calls must be made while
    // the episode is being entered.
    EpisodeManager::sharedManager()->goToEpisode(0, -1, -1, -1);
    const auto lines = host.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "sendScreen Episode01"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "saveLastReadDate"), lines.end());
}

TEST_F(StoryCore, AStoredPositionOutsideTheBookStartsTheEpisodeOver) {
    EpisodeManager* position = EpisodeManager::sharedManager();
    // There is no group 7, so the scene and chapter that came with it are dropped too.
    position->goToEpisode(0, 7, 3, 1);
    EXPECT_EQ(position->episodeSceneIndex, 0);
    EXPECT_EQ(position->sceneIndex, 0);
    EXPECT_EQ(position->chapterIndex, 0);
    position->goToEpisode(12, 1, 0, 0);
    EXPECT_EQ(position->episodeIndex, 0) << "episode 1";
    // Group 1 exists and its scene C has chapters 0 to 2, so here only the chapter is out of
    // range.
    position->goToEpisode(0, 1, 0, 5);
    EXPECT_EQ(position->chapterIndex, 0) << "a chapter past the scene's last";
}

TEST_F(StoryCore, SoundChannelsHonourTheSwitches) {
    SceneManager* settings = SceneManager::sharedManager();
    AudioManager* audio = AudioManager::sharedManager();
    settings->setMusicState(false);
    // With the switch off the tune still starts and gets an id, at volume 0. That is why unmuting
    // can later make it heard without starting it anew.
    const int music = audio->playMusic("tune", true);
    EXPECT_EQ(host.volume(music), 0);
    settings->setMusicState(true);
    audio->unmuteMusic();
    EXPECT_EQ(host.volume(music), 1);

    const int span = audio->playTransitionalMusic("span", false);
    EXPECT_EQ(audio->playTransitionalMusic("span", false), span);
    // Only one such tune plays at a time: while it runs, asking for another gives the id of the
    // first.
    EXPECT_EQ(audio->playTransitionalMusic("other", false), span);
    audio->stopAudio();
    EXPECT_EQ(audio->transitionalId(), span) << "the span outlives a scene's sounds";

    settings->setSoundEffectsState(false);
    // Effects differ from music and narration: with the switch off they are not started at all, so
    // there is no id to keep.
    EXPECT_EQ(audio->playEffect("click"), -1);
    EXPECT_TRUE(audio->effectIds().empty());

    settings->setNarrationState(false);
    int ends = 0;
    // The narration must run even when silent, because its end calls back and the listener would
    // otherwise wait for ever.
    const int voice = audio->playNarration(
        "line", Callback<const std::string&>::function([&](const std::string&) { ++ends; }));
    EXPECT_EQ(host.volume(voice), 0) << "silent, but it plays";
    // The test plays the host here and says that the sound is over.
    OrvantaAudioManager::sharedEngine()->soundEnded(voice);
    EXPECT_EQ(ends, 1);
    OrvantaAudioManager::sharedEngine()->soundEnded(voice);
    EXPECT_EQ(ends, 1) << "an end is told once";
}

TEST_F(StoryCore, AStoppedSoundCallsNobodyLater) {
    AudioManager* audio = AudioManager::sharedManager();
    int ends = 0;
    const int voice = audio->playNarration(
        "line", Callback<const std::string&>::function([&](const std::string&) { ++ends; }));
    audio->stopNarration();
    // The host may still report an end for a sound that was stopped. The callback must be gone by
    // then, or it could reach an object that no longer exists.
    OrvantaAudioManager::sharedEngine()->soundEnded(voice);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(OrvantaAudioManager::sharedEngine()->pendingCallbacks(), 0u);
}

TEST_F(StoryCore, DownloadedSoundsAreTriedFirstFromTheSecondEpisodeOn) {
    const fs::path copy = root_ / "data/Audio/line.mp3";
    fs::create_directories(copy.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the lookup.
    std::ofstream(copy) << "x";
    AudioManager* audio = AudioManager::sharedManager();
    // The copy exists already and is passed over: the index is still 0, the first episode.
    EXPECT_EQ(audio->pathForSound("line"), "Audio/line.mp3") << "episode 1 is packaged";
    EpisodeManager::sharedManager()->episodeIndex = 1;
    EXPECT_EQ(audio->pathForSound("line"), copy.string());
}

TEST_F(StoryCore, AGroupsSoundsStartWithItsScenesAndStopWhenTheyLeave) {
    const Value music{ValueMap{{"audioFileName", "tune"}, {"isMusic", true}}};
    // The flag comes as a boolean above and as the string "1" here, and both must count as music.
    const Value second{ValueMap{{"audioFileName", "drums"}, {"isMusic", "1"}}};
    // Written before the episode is entered, since the list is read when the episode is created.
    // It repeats Scenes because the whole file is replaced.
    writePropertyList(
        package("Episodes/Episode01/episode01.plist"),
        ValueMap{{"Scenes", ValueArray{ValueArray{"A", "B"}, ValueArray{"C"}, ValueArray{"D"}}},
                 {"Audio", ValueArray{ValueArray{music, ValueMap{{"audioFileName", ""}}, second,
                                                 ValueMap{{"audioFileName", "wind"}}}}}});
    EpisodeManager* position = EpisodeManager::sharedManager();
    position->goToEpisode(0, 0, 0, 0);
    settle();
    AudioManager* audio = AudioManager::sharedManager();
    EXPECT_EQ(audio->musicIds().size(), 2u) << "both tunes, past the entry without a name";
    // "wind" has no isMusic key, which is taken as not music.
    EXPECT_EQ(audio->bgEffectIds().size(), 1u) << "a sound that is not music is a background";
    const auto lines = host.lines();
    for (const char* played : {"playAudio Audio/tune.mp3 true", "playAudio Audio/drums.mp3 true",
                               "playAudio Audio/wind.mp3 true"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), played), lines.end()) << played;
    }

    // Group 1 has no sounds: the scene that leaves takes its own with it.
    position->goToScene(-1, 1, 0, 0);
    settle();
    EXPECT_TRUE(audio->musicIds().empty());
    EXPECT_TRUE(audio->bgEffectIds().empty());
}

TEST_F(StoryCore, HomeStopsTheMusicThatSpansScenes) {
    EpisodeManager* position = EpisodeManager::sharedManager();
    position->goToEpisode(0, 0, 0, 0);
    settle();
    // Started after the scene has settled, so it can be stopped only by the way home.
    AudioManager::sharedManager()->playTransitionalMusic("span", true);
    SceneManager::sharedManager()->goToMainMenu(0, true);
    // Leaving for the menu goes further than stopAudio, which lets this music play on.
    EXPECT_EQ(AudioManager::sharedManager()->transitionalId(), -1);
    // Nothing is settled, so the scene must be ended by the call itself, not later when the menu
    // replaces it.
    EXPECT_TRUE(position->currentScene()->hasEnded());
}

}  // namespace
}  // namespace mokt::test
