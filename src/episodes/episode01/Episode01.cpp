#include "episodes/episode01/Episode01.h"

#include "episodes/episode01/E01S01C01.h"
#include "episodes/episode01/IntroScene.h"

namespace mokt {
namespace {

// Compared in this order, whole and case-sensitive.
constexpr SceneFactoryRow kScenes[] = {
    {"Intro", &makeScene<IntroScene>},
    {"E01Scene01", &makeScene<E01S01C01>},
};

}  // namespace

PelkScene* Episode01::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, kScenes);
}

}  // namespace mokt
