#pragma once
// The game scenes as the episode classes' factories make them: each function makes the scene of
// one scene key ("Pacman" in episode 1, "FallingDatesIntro" in episode 3), or null when it cannot
// be made. installMiniGames fills the directory's mini-game hook with them.

#include <string>

namespace mokt {

class PelkScene;
struct SceneDirectory;

PelkScene* createPacmanScene();
PelkScene* createFallingDatesIntroScene();
// "CatchMuslimGame" in episode 7.
PelkScene* createCatchMuslimGameScene();

// The game of a scene key, or null for a key that names no game.
PelkScene* createMiniGameScene(const std::string& key);

// Fills SceneDirectory::miniGame with createMiniGameScene.
void installMiniGames(SceneDirectory& directory);

}  // namespace mokt
