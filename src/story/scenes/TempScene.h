#pragma once
// The empty scene between two heavy ones: on arrival it lets the caches drop what the scene
// that left used, shows the host's spinner, and a second later asks for the next scene. The
// variants lead to the main menu, the finish-episode scene and the end-of-episode prompt.

#include "platform/scene/Scene.h"

namespace mokt {

class TempScene : public Creatable<TempScene, Scene> {
public:
    void afterSceneShown() override;
    void leaveScene() override;
    // The story scene of the current position.
    virtual void goToNextScene();

private:
    void onLoadingEnded();
};

class TempSceneMainMenu : public Creatable<TempSceneMainMenu, TempScene> {
public:
    using Creatable::setUpScene;
    bool setUpScene(int marketEpisode, bool skipIntro);
    void goToNextScene() override;

    int marketEpisode = 0;
    bool skipIntro = false;
};

class TempSceneFinishEpisode : public Creatable<TempSceneFinishEpisode, TempScene> {
public:
    void goToNextScene() override;
};

class TempScenePopup : public Creatable<TempScenePopup, TempScene> {
public:
    void goToNextScene() override;
};

}  // namespace mokt
