#pragma once
// The tutorial over a story scene: the guide Ludra teaches, in bubbles, to touch a character,
// to touch two props, to swipe up and down, to open the side drawer, to pick a line of the
// transcript and to look at the episode list. The scene under it is dimmed and paused, and
// every touch is claimed. Fourteen steps (0 to 13) driven by bubbles scaling in and out, ends
// of animation sections, touches, two swipes and the drawer's calls; the close button ends it
// in any step, the Start button after the last.
//
// The layer owns its animation nodes, its bubble, its drawer and its recognizer; the creating
// scene is told through TutorialDelegate (held weakly) and the layer removes itself at the end.

#include <memory>
#include <vector>

#include "menus/tutorial/TutorialDrawer.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/widgets/Menu.h"
#include "story/bubbles/BubbleLayer.h"
#include "story/layers/PelkDefaultLayer.h"
#include "story/scenes/PelkDefaultScene.h"

namespace mokt {

struct SceneDirectory;

// Ids of the tutorial's animation nodes.
enum TutorialNode {
    TutorialGuide = 0,
    TutorialPot = 1,
    TutorialCarpet = 2,
    TutorialBarrel = 3,
    TutorialArrow = 4
};

inline constexpr int kTutorialLastStep = 12;
inline constexpr int kTutorialEnded = 13;

class TutorialLayer : public Creatable<TutorialLayer, PelkDefaultLayer>,
                      public AnimationNodeListener,
                      public SliderDelegate {
public:
    bool setUpLayer();

    Ref<AnimationNode> guide;
    Ref<AnimationNode> pot;
    Ref<AnimationNode> carpet;
    Ref<AnimationNode> barrel;
    Ref<AnimationNode> arrow;
    WeakRef<BubbleLayer> bubble;
    // What tells the steps which bubble scaled, one for each bubble still on the layer.
    std::vector<Ref<Object>> bubbleWatchers;
    Ref<Label> textLabel;
    bool barrelTouched = false;
    bool potTouched = false;
    int step = 0;
    std::unique_ptr<TutorialDrawer> drawer;
    Ref<SwipeRecognizer> swipeRecognizer;
    Ref<Menu> closeMenu;
    WeakRef<TutorialDelegate> delegate;
    uint8_t targetOpacity = 200;
    Ref<Menu> startMenu;
    Ref<Action> sliderGlowAction;
    std::vector<Ref<Action>> glowingPieces;
    Ref<Action> labelGlowAction;
    Ref<Action> marketGlowAction;
    Ref<MenuItem> startItem;
    Ref<MenuItem> closeItem;

    void show();
    void hide();
    void afterSceneShown() override;
    bool touchBegan(Touch* touch) override;

    // A bubble has scaled in, or out. Only a bubble of the current step moves the steps on: the
    // drawer may open before the bubble it dismissed has gone, and the end may come meanwhile.
    // The step is the one in which the bubble was shown.
    void onAfterShowBubbleLayer(BubbleLayer* shown, int shownInStep);
    void onAfterHideBubbleLayer(BubbleLayer* hidden, int shownInStep);
    void onSliderShow() override;
    void onSliderAfterShow() override;
    void onSliderAfterHide(int reason) override;
    void onSliderCellTouched() override;
    void onPopulateDialog() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    void onLudraTouched(AnimationNode& node);
    void onPotTouched(AnimationNode& node);
    void onBarmeelTouched(AnimationNode& node);
    void onSwipeUp(const Swipe& swipe);
    void onSwipeDown(const Swipe& swipe);
    void onCloseTouched(MenuItem* item);
    void onStartTouched(MenuItem* item);

private:
    void afterShow();
    void showBubble(const std::string& key);
    void hideBubble();
    void showText(const std::string& key);
    void hideText();
    void returnToIdle();
    void afterInterActive();
    void glowSliderBtn();
    void stopGlowSliderBtn();
    void glowMarketBtn();
    void stopGlowMarketBtn();
    void glowBubble();
    void stopGlowBubble();
    void addSwipe(unsigned direction, void (TutorialLayer::*handler)(const Swipe&));
    void forgetSwipe();
    void after(float seconds, void (TutorialLayer::*then)());
    void fadeOut();
    void afterHide();
    void guideTalks(float seconds);
};

// Fills SceneDirectory::tutorialLayer: the tutorial made, told by its scene, and shown.
void installTutorial(SceneDirectory& directory);

}  // namespace mokt
