#pragma once
// Fills the story's hook for the main menu (start-up, the ways home, after installing).

namespace mokt {

struct SceneDirectory;

void installMainMenu(SceneDirectory& directory);

}  // namespace mokt
