#include "episodes/Episodes.h"

#include "episodes/episode01/Episode01.h"
#include "episodes/episode07/Episode07.h"
#include "platform/core/Log.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {

void installEpisodes(SceneDirectory& directory) {
    directory.episode = [](int index) -> PelkEpisode* {
        switch (index) {
        case 0:
            return Episode01::create();
        case 6:
            return Episode07::create();
        default:
            log("error: episode %d is not in this build of the book", index + 1);
            return nullptr;
        }
    };
}

}  // namespace mokt
