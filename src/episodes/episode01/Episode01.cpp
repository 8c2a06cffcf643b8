#include "episodes/episode01/Episode01.h"

#include "episodes/common/MiniGameRow.h"
#include "episodes/episode01/E01S01C01.h"
#include "episodes/episode01/E01S02C01.h"
#include "episodes/episode01/E01S03C01.h"
#include "episodes/episode01/E01S04C01.h"
#include "episodes/episode01/E01S05C01.h"
#include "episodes/episode01/E01S06C01.h"
#include "episodes/episode01/E01S07C01.h"
#include "episodes/episode01/E01S07_02_C01.h"
#include "episodes/episode01/E01S08C01.h"
#include "episodes/episode01/IntroScene.h"
// The pasture to the end of the episode.
#include "episodes/episode01/E01S09C01.h"
#include "episodes/episode01/E01S10C01.h"
#include "episodes/episode01/E01S11C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"Intro", &makeScene<IntroScene>},
    {"E01Scene01", &makeScene<E01S01C01>},
    {"E01Scene02", &makeScene<E01S02C01>},
    {"E01Scene03", &makeScene<E01S03C01>},
    {"E01Scene04", &makeScene<E01S04C01>},
    {"E01Scene05", &makeScene<E01S05C01>},
    {"E01Scene06", &makeScene<E01S06C01>},
    {"E01Scene07", &makeScene<E01S07C01>},
    {"E01Scene07_02", &makeScene<E01S07_02_C01>},
    {"E01Scene08", &makeScene<E01S08C01>},
    // The maze game, between "E01Scene08" and "E01Scene09" in the episode's list.
    {"Pacman", &makeMiniGame<"Pacman">},
    {"E01Scene09", &makeScene<E01S09C01>},
    {"E01Scene10", &makeScene<E01S10C01>},
    {"E01Scene11", &makeScene<E01S11C01>},
};
// clang-format on

}  // namespace

PelkScene* Episode01::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
