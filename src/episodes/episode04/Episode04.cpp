#include "episodes/episode04/Episode04.h"

#include "episodes/episode04/E04S01C01.h"
#include "episodes/episode04/E04S02C01.h"
#include "episodes/episode04/E04S03C01.h"
#include "episodes/episode04/E04S04C01.h"
#include "episodes/episode04/E04S06C01.h"
#include "episodes/episode04/E04S07C01.h"
#include "episodes/episode04/E04S08C01.h"
#include "episodes/episode04/E04S09C01.h"
#include "episodes/episode04/E04S10C01.h"
#include "episodes/episode04/E04S11C01.h"
#include "episodes/episode04/E04S12C01.h"
#include "episodes/episode04/E04S13C01.h"
#include "episodes/episode04/PapersScene02.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive. The paper tear stands in the fifth place:
// the episode has no fifth numbered scene.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E04Scene01", &makeScene<E04S01C01>},
    {"E04Scene02", &makeScene<E04S02C01>},
    {"E04Scene03", &makeScene<E04S03C01>},
    {"E04Scene04", &makeScene<E04S04C01>},
    {"E04Papers", &makeScene<PapersScene02>},
    {"E04Scene06", &makeScene<E04S06C01>},
    {"E04Scene07", &makeScene<E04S07C01>},
    {"E04Scene08", &makeScene<E04S08C01>},
    {"E04Scene09", &makeScene<E04S09C01>},
    {"E04Scene10", &makeScene<E04S10C01>},
    {"E04Scene11", &makeScene<E04S11C01>},
    {"E04Scene12", &makeScene<E04S12C01>},
    {"E04Scene13", &makeScene<E04S13C01>},
};
// clang-format on

}  // namespace

PelkScene* Episode04::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
