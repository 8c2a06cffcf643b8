/*
 * Starts a looping background effect once and remembers its id.
 */
#include "episodes/common/SceneLoop.h"

#include "story/audio/AudioManager.h"

namespace mokt {

void SceneLoop::start() {
    if (id_ < 0) {
        id_ = AudioManager::sharedManager()->playBgEffect(name_, true);
    }
}

}  // namespace mokt
