#pragma once
// The first screen of a fresh install: a desert panorama that starts in the sky with the
// title, tilts down to the camp, where the avatar Quen asks in a bubble to fetch the files, and
// one button, "Download Files Now", that starts the host's download of the shared assets. A bar
// on the button follows the progress; success opens the main menu, failure shows a message box
// and leaves the button for another try.
//
// The scene owns its layer; the layer keeps the newest asset request while it listens to it.

#include <string>

#include "bridge/Downloads.h"
#include "platform/animation/AnimationNode.h"
#include "platform/level/ParallaxNode.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/widgets/Menu.h"
#include "story/bubbles/MessagesManager.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/layers/LevelWorldLayer.h"
#include "story/scenes/PelkDefaultScene.h"

namespace mokt {

class AndroidSplashLayer;
class BubbleLayer;

class AndroidSplashScene : public Creatable<AndroidSplashScene, PelkDefaultScene>,
                           public SliderDelegate {
public:
    // The two values are kept as the launch gives them; the splash does not use them.
    bool setUpScene(int marketEpisode, bool skipIntro);

    void afterSceneShown() override;
    void showNoConnection();
    void onShowPopupWithOverlay(Layer* dialog) override;
    void onAfterHidePopupWithOverlay(Layer* dialog) override;

    AndroidSplashLayer* splashLayer() const { return layer_; }

private:
    Ref<AndroidSplashLayer> layer_;
    int marketEpisode_ = -1;
    bool skipIntro_ = false;
};

class AndroidSplashLayer : public Creatable<AndroidSplashLayer, LevelWorldLayer>,
                           public AnimationNodeListener,
                           public MessagesManagerDelegate,
                           public AssetsManagerDelegate {
public:
    // The animation nodes by id.
    enum NodeId {
        Sun = 0,
        Clouds = 1,
        Dust1 = 2,
        Dust2 = 3,
        Dust3 = 4,
        Tent = 5,
        Tree = 6,
        Foreground = 7,
        Logo = 8,
        Quen = 9,
        SunGlare = 10,
        Caravan = 11,
        Mountains = 12,
        NodeCount = 13,
    };
    // The sky lies this many points above the ground view.
    static constexpr float kSkyHeight = 768;
    static constexpr const char* kButtonTitle = "Download Files Now";

    bool setUpLayer();

    void startGui();
    void moveClouds();
    void showLogo();
    void tiltDown();
    void showSunEffect();
    void afterMoveDown();
    void showAndroidSplashButtons();
    void afterCloudsHide();
    void checkCloudPosition(Sprite* cloud);
    void checkCaravanPosition();

    void onPlayTouched(MenuItem* item);
    void showLoading();
    void onTreeTouched(AnimationNode& tree);
    void onQuenTouched(AnimationNode& quen);

    void onDownloadProgress(float percent) override;
    void onDownloadSuccess() override;
    void onDownloadFailed() override;
    // The scene opened the box that the failure asked for.
    void forgetPendingFailure() { pendingFailure_ = nullptr; }

    // The avatar's bubble.
    void onBubbleBtnTouched(MenuItem*, BubbleLayer*) override {}
    void onMarketBubbleBtnTouched(MenuItem*) override {}
    void onMessageBubbleShow() override;
    void onMessageBubbleAfterHide() override;
    void onMarketMessageBubbleShow() override {}
    void onMarketMessageAfterHide() override {}

    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;
    void leaveScene() override;

    AnimationNode* animationNode(int id) const {
        return id >= 0 && id < NodeCount ? nodes_[id].get() : nullptr;
    }
    ParallaxNode* parallax() const { return parallax_; }
    Menu* buttonMenu() const { return menu_; }
    MenuItemSprite* button() const { return item_; }
    Sprite* bar() const { return bar_; }
    Label* buttonLabel() const { return label_; }
    const std::string& labelText() const { return labelText_; }
    float progress() const { return progress_; }
    AssetsObject* request() const { return request_; }

private:
    void createAndroidSplashButtons();
    void setLabelText(const std::string& text);
    Point buttonPlace() const;

    Ref<AnimationNode> nodes_[NodeCount];
    Node* stage_ = nullptr;
    Ref<ParallaxNode> parallax_;
    Point cloudsStart_;
    int buttonSpacing_ = 5;
    Ref<MenuItemSprite> item_;
    Ref<Menu> menu_;
    Ref<Sprite> buttonBackground_;
    Ref<Sprite> bar_;
    Ref<Label> label_;
    Ref<Sprite> logoSprite_;
    float progress_ = 0;
    std::string labelText_;
    Ref<Action> pendingFailure_;
    Ref<AssetsObject> request_;
};

}  // namespace mokt
