#include "episodes/episode07/Episode07.h"

#include "episodes/common/MiniGameRow.h"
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
constexpr SceneFactoryRow kScenes[] = {
    {"CatchMuslimGame", &makeMiniGame<"CatchMuslimGame">},
    {"E07Scene08", &makeScene<E07S08C01>},
    {"E07Scene09", &makeScene<E07S09C01>},
    {"E07Scene10", &makeScene<E07S10C01>},
    {"E07Scene11", &makeScene<E07S11C01>},
    {"E07Scene12", &makeScene<E07S12C01>},
    {"E07Scene13", &makeScene<E07S13C01>},
    {"E07Scene14", &makeScene<E07S14C01>},
};

}  // namespace

PelkScene* Episode07::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
