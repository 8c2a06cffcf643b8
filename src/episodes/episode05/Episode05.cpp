#include "episodes/episode05/Episode05.h"

#include "episodes/episode05/E05S01C01.h"
#include "episodes/episode05/E05S02C01.h"
#include "episodes/episode05/E05S03C01.h"
#include "episodes/episode05/E05S04C01.h"
#include "episodes/episode05/E05S05C01.h"
#include "episodes/episode05/E05S06C01.h"
#include "episodes/episode05/E05S07C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E05Scene01", &makeScene<E05S01C01>},
    {"E05Scene02", &makeScene<E05S02C01>},
    {"E05Scene03", &makeScene<E05S03C01>},
    {"E05Scene04", &makeScene<E05S04C01>},
    {"E05Scene05", &makeScene<E05S05C01>},
    {"E05Scene06", &makeScene<E05S06C01>},
    {"E05Scene07", &makeScene<E05S07C01>},
};
// clang-format on

}  // namespace

PelkScene* Episode05::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
