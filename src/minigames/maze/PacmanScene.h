#pragma once
// The maze chase of episode 1 (scene key "Pacman"): a story scene whose main layer is the maze
// and whose intro layer lies above it. The chapter buttons and the side drawer stay hidden, so
// the game's own buttons are the only ways out.

#include "minigames/maze/PacManLevelLayer.h"
#include "minigames/maze/PacmanIntroLayer.h"
#include "story/scenes/PelkScene.h"

namespace mokt {

class PacmanScene : public Creatable<PacmanScene, PelkScene> {
public:
    bool setUpScene();
    void enterScene() override;
    void startGame();

    PacManLevelLayer* maze() const;
    PacmanIntroLayer* intro() const { return intro_; }

private:
    Ref<PacmanIntroLayer> intro_;
};

}  // namespace mokt
