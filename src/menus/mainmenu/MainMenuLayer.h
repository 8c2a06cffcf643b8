#pragma once
// The main menu's animated panorama: a level with ten animation nodes (mountain, sun, clouds,
// three dust clouds, tent, tree, the avatar Quen and a sun glow) in a vertical parallax. It
// starts on the sky, tilts down to the camp, lets the clouds drift, answers taps on the tree
// and on Quen, and carries the avatar's message bubbles. The scene owns it; it owns its nodes.

#include <string>

#include "platform/animation/AnimationNode.h"
#include "platform/level/ParallaxNode.h"
#include "platform/widgets/MenuItem.h"
#include "story/bubbles/MessagesManager.h"
#include "story/layers/LevelWorldLayer.h"

namespace mokt {

class MainMenuScene;

// The nodes' ids, as the section ends report them.
enum MainMenuNodeId {
    MainMenuSun = 0,
    MainMenuClouds = 1,
    MainMenuDust1 = 2,
    MainMenuDust2 = 3,
    MainMenuDust3 = 4,
    MainMenuTent = 5,
    MainMenuTree = 6,
    MainMenuQuen = 7,
    MainMenuSunGlow = 8,
    MainMenuMountain = 9,
};

// The kinds of action button a message bubble carries.
enum MessageButtonType {
    MessageButtonLike = 2,
    MessageButtonFollow = 3,
    MessageButtonShare = 4,
    MessageButtonFeedback = 5,
    MessageButtonRate = 6,
};

class MainMenuLayer : public Creatable<MainMenuLayer, LevelWorldLayer>,
                      public AnimationNodeListener,
                      public MessagesManagerDelegate {
public:
    bool setUpLayer();

    Ref<AnimationNode> sun, clouds, dust1, dust2, dust3, tent, tree, quen, sunGlow, mountain;
    Point cloudStart;
    Ref<ParallaxNode> parallax;
    Ref<Node> mainLayer;
    // The crowd of the market place while the view is there; -1 otherwise.
    int crowdSound = -1;
    // The way the menu was entered, set by the scene before it is shown.
    int marketEpisode = -1;
    bool skipIntro = false;

    void startGui();
    void initToGround();
    void tiltDown();
    void afterMoveDown();
    void showSunEffect();
    void moveClouds();
    void afterCloudsHide();
    void checkCloudPosition(Node* sprite);

    // The pans to the market place one window to the right and back; no control of the book
    // starts them.
    void moveToMarket();
    void onReachMarket();
    void moveToHome();
    void onHomeReached();

    void onTreeTouched(AnimationNode& node);
    void onQuenTouched(AnimationNode& node);
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // Told by the avatar's message bubbles.
    void onMessageBubbleShow() override;
    void onMessageBubbleAfterHide() override;
    void onMarketMessageBubbleShow() override {}
    void onMarketMessageAfterHide() override {}
    void onMarketBubbleBtnTouched(MenuItem*) override {}
    void onBubbleBtnTouched(MenuItem* item, BubbleLayer* bubble) override;
    // A bubble's action button, by the bubble's button type.
    void onBubbleBtnTouched(MenuItem* item, int buttonType);

    void beforeLeaveScene() override;
    void leaveScene() override;

private:
    void playToMarket();
    void playToHome();
    AnimationNode* makeNode(const char* file, int id, const char* sheet, Point offset, int z);
    void showLogo();
    MainMenuScene* menuScene() const;
};

}  // namespace mokt
