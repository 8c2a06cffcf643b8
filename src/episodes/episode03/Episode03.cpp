#include "episodes/episode03/Episode03.h"

#include "episodes/common/MiniGameRow.h"
#include "episodes/episode03/E03S01C01.h"
#include "episodes/episode03/E03S02C01.h"
#include "episodes/episode03/E03S03C01.h"
#include "episodes/episode03/E03S04C01.h"
#include "episodes/episode03/E03S05C01.h"
// From the crowd before the sanctuary to the closing camp.
#include "episodes/episode03/E03S06C01.h"
#include "episodes/episode03/E03S07C01.h"
#include "episodes/episode03/E03S08C01.h"
#include "episodes/episode03/E03S09C01.h"
#include "episodes/episode03/E03S10C01.h"
#include "episodes/episode03/E03S11C01.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive. The table grows as the episode's scenes are
// written; until then their keys are unknown, and the story goes back to the main menu.
// clang-format off
constexpr SceneFactoryRow kScenes[] = {
    {"E03Scene01", &makeScene<E03S01C01>},
    {"E03Scene02", &makeScene<E03S02C01>},
    {"E03Scene03", &makeScene<E03S03C01>},
    {"FallingDatesIntro", &makeMiniGame<"FallingDatesIntro">},
    {"E03Scene04", &makeScene<E03S04C01>},
    {"E03Scene05", &makeScene<E03S05C01>},
    // From the crowd before the sanctuary to the closing camp.
    {"E03Scene06", &makeScene<E03S06C01>},
    {"E03Scene07", &makeScene<E03S07C01>},
    {"E03Scene08", &makeScene<E03S08C01>},
    {"E03Scene09", &makeScene<E03S09C01>},
    {"E03Scene10", &makeScene<E03S10C01>},
    {"E03Scene11", &makeScene<E03S11C01>},
};
// clang-format on

}  // namespace

PelkScene* Episode03::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
