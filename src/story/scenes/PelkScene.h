#pragma once
// The base of every story scene: puts the scene's layer, the side drawer, the home button and
// the two chapter buttons on the stage, runs the chapter protocol between the episode manager
// and the layer, shows narration and character bubbles with their voices and calls the chapter
// script back when a bubble is done, starts the scene group's sounds, and reacts to the drawer
// and the tutorial. A scene class adds only its layer.

#include <cstdint>

#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/scenes/PelkDefaultScene.h"

namespace mokt {

class PelkLayer;

// Told by the settings dialog; the story scene keeps the defaults.
class SettingsLayerDelegate {
public:
    virtual ~SettingsLayerDelegate() = default;
    virtual void onSettingsHide() {}
    virtual void onSettingsAfterHide() {}
    virtual void onSettingsShow() {}
    virtual void onSettingsAfterShow() {}
};

class PelkScene : public Creatable<PelkScene, PelkDefaultScene>,
                  public SliderDelegate,
                  public SettingsLayerDelegate {
public:
    ~PelkScene() override;
    // The scene class stores its layer in mainLayer first.
    bool setUpScene();

    int narrationId = -1;
    Ref<TextSliderLayer> textSlider;
    Ref<MenuItem> homeItem;
    Ref<Menu> homeMenu;
    bool paused = false;
    Ref<Menu> chapterMenu;
    Ref<MenuItem> nextItem;
    Ref<MenuItem> prevItem;
    Ref<PelkLayer> mainLayer;

    // The chapter protocol, driven by the episode manager.
    virtual void initChapters() {}
    virtual void initChapter();
    virtual void startChapter();
    virtual void endChapter();
    void onNext() override;
    void onPrev() override;

    // Bubbles of the current chapter text; the callback runs once, after the last sub-text.
    void addNarrationText(Callback<> callback);
    void addCharacterText(Callback<> callback);
    // A verse recitation: no bubble; the callback gets the id as text at its end.
    void playAya(const std::string& audioName, Callback<const std::string&> callback);

    // Chapter buttons.
    void enableNextBtn(bool shown);
    void enablePrevBtn(bool shown);
    void showNavigationBtns(bool shown);
    void enableNavigationBtns(bool enabled);
    void checkPrevBtnState();

    void playCurrentMusic();
    void checkTutorialToShow();

    void onTutorialShow() override;
    void onTutorialAfterHide() override;
    void onSliderShow() override;
    void onSliderHide() override;
    void onSliderAfterHide(int reason) override;

    void enterScene() override;
    void afterSceneShown() override;
    void beforeLeaveScene() override;
    void leaveScene() override;

private:
    bool createNavigation();
    void onNextChapterTouched(MenuItem* item);
    void onPrevChapterTouched(MenuItem* item);
    // A chapter button's sound, and the bubble on screen dropped without its callback.
    void dropBubbleForButton();
    // Starts the chapter that stood when the entering fade ended, if it still stands.
    void startFirstChapter();
    // The narration and character styles share one flow.
    void addStoryBubble(Callback<> callback, bool withAvatar);
    void afterStoryVoiceEnd(const std::string& idText);
    void afterStoryVoiceWait();
    void addNewStoryBubble();
    float homeShownX() const;

    uint64_t firstChapterSerial_ = 0;
};

}  // namespace mokt
