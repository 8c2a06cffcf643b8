/*
 * Turns a scene key of episode 2 into a newly made scene object. The table pairs each key string
 * with a makeScene instance for one scene class, and getEpisodeScene hands that table to
 * sceneFromTable with the group and index it was given. The table holds only function addresses,
 * so a scene is built when its row's factory is called.
 */
#include "episodes/episode02/Episode02.h"

#include "episodes/episode02/E02S01C01.h"
#include "episodes/episode02/E02S02C01.h"
#include "episodes/episode02/E02S03C01.h"
#include "episodes/episode02/E02S04C01.h"
#include "episodes/episode02/E02S05C01.h"
#include "episodes/episode02/E02S06C01.h"
#include "episodes/episode02/E02S07C01.h"
#include "episodes/episode02/E02S08C01.h"
#include "episodes/episode02/E02S09C01.h"
#include "episodes/episode02/PapersScene01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E02Scene01", &makeScene<E02S01C01>},
    {"E02Scene02", &makeScene<E02S02C01>},
    {"E02Scene03", &makeScene<E02S03C01>},
    {"E02Scene04", &makeScene<E02S04C01>},
    {"E02Scene05", &makeScene<E02S05C01>},
    {"E02Scene06", &makeScene<E02S06C01>},
    {"PaperScene01", &makeScene<PapersScene01>},
    {"E02Scene07", &makeScene<E02S07C01>},
    {"E02Scene08", &makeScene<E02S08C01>},
    {"E02Scene09", &makeScene<E02S09C01>},
};
// clang-format on

}  // namespace

PelkScene* Episode02::getEpisodeScene(int group, int index) {
    // A scene class that has no row in kScenes cannot be reached through this method, even if its
    // header is included above.
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
