#include "episodes/episode03/Episode03.h"

namespace mokt {

// The factory table grows as the episode's scenes are written; until then every key of the
// episode's list is unknown, and the story goes back to the main menu.
PelkScene* Episode03::getEpisodeScene(int group, int index) {
    return sceneFromTable(group, index, {});
}

}  // namespace mokt
