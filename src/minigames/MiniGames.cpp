#include "minigames/MiniGames.h"

#include "minigames/dates/FallingDatesIntroScene.h"
#include "minigames/escape/CatchMuslimGameScene.h"
#include "minigames/maze/PacmanScene.h"

namespace mokt {

PelkScene* createPacmanScene() { return PacmanScene::create(); }

PelkScene* createFallingDatesIntroScene() { return FallingDatesIntroScene::create(); }

}  // namespace mokt

namespace mokt {

PelkScene* createCatchMuslimGameScene() { return CatchMuslimGameScene::create(); }

}  // namespace mokt
