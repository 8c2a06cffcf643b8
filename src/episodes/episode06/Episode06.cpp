#include "episodes/episode06/Episode06.h"

#include "episodes/episode06/E06S01C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
constexpr SceneFactoryRow kScenes[] = {
    {"E06Scene01", &makeScene<E06S01C01>},
};

}  // namespace

PelkScene* Episode06::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
