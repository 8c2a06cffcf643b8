/*
 * Creates the maze and the intro, gives the maze to the base scene as its main layer and passes
 * the start call on to it.
 */
#include "minigames/maze/PacmanScene.h"

namespace mokt {
namespace {

constexpr int kIntroZ = 11;

}  // namespace

bool PacmanScene::setUpScene() {
    PacManLevelLayer* maze = PacManLevelLayer::create();
    PacmanIntroLayer* intro = PacmanIntroLayer::create();
    if (!maze || !intro) {
        return false;
    }
    mainLayer = maze;
    intro_ = intro;
    addChild(intro_, kIntroZ);
    return PelkScene::setUpScene();
}

void PacmanScene::enterScene() {
    PelkScene::enterScene();
    // Comes after the base class's enterScene, so these settings have the last word.
    enableNextBtn(false);
    enablePrevBtn(false);
    if (textSlider) {
        textSlider->setVisible(false);
    }
}

void PacmanScene::startGame() {
    if (PacManLevelLayer* layer = maze()) {
        layer->startGame();
    }
}

PacManLevelLayer* PacmanScene::maze() const {
    // Null when the main layer is unset or of another type; startGame then does nothing.
    return dynamic_cast<PacManLevelLayer*>(mainLayer.get());
}

}  // namespace mokt
