/*
 * Passes the shared scene directory to one installer per group of screens. The launch does this
 * before it makes the first scene, so the directory is filled by the time a scene runs.
 */
#include "app/Screens.h"

#include "episodes/Episodes.h"
#include "menus/dialogs/InstallDialogs.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "menus/finish/FinishEpisodeScene.h"
#include "menus/finish/PopupScene.h"
#include "menus/gate/ParentalGateLayer.h"
#include "menus/mainmenu/InstallMainMenu.h"
#include "menus/tutorial/TutorialLayer.h"
#include "minigames/MiniGames.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {

void installScreens() {
    // Held by reference, since the installers must fill the shared directory itself and not a
    // copy.
    SceneDirectory& directory = SceneDirectory::shared();
    installEpisodes(directory);
    installMainMenu(directory);
    installForceUpdate(directory);
    installDownloadEpisodesLayer(directory);
    installParentalGate(directory);
    installEndOfEpisodePrompt(directory);
    installFinishEpisode(directory);
    installTutorial(directory);
    installMiniGames(directory);
}

}  // namespace mokt
