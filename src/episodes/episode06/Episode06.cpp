#include "episodes/episode06/Episode06.h"

#include "episodes/episode06/E06S01C01.h"
#include "episodes/episode06/E06S02C01.h"
#include "episodes/episode06/E06S03C01.h"
#include "episodes/episode06/E06S04C01.h"
#include "episodes/episode06/E06S05C01.h"
#include "episodes/episode06/E06S06C01.h"
#include "episodes/episode06/E06S07C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
constexpr SceneFactoryRow kScenes[] = {
    {"E06Scene01", &makeScene<E06S01C01>}, {"E06Scene02", &makeScene<E06S02C01>},
    {"E06Scene03", &makeScene<E06S03C01>}, {"E06Scene04", &makeScene<E06S04C01>},
    {"E06Scene05", &makeScene<E06S05C01>}, {"E06Scene06", &makeScene<E06S06C01>},
    {"E06Scene07", &makeScene<E06S07C01>},
};

}  // namespace

PelkScene* Episode06::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
