/*
 * Creates the map layer and the intro layer, gives the first to the story scene as mainLayer and
 * lays the second above it. When the intro reports that play was pressed, startGame passes the
 * call on to the map layer.
 */
#include "minigames/escape/CatchMuslimGameScene.h"

namespace mokt {

bool CatchMuslimGameScene::setUpScene() {
    catchMuslimGameLayer* game = catchMuslimGameLayer::create();
    CatchMuslimGameIntroLayer* intro = CatchMuslimGameIntroLayer::create();
    if (!game || !intro) {
        return false;
    }
    mainLayer = game;
    intro_ = intro;
    addChild(intro_, 11);
    return PelkScene::setUpScene();
}

void CatchMuslimGameScene::enterScene() {
    PelkScene::enterScene();
    enableNextBtn(false);
    enablePrevBtn(false);
    if (textSlider) {
        textSlider->setVisible(false);
    }
}

void CatchMuslimGameScene::startGame() {
    if (catchMuslimGameLayer* layer = game()) {
        layer->startGame();
    }
}

catchMuslimGameLayer* CatchMuslimGameScene::game() const {
    return dynamic_cast<catchMuslimGameLayer*>(mainLayer.get());
}

}  // namespace mokt
