#pragma once
// The base of the seven episode classes: loads the episode's texts when it is made, keeps the
// episode's scene table, and makes the scene class of a position.

#include <string>

#include "platform/core/Object.h"
#include "platform/files/Value.h"

namespace mokt {

class PelkScene;

class PelkEpisode : public Object {
public:
    // Loads the texts of the episode that the episode manager holds.
    PelkEpisode();

    // "Scenes": groups of scene keys.
    Value scenes;

    virtual void initScene() {}
    // Makes the scene of the key at (group, index), switches to it with the fade and returns
    // it; null (and a log line) when the key is unknown or the scene cannot be made.
    virtual PelkScene* getEpisodeScene(int group, int index) = 0;

    bool setUpNode() { return true; }

    // The key at (group, index) of "Scenes"; empty when there is none.
    std::string keyAt(int group, int index) const;

protected:
    // Reads "Scenes" of "Episodes/Episode%.2d/episode%.2d.plist"; an empty table when missing.
    void readScenes(int episodeNumber);
};

// A scene key and the function that makes its scene: an episode's factory is a table of these.
struct SceneFactoryRow {
    const char* key;
    PelkScene* (*create)();
};

template <class S>
PelkScene* makeScene() {
    return S::create();
}

// Finds the key in the table (exact, case-sensitive, in table order), makes its scene and
// switches to it; logs and yields null when the key is unknown or the scene cannot be made.
PelkScene* makeSceneFromTable(const std::string& key, const SceneFactoryRow* rows, size_t count);

// A scene's record of one chapter: the target and its three chapter functions. Nothing in the
// chapter flow calls them; they document a scene's chapters.
class PelkChapterFunction : public Creatable<PelkChapterFunction, Object> {
public:
    using Function = void (Object::*)();
    bool setUpNode(Object* target, Function init, Function start, Function end);

    void onIniteChapter();
    void startNextChapter();
    void endCurrentChapter();

    WeakRef<Object> target;
    Function startFunction = nullptr;
    Function endFunction = nullptr;
    Function initFunction = nullptr;
};

}  // namespace mokt
