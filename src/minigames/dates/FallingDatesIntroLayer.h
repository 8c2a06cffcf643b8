#pragma once
// The falling-dates game of episode 3 on one layer: the intro (a man under two palms speaks in
// a bubble), the play and exit buttons, then the ground, the basket and the score bar, the two
// gesture lessons (tilt, then shake), the showers of dates and the win. Tilting steers the
// basket; shaking drops a shower; a good date scores one, a bad one costs two (never below
// zero); at 50 the game is won. There is no way to lose.
//
// The level layer "MAIN_LAYER" holds the figures and the dates; the falling list holds the
// dates of the current shower until the next one.

#include <vector>

#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "story/bubbles/BubbleLayer.h"
#include "story/layers/PelkLayer.h"

namespace mokt {

class FallingDatesIntroLayer : public Creatable<FallingDatesIntroLayer, PelkLayer>,
                               public AnimationNodeListener {
public:
    bool setUpLayer();

    // The start-up flow.
    void startAnimations() override;
    void createHud();
    void createBubble();
    void removeBubble();
    void stopManTalking();
    void moveManOutSide();
    void hideMan();
    void onPlayTouched(MenuItem* item);
    void hideButton();
    void showGround();
    void showBasket();
    void showHud();
    void playTiltAnimation();
    void onExitTouched(MenuItem* item);
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The play.
    void activateGame();
    void accelerationChanged(const Acceleration& sample) override;
    void moveBacket(float speed);  // so spelt
    void checkShake(const Acceleration& sample);
    void onShake();
    void createDates();
    void onSingleDateReachGround(Node* date);
    void onDatesReachGround();
    void frameUpdate(float dt) override;
    void onGotDate(int tag);
    void showWin();

    void leaveScene() override;

    // For the scene and tests.
    int score() const { return score_; }
    int badCount() const { return badCount_; }
    bool isShakeEnabled() const { return shakeEnabled_; }
    bool hasWon() const { return won_; }
    float basketSpeed() const { return basketSpeed_; }
    AnimationNode* basket() const { return basket_; }
    AnimationNode* tiltHint() const { return tiltHint_; }
    AnimationNode* shakeHint() const { return shakeHint_; }
    AnimationNode* man() const { return man_; }
    Label* tiltLabel() const { return tiltLabel_; }
    Label* shakeLabel() const { return shakeLabel_; }
    Label* scoreLabel() const { return scoreLabel_; }
    Label* badCountLabel() const { return badLabel_; }
    Menu* playButton() const { return playMenu_; }
    Menu* exitButton() const { return exitMenu_; }
    Layer* catchZone() const { return catchZone_; }
    const std::vector<Ref<Sprite>>& fallingDates() const { return falling_; }

private:
    AnimationNode* addFigure(const char* file, int id, const char* section, Loop loop, int z);
    Label* addCaption(const char* key);
    void afterGotDate(Node* icon);
    bool isCaught(Sprite* date) const;

    Ref<AnimationNode> man_, leftTree_, rightTree_, basket_, shakeHint_, tiltHint_;
    Ref<Menu> playMenu_;
    float lastJoltTime_ = 0;
    bool checking_ = false;
    bool shakeEnabled_ = false;
    float buttonTime_ = 0.6f;
    float basketSpeed_ = 0;
    Ref<BubbleLayer> bubble_;
    Ref<Label> scoreLabel_, badLabel_;
    Ref<Sprite> goodIcon_, badIcon_;
    Ref<Action> goodPulse_, badPulse_;
    Ref<Sprite> ground_;
    Ref<Sprite> scoreBar_;
    std::vector<Ref<Sprite>> falling_;
    bool hasShower_ = false;
    int score_ = 0;
    int badCount_ = 0;
    Ref<ColorLayer> catchZone_;
    bool manLeft_ = false;
    Ref<Menu> exitMenu_;
    std::vector<Ref<AnimationNode>> popups_;
    Ref<Label> shakeLabel_, tiltLabel_;
    Ref<Node> mainLayer_;
    bool won_ = false;
    bool active_ = false;
};

}  // namespace mokt
