#pragma once
// The maze's intro screen over the maze under a dim veil: a boy who explains the game in a
// message bubble, a hand that points at the maze, the play button and the exit button. Play
// sends the boy off, fades the veil and starts the game once the button has sunk; the layer
// then stays, transparent, with its exit button still active.

#include "platform/animation/AnimationNode.h"
#include "platform/widgets/Menu.h"
#include "story/bubbles/BubbleLayer.h"
#include "story/layers/PelkDefaultLayer.h"

namespace mokt {

class PacmanIntroLayer : public Creatable<PacmanIntroLayer, PelkDefaultLayer>,
                         public AnimationNodeListener,
                         public BubbleLayerDelegate {
public:
    bool setUpLayer();

    void createBubble();
    void removeBubble();
    void moveBoyOutSide();
    void hideBoy();
    void stopBoyTalk();
    void hideButton();
    void startGame();
    void onPlayTouched(MenuItem* item);
    void onExitTouched(MenuItem* item);

    void onShowBubbleLayer() override {}
    void onAfterShowBubbleLayer() override;
    void onHideBubbleLayer() override {}
    void onAfterHideBubbleLayer() override {}
    void OnAnimSectionEnd(int id, const std::string& section) override;

    void afterSceneShown() override;

    // For the scene and tests.
    AnimationNode* boy() const { return boy_; }
    AnimationNode* hand() const { return hand_; }
    BubbleLayer* bubble() const { return bubble_; }
    Menu* playButton() const { return playMenu_; }
    Menu* exitButton() const { return exitMenu_; }
    bool hasBoyLeft() const { return boyLeft_; }

private:
    Ref<Menu> playMenu_;
    Ref<Menu> exitMenu_;
    Ref<AnimationNode> boy_;
    Ref<AnimationNode> hand_;
    Ref<BubbleLayer> bubble_;
    float buttonTime_ = 0.6f;
    bool boyLeft_ = false;
};

}  // namespace mokt
