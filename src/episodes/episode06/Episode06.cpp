/*
 * Turns the keys of episode 6 into scenes. One constant table pairs each key, E06Scene01 to
 * E06Scene16, with the makeScene instance for its scene class, and getEpisodeScene hands that
 * table to the shared lookup. The headers are needed because makeScene is instantiated here for
 * each class, so a new scene takes both an include and a row.
 */
#include "episodes/episode06/Episode06.h"

#include "episodes/episode06/E06S01C01.h"
#include "episodes/episode06/E06S02C01.h"
#include "episodes/episode06/E06S03C01.h"
#include "episodes/episode06/E06S04C01.h"
#include "episodes/episode06/E06S05C01.h"
#include "episodes/episode06/E06S06C01.h"
#include "episodes/episode06/E06S07C01.h"
#include "episodes/episode06/E06S08C01.h"
#include "episodes/episode06/E06S09C01.h"
#include "episodes/episode06/E06S10C01.h"
#include "episodes/episode06/E06S11C01.h"
#include "episodes/episode06/E06S12C01.h"
#include "episodes/episode06/E06S13C01.h"
#include "episodes/episode06/E06S14C01.h"
#include "episodes/episode06/E06S15C01.h"
#include "episodes/episode06/E06S16C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E06Scene01", &makeScene<E06S01C01>},
    {"E06Scene02", &makeScene<E06S02C01>},
    {"E06Scene03", &makeScene<E06S03C01>},
    {"E06Scene04", &makeScene<E06S04C01>},
    {"E06Scene05", &makeScene<E06S05C01>},
    {"E06Scene06", &makeScene<E06S06C01>},
    {"E06Scene07", &makeScene<E06S07C01>},
    {"E06Scene08", &makeScene<E06S08C01>},
    {"E06Scene09", &makeScene<E06S09C01>},
    {"E06Scene10", &makeScene<E06S10C01>},
    {"E06Scene11", &makeScene<E06S11C01>},
    {"E06Scene12", &makeScene<E06S12C01>},
    {"E06Scene13", &makeScene<E06S13C01>},
    {"E06Scene14", &makeScene<E06S14C01>},
    {"E06Scene15", &makeScene<E06S15C01>},
    {"E06Scene16", &makeScene<E06S16C01>},
};
// clang-format on

}  // namespace

// Group and index go on as they came: nothing is checked here, so a pair without a row is left to
// sceneFromTable.
PelkScene* Episode06::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
