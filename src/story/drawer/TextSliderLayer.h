#pragma once
// The side drawer of the story scenes, the main menu and the tutorial: the transcript of the
// episode, the episode list, the auto-play switch and the tutorial, share and feedback
// buttons. It slides in from the right edge; while it is open a dimming layer lies over the
// scene and a tap on it closes the drawer. The hosting scene is told of every opening and
// closing (SliderDelegate) and pauses itself meanwhile.
//
// The drawer owns its table, its lists (the transcript's texts, the news, the episodes) and
// its pieces; the dim layer and the swipe recognizer stand on the drawer's parent and are
// watched, not owned. The delegate is watched too: the host sets it and clears it when it goes.

#include <vector>

#include "bridge/MessageData.h"
#include "platform/files/Value.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItem.h"
#include "platform/widgets/SwitchControl.h"
#include "platform/widgets/TableView.h"
#include "story/drawer/EpisodeCellDelegate.h"
#include "story/drawer/TabelViewDialogCell.h"
#include "story/drawer/TabelViewEpisodeCell.h"
#include "story/drawer/TabelViewNewsCell.h"
#include "story/layers/GuiBaseLayer.h"
#include "story/texts/TextObject.h"

namespace mokt {

// The drawer's variant, fixed when it is made.
enum SliderType { SliderTypeMainMenu = 0, SliderTypeStory = 1, SliderTypeTutorial = 2 };

// The view that the table shows. No button selects the news.
enum SliderTableViewType { SliderViewDialogue = 0, SliderViewNews = 1, SliderViewEpisodes = 2 };

// Why the drawer last closed; the host reads it after onSliderAfterHide.
enum SliderCloseReason { SliderClosedByUser = 0, SliderClosedForTutorial = 3 };

// Told by the drawer; every operation has an empty default.
class SliderDelegate {
public:
    virtual ~SliderDelegate() = default;
    virtual void onSliderHide() {}
    virtual void onSliderAfterHide(int) {}
    virtual void onSliderShow() {}
    virtual void onSliderAfterShow() {}
    virtual void onSliderCellTouched() {}
    virtual void showBadge() {}
    virtual void onPopulateDialog() {}
};

class TextSliderLayer : public Creatable<TextSliderLayer, GuiBaseLayer>,
                        public TableViewDataSource,
                        public TableViewDelegate,
                        public TouchLayerDelegate,
                        public EpisodeCellDelegate {
public:
    // Touch priorities: the drawer and its controls, then the dim layer under it.
    static constexpr int kTouchPriority = -148;
    static constexpr int kDimPriority = -138;
    static constexpr int kDimZ = 29;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kDialogueTag = 0;
    static constexpr int kNewsTag = 1;
    static constexpr int kEpisodesTag = 2;

    using Creatable::setUpLayer;
    bool setUpLayer(int sliderType);

    // Toggles the drawer; ignored while it slides.
    void showHideSlider();
    // Opens the drawer when it is closed; the kind of message is not used.
    void showMessages(int pushNotificationType);
    // The opening button, its menu and the auto-play switch.
    void enableSliderButton(bool enabled);
    // Both select the episodes view and reload the table.
    void activeateEpisodeSelector();
    void changeStateToEpisodeSelector();
    // The transcript row of the current text: the visible texts before it.
    int getCurrentTextIndex() const;
    // The story scene's home button.
    void onHomeTouched(MenuItem* item);
    void onStartBtnTouched(int episode) override;
    void setSelectedBubblePices(SelectedBubblePieces* pieces) override;
    // The dim layer was tapped.
    void onTouchBegan() override;

    // The table's data source and delegate.
    size_t numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, size_t idx) override;
    Size tableCellSizeForIndex(TableView* table, size_t idx) override;
    Size cellSizeForTable(TableView*) override { return {}; }
    void tableCellTouched(TableView* table, TableViewCell* cell) override;

    bool isOpen() const { return open_; }
    bool isSliding() const { return sliding_; }
    int viewType() const { return viewType_; }
    const std::vector<Ref<TextObject>>& transcript() const { return textList_; }
    const std::vector<Value>& episodes() const { return episodesList_; }

    Ref<TableView> tableView;
    Ref<Sprite> background;
    Ref<MenuItemSprite> sliderButton;
    Ref<Menu> sliderMenu;
    Ref<MenuItemSprite> dialogueButton;
    Ref<MenuItemSprite> episodesButton;
    Ref<MenuItemSprite> tutorialButton;
    Ref<MenuItemSprite> shareButton;
    Ref<MenuItemSprite> feedbackButton;
    Ref<Menu> buttonsMenu;
    WeakRef<SliderDelegate> delegate;
    int sliderType = SliderTypeStory;
    WeakRef<TouchLayer> dimLayer;
    int topOffset = 0;
    Ref<Label> titleLabel;
    // Why it last closed: 0 by the child's hand, 3 through its tutorial button.
    int closeReason = SliderClosedByUser;
    WeakRef<SwipeRecognizer> swipeRecognizer;
    Ref<Sprite> loader;
    Ref<Sprite> arrow;
    Ref<SwitchControl> autoPlaySwitch;
    Ref<Label> autoPlayLabel;
    Ref<Sprite> dialogueDivider;
    Ref<Sprite> sliderGlow;
    std::vector<Ref<MessageData>> newsList;

    void afterSceneShown() override;
    void leaveScene() override;
    bool touchBegan(Touch* touch) override;

private:
    void createButtons();
    void updateTableTitile();
    void changeButtonsStates(MenuItem* item, bool reload);
    void changeView(int tag, bool reload);
    void fillText();
    void fillEpsiodes();
    void showSlider();
    void afterShowSlider();
    void hideSlider();
    void afterHideSlider();
    void updateStates(bool animated);
    // The drawer keeps moving while the scene it stands in is paused.
    void keepRunning();
    void scrollToStart();

    void onSliderButtonTouched(MenuItem* item);
    void onButtonTouched(MenuItem* item);
    void onTutorialTouched(MenuItem* item);
    void onShareTouched(MenuItem* item);
    void onFeedBackTouched(MenuItem* item);
    void onSwitchTouched(SwitchControl* sender, ControlEvent event);
    void onSwipe(const Swipe& swipe);

    size_t currentCount() const;
    Size rowSize(size_t idx);
    // Measures a few transcript rows a frame while the drawer slides open, so that the reload
    // at the end of the slide builds only the cells on screen.
    void measureAhead(float);
    TableViewCell* dialogueCell(TableView* table, size_t idx);
    TableViewCell* episodeCell(TableView* table, size_t idx);
    TableViewCell* newsCell(TableView* table, size_t idx);

    std::vector<Ref<TextObject>> textList_;
    bool hasList_ = false;
    int currentRow_ = 0;
    Ref<TabelViewDialogCell> measureDialogue_;
    // The transcript rows' heights, one for each entry of the list, -1 until measured: a row is
    // measured by building its cell, which costs as much as laying out its text.
    std::vector<float> dialogueHeights_;
    TimerId measureAheadTimer_ = 0;
    Ref<TabelViewEpisodeCell> measureEpisode_;
    Ref<TabelViewNewsCell> measureNews_;
    std::vector<Value> episodesList_;
    int viewType_ = SliderViewDialogue;
    bool open_ = false;
    bool sliding_ = false;
};

}  // namespace mokt
