/*
 * Runs the intro as a chain of callbacks. The figures are set up paused, and afterSceneShown wakes
 * them and opens the bubble. The bubble's callback starts the talk, a timer ends it, and each
 * finished animation section selects the next. Touching play sets boyLeft_, which the later talk
 * callbacks check before they change the boy's section, and the end of the button's move starts
 * the game through the parent scene.
 */
#include "minigames/maze/PacmanIntroLayer.h"

#include "minigames/GameFrame.h"
#include "minigames/maze/PacmanScene.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "Game_Pacman_sh01.plist";
constexpr int kBoyId = 0;
constexpr int kHandId = 1;
constexpr int kFiguresZ = 20;
// Out of 255, so the veil covers about a fifth: 50 / 255 is roughly 0.2.
constexpr uint8_t kVeilOpacity = 50;
constexpr float kBubbleWidth = 100;
constexpr Point kBubblePlace{130, 220};
constexpr float kBubbleGrow = 0.3f;
constexpr float kBubbleShrink = 0.3f;
constexpr float kTalkSeconds = 4;
constexpr Point kButtonDrop{0, -100};

}  // namespace

bool PacmanIntroLayer::setUpLayer() {
    if (!PelkDefaultLayer::setUpLayer(Color4B{0, 0, 0, kVeilOpacity})) {
        return false;
    }
    Director& director = Director::shared();
    const Size win = director.winSize();
    const float c = director.contentScaleFactor();

    // Both figures report to this layer, and the id passed here is how OnAnimSectionEnd tells them
    // apart.
    boy_ = AnimationNode::create("Maps/Game_Pacman_boy.sam", kBoyId, this, kSheet);
    hand_ = AnimationNode::create("Maps/Game_Pacman_hand.sam", kHandId, this, kSheet);
    if (!boy_ || !hand_) {
        return false;
    }
    boy_->setScale(1 / c);
    // With a 480 by 320 window and a content scale of 2, the boy is drawn at half scale and placed
    // at (120, 80).
    boy_->setPosition(win.width / (2 * c), win.height / (2 * c));
    boy_->play("Idle1", Loop::Yes);
    addChild(boy_, kFiguresZ);
    // The section is chosen now but held until afterSceneShown resumes it.
    boy_->pause();

    // Here the window's centre is not divided by the content scale.
    hand_->setScale(1 / c);
    hand_->setPosition(win.width / 2 + 60, win.height / 2);
    hand_->play("Idle1", Loop::Yes);
    addChild(hand_, kFiguresZ);
    hand_->pause();

    playMenu_ = playMenu(gameButton("Game_Pacman_playN", "Game_Pacman_playS",
                                    MenuCallback(this, &PacmanIntroLayer::onPlayTouched)));
    exitMenu_ = exitMenu(gameButton("Game_Pacman_exitN", "Game_Pacman_exitS",
                                    MenuCallback(this, &PacmanIntroLayer::onExitTouched)));
    if (!playMenu_ || !exitMenu_) {
        return false;
    }
    addChild(playMenu_, kGamePlayButtonZ);
    addChild(exitMenu_, kGameExitButtonZ);

    boyLeft_ = false;
    saveAnimationNodes({boy_.get(), hand_.get()});
    return true;
}

void PacmanIntroLayer::afterSceneShown() {
    PelkDefaultLayer::afterSceneShown();
    // Play touched before the scene was shown: the boy is gone and says nothing.
    if (boyLeft_) {
        return;
    }
    createBubble();
    if (bubble_) {
        // Set before showBubble, because the talk begins in the delegate's onAfterShowBubbleLayer.
        bubble_->delegate = static_cast<BubbleLayerDelegate*>(this);
        bubble_->showBubble(kBubbleGrow);
    }
    boy_->resume();
    // The four seconds count from here, not from the start of the talk, so the 0.3 s in which the
    // bubble grows is part of them.
    runAction(sequence(delay(kTalkSeconds), call(this, &PacmanIntroLayer::stopBoyTalk)));
    hand_->resume();
}

void PacmanIntroLayer::createBubble() {
    BubbleLayer* bubble = BubbleLayer::create();
    if (!bubble) {
        return;
    }
    bubble->createBubble(SceneManager::sharedManager()->getMenuText("Game_Pacman_Intro"),
                         ArrowLeftEnd, false, MenuCallback{}, NewsCellNone, kBubbleWidth);
    bubble->setPosition(kBubblePlace);
    addChild(bubble);
    // Stored only once the bubble is filled and added. If creation fails it stays null, which the
    // other methods check before using it.
    bubble_ = bubble;
}

void PacmanIntroLayer::removeBubble() {
    if (bubble_) {
        bubble_->hideBubble(kBubbleShrink);
    }
}

void PacmanIntroLayer::moveBoyOutSide() { boy_->play("Active2", Loop::No); }

void PacmanIntroLayer::hideBoy() {
    // Set before the walk-off starts, so a bubble callback or the talk timer arriving later cannot
    // replace "Active2" with a talking section.
    boyLeft_ = true;
    removeBubble();
    moveBoyOutSide();
}

void PacmanIntroLayer::stopBoyTalk() {
    if (!boyLeft_) {
        boy_->play("ActiveFromIdle2", Loop::No);
    }
}

void PacmanIntroLayer::onAfterShowBubbleLayer() {
    // A boy who has already walked off does not start talking.
    if (!boyLeft_) {
        boy_->play("ActiveToIdle2", Loop::No);
    }
}

// Links the boy's sections: "ActiveToIdle2" leads into the looping "Idle2", "ActiveFromIdle2" back
// to the looping "Idle1", and the end of "Active2" pauses him. Other sections need no follow-up.
void PacmanIntroLayer::OnAnimSectionEnd(int id, const std::string& section) {
    if (id != kBoyId) {
        return;
    }
    if (section == "ActiveToIdle2") {
        boy_->play("Idle2", Loop::Yes);
    } else if (section == "ActiveFromIdle2") {
        boy_->play("Idle1", Loop::Yes);
    } else if (section == "Active2") {
        boy_->pause();
    }
}

void PacmanIntroLayer::onPlayTouched(MenuItem* item) {
    // A second touch would queue another sinking move, and with it a second startGame.
    item->setEnabled(false);
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    hideBoy();
    if (bubble_) {
        bubble_->hideBubble(buttonTime_);
    }
    hideButton();
    hand_->setVisible(false);
}

void PacmanIntroLayer::hideButton() {
    // The start of the game is the tail of the button's own sequence, so it comes after
    // buttonTime_ has run out. Stopping the menu's actions before then would cancel the start as
    // well.
    playMenu_->runAction(sequence(easeInOut(moveBy(buttonTime_, kButtonDrop), kGameEaseRate),
                                  call(this, &PacmanIntroLayer::startGame)));
    // Runs on the layer with the same length and easing as the button's move, so the veil and the
    // button go together.
    runAction(easeInOut(fadeTo(buttonTime_, 0), kGameEaseRate));
}

void PacmanIntroLayer::startGame() {
    // Under a parent that is not a PacmanScene the call does nothing.
    if (auto* scene = dynamic_cast<PacmanScene*>(parent())) {
        scene->startGame();
    }
}

void PacmanIntroLayer::onExitTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    onNext();
}

}  // namespace mokt
