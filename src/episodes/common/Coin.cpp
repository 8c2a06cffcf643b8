/*
 * Reseeds the shared Chance at each toss, so later draws by its other users follow that seed.
 */
#include "episodes/common/Coin.h"

#include "platform/core/Chance.h"
#include "story/settings/SceneManager.h"

namespace mokt {

bool tossCoin() {
    Chance& chance = Chance::shared();
    chance.seed48(long(SceneManager::sharedManager()->getCurrentTime()));
    return chance.next48() % 2 == 1;
}

}  // namespace mokt
