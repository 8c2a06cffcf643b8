/*
 * Builds the one directory at the first call, with its entries empty until they are filled in.
 */
#include "story/scenes/SceneDirectory.h"

namespace mokt {

SceneDirectory& SceneDirectory::shared() {
    static SceneDirectory directory;
    return directory;
}

}  // namespace mokt
