/*
 * Stores a factory in the directory that builds the main menu scene from a market episode and
 * skip-intro flag.
 */
#include "menus/mainmenu/InstallMainMenu.h"

#include "menus/mainmenu/MainMenuScene.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {

void installMainMenu(SceneDirectory& directory) {
    directory.mainMenu = [](int marketEpisode, bool skipIntro) -> Scene* {
        return MainMenuScene::create(marketEpisode, skipIntro);
    };
}

}  // namespace mokt
