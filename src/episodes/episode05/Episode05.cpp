/*
 * Links the fourteen scene keys of the episode, "E05Scene01" to "E05Scene14", to the functions
 * that make their scenes, and leaves the choice among them to sceneFromTable, which
 * getEpisodeScene calls with the table.
 */
#include "episodes/episode05/Episode05.h"

#include "episodes/episode05/E05S01C01.h"
#include "episodes/episode05/E05S02C01.h"
#include "episodes/episode05/E05S03C01.h"
#include "episodes/episode05/E05S04C01.h"
#include "episodes/episode05/E05S05C01.h"
#include "episodes/episode05/E05S06C01.h"
#include "episodes/episode05/E05S07C01.h"
#include "episodes/episode05/E05S08C01.h"
#include "episodes/episode05/E05S09C01.h"
#include "episodes/episode05/E05S10C01.h"
#include "episodes/episode05/E05S11C01.h"
#include "episodes/episode05/E05S12C01.h"
#include "episodes/episode05/E05S13C01.h"
#include "episodes/episode05/E05S14C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive; one row a line.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E05Scene01", &makeScene<E05S01C01>},
    {"E05Scene02", &makeScene<E05S02C01>},
    {"E05Scene03", &makeScene<E05S03C01>},
    {"E05Scene04", &makeScene<E05S04C01>},
    {"E05Scene05", &makeScene<E05S05C01>},
    {"E05Scene06", &makeScene<E05S06C01>},
    {"E05Scene07", &makeScene<E05S07C01>},
    {"E05Scene08", &makeScene<E05S08C01>},
    {"E05Scene09", &makeScene<E05S09C01>},
    {"E05Scene10", &makeScene<E05S10C01>},
    {"E05Scene11", &makeScene<E05S11C01>},
    {"E05Scene12", &makeScene<E05S12C01>},
    {"E05Scene13", &makeScene<E05S13C01>},
    {"E05Scene14", &makeScene<E05S14C01>},
};
// clang-format on

}  // namespace

// Group and index go through unchanged. A new scene needs both its header above, since makeScene
// is given the class itself, and a row in kScenes; with no row its key has nothing here to lead to
// its class.
PelkScene* Episode05::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
