#pragma once
// Where the child is in the story (episode, scene group, scene of the group, chapter) and how
// that position moves: entering an episode, going to a scene through the loading scene, the
// next and previous chapter and scene, and the step to the end of the episode.
//
// It owns the current episode object. The current scene and the chapter listener are watched,
// not owned: a scene that has gone, or a layer that has gone, is simply no longer there.

#include <cstdint>

#include "platform/core/Object.h"

namespace mokt {

class PelkEpisode;
class PelkScene;

// Told at the end of every chapter; the story layer of the scene on stage.
class SceneManagerSceneDelegate {
public:
    virtual ~SceneManagerSceneDelegate() = default;
    virtual void onChapterEnd() {}
};

class EpisodeManager {
public:
    static EpisodeManager* sharedManager();

    int episodeIndex = 0;
    int sceneIndex = 0;
    int chapterIndex = 0;
    int episodeSceneIndex = 0;
    // Grows whenever a chapter ends or the story leaves a scene: a bubble or a wait that
    // started under another number belongs to a chapter that is over.
    uint64_t chapterSerial = 0;

    PelkEpisode* currentEpisode() const { return currentEpisode_; }
    PelkScene* currentScene() const { return currentScene_.get(); }
    SceneManagerSceneDelegate* chapterListener() const { return chapterListener_.get(); }
    void setChapterListener(SceneManagerSceneDelegate* listener) { chapterListener_ = listener; }

    void goToEpisode(int episode, int group, int scene, int chapter);
    void goToScene(int episode, int group, int scene, int chapter);
    // The scene at the position, made by the current episode; null when none can be made.
    PelkScene* getEpisodeScene();

    void initeCurrentChapter();
    void startCurrentChapter();
    void endCurrentChapter();
    void goToNextChapter();
    void goToPrevChapter();
    void goToNextScene();
    void goToPrevScene();
    void resetScene();

    // The number of groups of the current episode and of scenes of the current group.
    int groupCount() const;
    int sceneCountOfGroup(int group) const;
    // Whether the position names a scene of the current episode.
    bool isPositionInBook() const;

    // A fresh start: no episode, every index 0.
    void reset();

private:
    Ref<PelkEpisode> currentEpisode_;
    WeakRef<PelkScene> currentScene_;
    WeakRef<SceneManagerSceneDelegate> chapterListener_;
};

}  // namespace mokt
