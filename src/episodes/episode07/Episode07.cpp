#include "episodes/episode07/Episode07.h"

#include "bridge/ParseManager.h"
#include "episodes/episode07/E07S12C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
constexpr SceneFactoryRow kScenes[] = {
    {"E07Scene12", &makeScene<E07S12C01>},
};

}  // namespace

Episode07::Episode07() {
    readScenes(7);
    ParseManager::sharedManager()->parseAddReadTag(6, true);
}

PelkScene* Episode07::getEpisodeScene(int group, int index) {
    return makeSceneFromTable(keyAt(group, index), kScenes, std::size(kScenes));
}

}  // namespace mokt
