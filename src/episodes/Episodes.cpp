/*
 * Gives the scene directory a function that creates an episode from its zero-based index.
 */
#include "episodes/Episodes.h"

#include "episodes/episode01/Episode01.h"
#include "episodes/episode02/Episode02.h"
#include "episodes/episode03/Episode03.h"
#include "episodes/episode04/Episode04.h"
#include "episodes/episode05/Episode05.h"
#include "episodes/episode06/Episode06.h"
#include "episodes/episode07/Episode07.h"
#include "platform/core/Log.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {

void installEpisodes(SceneDirectory& directory) {
    // The lambda captures nothing, so it stays valid after installEpisodes returns.
    directory.episode = [](int index) -> PelkEpisode* {
        switch (index) {
        case 0:
            return Episode01::create();
        case 1:
            return Episode02::create();
        case 2:
            return Episode03::create();
        case 3:
            return Episode04::create();
        case 4:
            return Episode05::create();
        case 5:
            return Episode06::create();
        case 6:
            return Episode07::create();
        default:
            // Indices count from 0 and episode numbers from 1, so index 7 is logged as episode 8.
            // The caller gets null and must check for it.
            log("error: there is no episode %d", index + 1);
            return nullptr;
        }
    };
}

}  // namespace mokt
