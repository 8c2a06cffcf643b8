/*
 * Makes the game layer the scene's mainLayer before the base set-up runs, then, after the base
 * enterScene, turns off both chapter buttons and hides the text slider if there is one.
 */
#include "minigames/dates/FallingDatesIntroScene.h"

namespace mokt {

bool FallingDatesIntroScene::setUpScene() {
    FallingDatesIntroLayer* layer = FallingDatesIntroLayer::create();
    if (!layer) {
        return false;
    }
    mainLayer = layer;
    return PelkScene::setUpScene();
}

void FallingDatesIntroScene::enterScene() {
    PelkScene::enterScene();
    enableNextBtn(false);
    enablePrevBtn(false);
    if (textSlider) {
        textSlider->setVisible(false);
    }
}

FallingDatesIntroLayer* FallingDatesIntroScene::game() const {
    return dynamic_cast<FallingDatesIntroLayer*>(mainLayer.get());
}

}  // namespace mokt
