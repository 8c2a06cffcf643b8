#include "minigames/MiniGames.h"

#include "minigames/dates/FallingDatesIntroScene.h"
#include "minigames/maze/PacmanScene.h"

namespace mokt {

PelkScene* createPacmanScene() { return PacmanScene::create(); }

PelkScene* createFallingDatesIntroScene() { return FallingDatesIntroScene::create(); }

}  // namespace mokt
