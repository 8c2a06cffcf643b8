/*
 * Turns a position in an episode into a scene on screen. readScenes loads the episode's table of
 * scene keys, keyAt looks one up by group and index, and makeSceneFromTable matches it against an
 * episode's factory rows and hands the new scene to the scene manager. PelkChapterFunction stands
 * apart from that path.
 */
#include "story/scenes/PelkEpisode.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/files/PropertyList.h"
#include "story/scenes/PelkScene.h"
#include "story/settings/SceneManager.h"
#include "story/texts/TextManager.h"

namespace mokt {

PelkEpisode::PelkEpisode() { TextManager::sharedManager()->loadEpisode(); }

void PelkEpisode::readScenes(int episodeNumber) {
    char file[64];
    // Both numbers are padded to two digits: 3 gives "Episodes/Episode03/episode03.plist".
    std::snprintf(file, sizeof file, "Episodes/Episode%.2d/episode%.2d.plist", episodeNumber,
                  episodeNumber);
    scenes = readPropertyList(file)["Scenes"];
}

std::string PelkEpisode::keyAt(int group, int index) const {
    // A negative index must stop here, as the casts below would turn -1 into a huge unsigned one.
    if (group < 0 || index < 0) {
        return "";
    }
    return scenes[size_t(group)][size_t(index)].asString();
}

PelkScene* makeSceneFromTable(const std::string& key, const SceneFactoryRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (key == rows[i].key) {
            PelkScene* scene = rows[i].create();
            if (!scene) {
                log("error: scene %s could not be made", key.c_str());
                return nullptr;
            }
            // One line a scene made, so that a host's trace shows where the story goes.
            log("scene %s", key.c_str());
            SceneManager::sharedManager()->goToScene(scene, true);
            return scene;
        }
    }
    log("error: no scene is known by the key \"%s\"", key.c_str());
    return nullptr;
}

bool PelkChapterFunction::setUpNode(Object* target_, Function init, Function start, Function end) {
    target = target_;
    initFunction = init;
    startFunction = start;
    endFunction = end;
    return true;
}

void PelkChapterFunction::onIniteChapter() {
    // The target is held weakly, so a record that outlives its scene does nothing; an unset
    // function is passed over as well.
    if (Object* object = target.get(); object && initFunction) {
        (object->*initFunction)();
    }
}

void PelkChapterFunction::startNextChapter() {
    if (Object* object = target.get(); object && startFunction) {
        (object->*startFunction)();
    }
}

void PelkChapterFunction::endCurrentChapter() {
    if (Object* object = target.get(); object && endFunction) {
        (object->*endFunction)();
    }
}

}  // namespace mokt
