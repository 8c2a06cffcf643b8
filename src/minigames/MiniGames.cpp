#include "minigames/MiniGames.h"

#include "minigames/maze/PacmanScene.h"

namespace mokt {

PelkScene* createPacmanScene() { return PacmanScene::create(); }

}  // namespace mokt
