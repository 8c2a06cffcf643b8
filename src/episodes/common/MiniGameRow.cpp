/*
 * Asks the directory's hook for a game scene; an unfilled hook ends in the same log as a null
 * result.
 */
#include "episodes/common/MiniGameRow.h"

#include "platform/core/Log.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {

PelkScene* miniGameScene(const std::string& key) {
    const auto& hook = SceneDirectory::shared().miniGame;
    PelkScene* scene = hook ? hook(key) : nullptr;
    if (!scene) {
        log("miniGameScene: no game for %s", key.c_str());
    }
    return scene;
}

}  // namespace mokt
