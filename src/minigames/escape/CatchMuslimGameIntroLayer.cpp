/*
 * Builds a dim layer with two buttons and a looping picture, and turns a touch on play into the
 * start of the game. The touch hides the picture at once, while the button sinks and the veil
 * fades; the end of the sinking calls startGame, which hands over to the parent scene.
 */
#include "minigames/escape/CatchMuslimGameIntroLayer.h"

#include "minigames/GameFrame.h"
#include "minigames/escape/CatchMuslimGameScene.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"

namespace mokt {
namespace {

constexpr uint8_t kVeilOpacity = 50;
constexpr int kIntroId = 8;
constexpr int kIntroZ = 28;
constexpr Point kButtonDrop{0, -100};

}  // namespace

bool CatchMuslimGameIntroLayer::setUpLayer() {
    if (!PelkDefaultLayer::setUpLayer(Color4B{0, 0, 0, kVeilOpacity})) {
        return false;
    }
    Director& director = Director::shared();
    const Size win = director.winSize();
    const float c = director.contentScaleFactor();
    playMenu_ = playMenu(gameButton("CatchMuslim_playN", "CatchMuslim_playS",
                                    MenuCallback(this, &CatchMuslimGameIntroLayer::onPlayTouched)));
    exitMenu_ = exitMenu(gameButton("CatchMuslim_exitN", "CatchMuslim_exitS",
                                    MenuCallback(this, &CatchMuslimGameIntroLayer::onExitTouched)));
    intro_ = AnimationNode::create("Games/CatchMuslim/CatchMusilmGame_intro.sam", kIntroId, this,
                                   "CatchMuslimGame_02_sh02.plist");
    if (!playMenu_ || !exitMenu_ || !intro_) {
        return false;
    }
    addChild(playMenu_, kGamePlayButtonZ);
    addChild(exitMenu_, kGameExitButtonZ);
    // Position and scale are both divided by the content scale factor: at factor 2 a 960-point
    // width gives x 240 and scale 0.5.
    intro_->setScale(1 / c);
    intro_->setPosition(win.width / (2 * c), win.height / (2 * c));
    intro_->play("Idle1", Loop::Yes);
    addChild(intro_, kIntroZ);
    return true;
}

void CatchMuslimGameIntroLayer::onPlayTouched(MenuItem* item) {
    // Disabled first, because a second tap while the button sinks would queue another start.
    item->setEnabled(false);
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    hideButton();
    intro_->pause();
    intro_->setVisible(false);
}

void CatchMuslimGameIntroLayer::hideButton() {
    // The start hangs on the button's move, not on the veil's fade; both last buttonTime_.
    playMenu_->runAction(sequence(easeInOut(moveBy(buttonTime_, kButtonDrop), kGameEaseRate),
                                  call(this, &CatchMuslimGameIntroLayer::startGame)));
    runAction(easeInOut(fadeTo(buttonTime_, 0), kGameEaseRate));
}

void CatchMuslimGameIntroLayer::startGame() {
    // Works only while the layer is a direct child of the game scene; under another parent the
    // call does nothing.
    if (auto* scene = dynamic_cast<CatchMuslimGameScene*>(parent())) {
        scene->startGame();
    }
}

void CatchMuslimGameIntroLayer::onExitTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    onNext();
}

}  // namespace mokt
