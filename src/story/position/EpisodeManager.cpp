/*
 * Keeps the reader's place as four indices and makes a move by changing them and calling
 * goToScene, which writes the place to the settings and puts a TempScene on stage. getEpisodeScene
 * then supplies the story scene, and the chapter methods act on the scene it remembered.
 * goToEpisode has to come first, since no position is in the book without an episode object.
 * Ending a chapter and going to a scene both raise chapterSerial, which marks older waits as
 * stale.
 */
#include "story/position/EpisodeManager.h"

#include "bridge/ParseManager.h"
#include "bridge/PelkAPI.h"
#include "platform/core/Log.h"
#include "story/audio/AudioManager.h"
#include "story/scenes/PelkEpisode.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/scenes/TempScene.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"

namespace mokt {
namespace {

constexpr int kEpisodeCount = 7;

}  // namespace

EpisodeManager* EpisodeManager::sharedManager() {
    static EpisodeManager manager;
    return &manager;
}

// chapterSerial keeps its value, so a number noted before the reset does not come to match a later
// chapter.
void EpisodeManager::reset() {
    episodeIndex = sceneIndex = chapterIndex = episodeSceneIndex = 0;
    currentEpisode_ = nullptr;
    currentScene_ = nullptr;
    chapterListener_ = nullptr;
}

int EpisodeManager::groupCount() const {
    return currentEpisode_ ? int(currentEpisode_->scenes.size()) : 0;
}

// The group must be below groupCount(). A negative group or a missing episode gives 0, but the
// upper bound is the caller's to check; isPositionInBook does so first and relies on && to stop
// before this call.
int EpisodeManager::sceneCountOfGroup(int group) const {
    return currentEpisode_ && group >= 0 ? int(currentEpisode_->scenes[size_t(group)].size()) : 0;
}

bool EpisodeManager::isPositionInBook() const {
    return episodeSceneIndex >= 0 && episodeSceneIndex < groupCount() && sceneIndex >= 0 &&
           sceneIndex < sceneCountOfGroup(episodeSceneIndex);
}

void EpisodeManager::goToEpisode(int episode, int group, int scene, int chapter) {
    // A stored position that no longer names a scene of the book starts that episode over, or
    // the first episode.
    if (episode < 0 || episode >= kEpisodeCount) {
        log("error: episode %d is not in the book; episode 1 starts", episode + 1);
        episode = 0;
        group = scene = chapter = -1;
    }
    // Music that spans scenes belongs to its episode.
    if (episode != episodeIndex) {
        AudioManager::sharedManager()->stopTransitionalMusic();
    }
    episodeIndex = episode;
    // The indices go to zero first because goToScene reads -1 as "keep": a rejected position then
    // means the start of the episode.
    sceneIndex = episodeSceneIndex = chapterIndex = 0;
    currentEpisode_ = nullptr;
    currentScene_ = nullptr;
    auto& makeEpisode = SceneDirectory::shared().episode;
    currentEpisode_ = makeEpisode ? makeEpisode(episode) : nullptr;
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(episode + 1);
    ParseManager::sharedManager()->saveLastReadDate();

    if (group >= 0 && scene >= 0) {
        // isPositionInBook looks at the members, so the wanted group and scene are put there for
        // the test and taken back afterwards. goToScene sets them again if they pass.
        const int keepGroup = episodeSceneIndex, keepScene = sceneIndex;
        episodeSceneIndex = group;
        sceneIndex = scene;
        const bool inBook =
            isPositionInBook() && chapter < TextManager::sharedManager()->getCurrentChaptersCount();
        episodeSceneIndex = keepGroup;
        sceneIndex = keepScene;
        if (!inBook) {
            log("error: position %d/%d/%d is not in episode %d; it starts over", group, scene,
                chapter, episode + 1);
            group = scene = chapter = -1;
        }
    }
    goToScene(episode, group, scene, chapter);
}

// An argument of -1 leaves that index as it is, so a caller that has already moved the members
// passes -1 four times. resetScene changes only the chapter, to 0.
void EpisodeManager::goToScene(int episode, int group, int scene, int chapter) {
    if (episode != -1) {
        episodeIndex = episode;
    }
    if (group != -1) {
        episodeSceneIndex = group;
    }
    if (scene != -1) {
        sceneIndex = scene;
    }
    if (chapter != -1) {
        chapterIndex = chapter;
    }
    SceneManager* settings = SceneManager::sharedManager();
    settings->setCurrentEpisode(episodeIndex);
    settings->setCurrentEpisodeScene(episodeSceneIndex);
    settings->setCurrentScene(sceneIndex);
    if (PelkScene* leaving = currentScene_.get()) {
        leaving->onSceneEnded();
    }
    // The old scene hears of its end, then the number rises: a quiz set up under 7 now finds 8 and
    // no longer counts as current.
    ++chapterSerial;
    settings->goToScene(TempScene::create(), true);
    TextManager::sharedManager()->subTextIndex = 0;
}

PelkScene* EpisodeManager::getEpisodeScene() {
    PelkScene* scene = nullptr;
    if (currentEpisode_ && isPositionInBook()) {
        scene = currentEpisode_->getEpisodeScene(episodeSceneIndex, sceneIndex);
    }
    // Stored even when null, so a failed request does not leave the former scene as the current
    // one. The reference is weak; the caller has to keep the returned scene alive.
    currentScene_ = scene;
    return scene;
}

void EpisodeManager::initeCurrentChapter() {
    PelkScene* scene = currentScene_.get();
    if (scene && chapterIndex >= 0 && TextManager::sharedManager()->getCurrentChaptersCount() > 0) {
        scene->initChapter();
    }
}

void EpisodeManager::startCurrentChapter() {
    PelkScene* scene = currentScene_.get();
    if (scene && TextManager::sharedManager()->getCurrentChaptersCount() > 0) {
        scene->startChapter();
    }
}

void EpisodeManager::endCurrentChapter() {
    if (SceneManagerSceneDelegate* listener = chapterListener_.get()) {
        listener->onChapterEnd();
    }
    // Every chapter starts with the first sub-text of its text.
    TextManager::sharedManager()->subTextIndex = 0;
    ++chapterSerial;
    if (PelkScene* scene = currentScene_.get()) {
        scene->endChapter();
    }
}

void EpisodeManager::goToNextChapter() {
    endCurrentChapter();
    ++chapterIndex;
    PelkScene* scene = currentScene_.get();
    // With 3 chapters, index 1 becomes 2 and the same scene goes on; index 2 becomes 3 and the
    // story moves to the next scene.
    if (chapterIndex < TextManager::sharedManager()->getCurrentChaptersCount()) {
        if (scene) {
            scene->initChapter();
            scene->startChapter();
        }
        return;
    }
    if (scene) {
        scene->enableNavigationBtns(false);
    }
    goToNextScene();
    chapterIndex = 0;
}

void EpisodeManager::goToPrevChapter() {
    endCurrentChapter();
    --chapterIndex;
    if (chapterIndex >= 0) {
        initeCurrentChapter();
        startCurrentChapter();
        return;
    }
    goToPrevScene();
    // goToPrevScene leaves the chapter at 0, so the last chapter is chosen after it: a count of 4
    // gives 3, and a count of 0 gives 0.
    chapterIndex = std::max(TextManager::sharedManager()->getCurrentChaptersCount() - 1, 0);
}

void EpisodeManager::goToNextScene() {
    chapterIndex = 0;
    ++sceneIndex;
    if (sceneIndex >= sceneCountOfGroup(episodeSceneIndex)) {
        sceneIndex = 0;
        ++episodeSceneIndex;
    }
    // Past the last group the position names no scene, so goToScene is skipped and the settings
    // are not given these indices here.
    if (episodeSceneIndex >= groupCount()) {
        if (PelkScene* leaving = currentScene_.get()) {
            leaving->onSceneEnded();
        }
        SceneManager::sharedManager()->goToFinishEpisodeScene();
        return;
    }
    goToScene(-1, -1, -1, -1);
}

void EpisodeManager::goToPrevScene() {
    --sceneIndex;
    chapterIndex = 0;
    if (sceneIndex < 0) {
        sceneIndex = 0;
        --episodeSceneIndex;
    }
    goToScene(-1, -1, -1, -1);
}

void EpisodeManager::resetScene() { goToScene(-1, -1, -1, 0); }

}  // namespace mokt
