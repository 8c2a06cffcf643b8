#pragma once
// What the seven episode classes share: the scene table read from the episode's list, the read
// tag sent to the push service, and the factory that turns a key of the table into its scene.

#include <span>

#include "bridge/ParseManager.h"
#include "story/scenes/PelkEpisode.h"

namespace mokt {

// An episode of the given one-based number, whose factory is the table of rows.
template <int Number>
class NumberedEpisode : public PelkEpisode {
public:
    NumberedEpisode() {
        readScenes(Number);
        ParseManager::sharedManager()->parseAddReadTag(Number - 1, true);
    }

protected:
    PelkScene* sceneFromTable(int group, int index, std::span<const SceneFactoryRow> rows) {
        return makeSceneFromTable(keyAt(group, index), rows.data(), rows.size());
    }
};

}  // namespace mokt
