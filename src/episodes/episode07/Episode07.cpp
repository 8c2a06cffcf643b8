/*
 * Finds the scene class for a key of episode 7: each table row pairs a key with the function that
 * makes its scene, and getEpisodeScene hands the table to sceneFromTable.
 */
#include "episodes/episode07/Episode07.h"

#include "episodes/common/MiniGameRow.h"
#include "episodes/episode07/E07S01C01.h"
#include "episodes/episode07/E07S02C01.h"
#include "episodes/episode07/E07S03C01.h"
#include "episodes/episode07/E07S04C01.h"
#include "episodes/episode07/E07S05C01.h"
#include "episodes/episode07/E07S06C01.h"
#include "episodes/episode07/E07S07C01.h"
#include "episodes/episode07/E07S08C01.h"
#include "episodes/episode07/E07S09C01.h"
#include "episodes/episode07/E07S10C01.h"
#include "episodes/episode07/E07S11C01.h"
#include "episodes/episode07/E07S12C01.h"
#include "episodes/episode07/E07S13C01.h"
#include "episodes/episode07/E07S14C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E07Scene01", &makeScene<E07S01C01>},
    {"E07Scene02", &makeScene<E07S02C01>},
    {"E07Scene03", &makeScene<E07S03C01>},
    {"E07Scene04", &makeScene<E07S04C01>},
    {"E07Scene05", &makeScene<E07S05C01>},
    {"E07Scene06", &makeScene<E07S06C01>},
    {"CatchMuslimGame", &makeMiniGame<"CatchMuslimGame">},
    {"E07Scene07", &makeScene<E07S07C01>},
    {"E07Scene08", &makeScene<E07S08C01>},
    {"E07Scene09", &makeScene<E07S09C01>},
    {"E07Scene10", &makeScene<E07S10C01>},
    {"E07Scene11", &makeScene<E07S11C01>},
    {"E07Scene12", &makeScene<E07S12C01>},
    {"E07Scene13", &makeScene<E07S13C01>},
    {"E07Scene14", &makeScene<E07S14C01>},
};
// clang-format on

}  // namespace

// Rows are told apart by their keys, not by their place. The mini-game stands seventh, so
// E07Scene07 is the eighth row and the numbers no longer match from there on. A new scene needs
// its own row with the exact key, as well as the include of its header.
PelkScene* Episode07::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
