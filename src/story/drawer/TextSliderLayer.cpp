/*
 * Slides a drawer in from the right edge and fills one table with the transcript, the news or the
 * episode list, as viewType_ says. A change of view goes through changeView, which fills the list,
 * sets title and layout and then reloads the table. The table's callbacks branch on the same
 * viewType_, so list and view must change together. Opening and closing go through showHideSlider:
 * open_ holds the wanted state, and sliding_ blocks a second slide until the after-slide callback
 * clears it. The transcript's row heights are cached and measured ahead during the slide, then
 * used for layout and for scrolling to the current line. leaveScene empties the lists and drops
 * the table, after which requests to open the drawer do nothing.
 */
#include "story/drawer/TextSliderLayer.h"

#include <cstdio>

#include "bridge/OperatorConfig.h"
#include "bridge/ParseManager.h"
#include "bridge/PelkAPI.h"
#include "platform/actions/Actions.h"
#include "platform/files/PropertyList.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/drawer/DrawerPieces.h"
#include "story/drawer/TabelViewDialogCell.h"
#include "story/drawer/TabelViewEpisodeCell.h"
#include "story/drawer/TabelViewNewsCell.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/FillWord.h"
#include "story/texts/TextManager.h"

namespace mokt {
namespace {

// Within the drawer the glow lies below the other children and the handle above them. The loader
// and the dividers lie highest, so that scrolling rows pass under them.
constexpr int kSliderButtonZ = 10;
constexpr int kGlowZ = -1;
constexpr int kLoaderZ = 100;
constexpr int kDividerZ = 100;
constexpr float kTableWidth = 200;
constexpr float kTableX = 76;
constexpr float kButtonGap = 25;
constexpr float kMainMenuButtonGap = 30;
// Bounds the zero-based episode numbers that onStartBtnTouched accepts: 0 to 6.
constexpr int kEpisodeCount = 7;
constexpr bool kAsPlist = true;
// The home button leads to the main menu without its intro and without a market episode.
constexpr int kNoMarketEpisode = 0;
constexpr bool kSkipIntro = true;
constexpr bool kAnimated = true;
constexpr bool kAtOnce = false;
constexpr bool kReload = true;
constexpr bool kNoReload = false;

// The sheet's number is one-based and padded to two digits: episodeIndex 0 gives
// "E01_avatars_sh01.plist", and 9 gives "E10_avatars_sh01.plist".
std::string avatarSheet() {
    char name[40];
    std::snprintf(name, sizeof name, "E%.2d_avatars_sh01.plist",
                  EpisodeManager::sharedManager()->episodeIndex + 1);
    return name;
}

void loadHud() { SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist"); }

// The drawer's episodes: "Episdoes" (spelled so in the list files) of the language's list.
Value marketEpisodes() {
    // The file is read again at each call, so callers take the list once and keep the value while
    // they work on it.
    const Value list = readPropertyList(
        SceneManager::sharedManager()->getFileNameByLanguage("Menus/MarketEpisodes", kAsPlist));
    return list["Episdoes"];
}

// Goes down through the children as well, because resuming a node here covers that node alone.
void resumeTree(Node* node) {
    node->resumeSchedulerAndActions();
    for (const auto& child : node->children()) {
        resumeTree(child);
    }
}

MenuItemSprite* frameButton(const char* normal, const char* pressed, MenuCallback action) {
    return MenuItemSprite::create(drawerSprite(normal), drawerSprite(pressed), std::move(action));
}

}  // namespace

// Builds the drawer in its closed place. The order matters: sprites come after the sheets they are
// cut from, labels and dividers take their places from the table, and createButtons comes after
// all of these because it lays them out anew. False when the base layer cannot be set up.
bool TextSliderLayer::setUpLayer(int type) {
    if (!GuiBaseLayer::setUpLayer()) {
        return false;
    }
    sliderType = type;
    SceneManager* settings = SceneManager::sharedManager();
    Director& director = Director::shared();
    const Size window = director.winSize();
    const Point origin = director.visibleOrigin();
    const Size visible = director.visibleSize();

    // The frames are looked up by name further down, so both sheets have to be in the cache before
    // the first sprite is made.
    loadHud();
    SpriteFrameCache::shared().addSpriteFramesWithFile(avatarSheet());

    background = drawerSprite("hud_sliderBg");
    const Size bg = background->contentSize();
    // The drawer takes the size of its background. touchBegan tests against this box, so the
    // handle, which sticks out to the left of it, is not part of the panel's touch area.
    setContentSize(bg);
    background->setPosition(bg.width / 2, bg.height / 2);
    addChild(background);

    sliderButton = frameButton("hud_sliderBtnN", "hud_sliderBtnS",
                               MenuCallback(this, &TextSliderLayer::onSliderButtonTouched));
    sliderMenu = Menu::createWithItems(sliderButton.get());
    const Size button = sliderButton->contentSize();
    const Point bgAt = background->position();
    // The background's centre is at half its width, so x comes to 1 - button.width / 2: the handle
    // hangs outside the left edge and overlaps it by one point. With a button 40 wide its centre
    // is at -19.
    sliderMenu->setPosition(bgAt.x - bg.width / 2 - button.width / 2 + 1,
                            bgAt.y + bg.height / 2 - 50 - origin.y);
    sliderMenu->setTouchPriority(kTouchPriority);
    // The main menu's drawer has no handle; it is opened by a call from outside, such as
    // showMessages.
    sliderMenu->setVisible(sliderType != SliderTypeMainMenu);
    addChild(sliderMenu, kSliderButtonZ);
    sliderGlow = drawerSprite("hud_sliderBtnG");
    sliderGlow->setPosition(sliderMenu->position());
    sliderGlow->setVisible(false);
    addChild(sliderGlow, kGlowZ);
    arrow = drawerSprite("hud_sliderArrow");
    arrow->setPosition(4 + button.width / 2, button.height / 2);
    sliderButton->addChild(arrow);

    tableView = TableView::create(this, Size{kTableWidth, visible.height - 80});
    tableView->setDirection(ScrollDirection::Vertical);
    tableView->setFillOrder(TableFillOrder::TopDown);
    tableView->setBounceable(false);
    tableView->setDelegate(this);
    tableView->setPosition(kTableX, origin.y + 44);
    addChild(tableView);

    // Closed position: the panel starts where the visible area ends, so just the handle shows. The
    // slides move by the background's width from here and back.
    setPosition(window.width - origin.x, 0);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    // The text is a filler that createButtons replaces through updateTableTitile before setup
    // ends. The label may be null, and later uses test for it.
    titleLabel = drawerLabel("AAAAAAA", settings->getTitileFont(), "20", {kTableWidth, 50});
    if (titleLabel) {
        const Point table = tableView->position();
        titleLabel->setPosition(table.x + kTableWidth / 2,
                                table.y + tableView->viewSize().height + 25 - 8);
        addChild(titleLabel);
    }

    loader = drawerSprite("slider_loading");
    loader->setVisible(false);
    // Centred in the space to the right of the button column. With a background 280 wide that is
    // 76 + 204 / 2 = 178.
    loader->setPosition(kTableX + (bg.width - kTableX) / 2, bg.height / 2);
    addChild(loader, kLoaderZ);
    // The turning never stops, one round a second; showing and hiding the loader is done by
    // visibility alone.
    loader->runAction(repeatForever(rotateBy(1, 360)));

    // The switch may be null. Its label is made only along with it, and later code tests each of
    // them separately.
    autoPlaySwitch =
        settings->createSwitchControl({bg.width - 26, origin.y + 24.125f}, this,
                                      SwitchCallback(this, &TextSliderLayer::onSwitchTouched));
    if (autoPlaySwitch) {
        autoPlaySwitch->setTouchPriority(kTouchPriority);
        autoPlayLabel =
            drawerLabel(settings->getMenuText("AutoPlay"), settings->getTitileFont(), "10");
        if (autoPlayLabel) {
            const Point at = autoPlaySwitch->position();
            autoPlayLabel->setPosition(at.x - 26 - autoPlayLabel->contentSize().width / 2, at.y);
            addChild(autoPlayLabel);
        }
    }

    Sprite* topDivider = drawerSprite("EpisodeSelector_spliter");
    const Point table = tableView->position();
    topDivider->setPosition(table.x + 100, table.y + tableView->viewSize().height - 2);
    addChild(topDivider, kDividerZ);
    dialogueDivider = drawerSprite("EpisodeSelector_spliter");
    dialogueDivider->setPosition(table.x + 100,
                                 origin.y + 42 + dialogueDivider->contentSize().height / 2);
    addChild(dialogueDivider, kDividerZ);

    // Needs the table, the background and dialogueDivider in place, since it ends in
    // updateTableTitile, which uses the table and the divider without a null test.
    createButtons();
    tableView->setTouchMode(TouchMode::OneByOne);
    tableView->setTouchPriority(kTouchPriority);
    tableView->reloadData();
    updateStates(kAtOnce);
    return true;
}

// Builds the column of view and action buttons. The main menu's drawer gets no dialogue button, so
// dialogueButton stays null there and has to be tested before use.
void TextSliderLayer::createButtons() {
    SceneManager* settings = SceneManager::sharedManager();
    const char* sizeKey = settings->isRightToLeft() ? "10" : "11";
    // Hangs a caption at the lower edge of a button and hands the button back, so that calls can
    // be nested. When the label cannot be made, the button is used without one.
    auto labelled = [&](MenuItemSprite* item, const char* word) {
        if (Label* label =
                drawerLabel(settings->getMenuText(word), settings->getDescFont(), sizeKey)) {
            label->setPosition(item->contentSize().width / 2, -(label->contentSize().height / 4));
            item->addChild(label);
        }
        return item;
    };
    const MenuCallback changeView(this, &TextSliderLayer::onButtonTouched);
    episodesButton =
        labelled(frameButton("slider_episodeN", "slider_episodeN", changeView), "Episodes");
    // The tag is what changeView switches on. Both view buttons share one callback, so a button
    // without the right tag would open the wrong list or none.
    episodesButton->setTag(kEpisodesTag);
    shareButton = labelled(frameButton("slider_shareN", "slider_shareS",
                                       MenuCallback(this, &TextSliderLayer::onShareTouched)),
                           "Share");
    feedbackButton = labelled(frameButton("slider_feedBackN", "slider_feedBackS",
                                          MenuCallback(this, &TextSliderLayer::onFeedBackTouched)),
                              "Feedback");
    tutorialButton = labelled(frameButton("slider_tutorialBtnN", "slider_tutorialBtnS",
                                          MenuCallback(this, &TextSliderLayer::onTutorialTouched)),
                              "Tutorial");
    std::vector<MenuItem*> items;
    if (sliderType != SliderTypeMainMenu) {
        dialogueButton =
            labelled(frameButton("slider_dialogueS", "slider_dialogueS", changeView), "Dialog");
        dialogueButton->setTag(kDialogueTag);
        items.push_back(dialogueButton);
    }
    for (MenuItem* item :
         {static_cast<MenuItem*>(episodesButton.get()),
          static_cast<MenuItem*>(feedbackButton.get()), static_cast<MenuItem*>(shareButton.get()),
          static_cast<MenuItem*>(tutorialButton.get())}) {
        items.push_back(item);
    }
    buttonsMenu = Menu::create(items);
    // Four buttons in the main menu are set wider apart than the five of the other drawers.
    buttonsMenu->alignItemsVerticallyWithPadding(
        sliderType == SliderTypeMainMenu ? kMainMenuButtonGap : kButtonGap);
    const Point bgAt = background->position();
    buttonsMenu->setPosition(bgAt.x - background->contentSize().width / 2 + 37, bgAt.y + 5);
    buttonsMenu->setTouchPriority(kTouchPriority);
    addChild(buttonsMenu);
    // The view is set to news just for the title call, so that the main menu's drawer starts with
    // the news title and without the auto-play row. Afterwards the field goes back to the dialogue
    // view for each type of drawer.
    viewType_ = sliderType == SliderTypeMainMenu ? SliderViewNews : SliderViewDialogue;
    updateTableTitile();
    viewType_ = SliderViewDialogue;
}

// Fits title, switch and table to viewType_. It changes the table's view size, so it has to run
// before a reload and before scrollToStart, whose offset depends on that size.
void TextSliderLayer::updateTableTitile() {
    SceneManager* settings = SceneManager::sharedManager();
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const float visibleHeight = director.visibleSize().height;
    // The tall layout is set first and cut back below for the dialogue view. The top edge is the
    // same in both: 4 + height - 40 and 44 + height - 80 are each height - 36 above the origin.
    // The 40 points freed at the bottom hold the auto-play switch.
    tableView->setViewSize({kTableWidth, visibleHeight - 40});
    tableView->setPosition(kTableX, origin.y + 4);
    const bool dialogue = viewType_ == SliderViewDialogue;
    if (autoPlaySwitch) {
        autoPlaySwitch->setVisible(dialogue);
        // The switch's background is attached as its user object and the thumb is reached
        // separately, so each is shown or hidden along with the switch itself.
        if (auto* switchBackground = dynamic_cast<Node*>(autoPlaySwitch->userObject())) {
            switchBackground->setVisible(dialogue);
        }
        if (Node* thumb = autoPlaySwitch->thumb()) {
            thumb->setVisible(dialogue);
        }
    }
    if (autoPlayLabel) {
        autoPlayLabel->setVisible(dialogue);
    }
    dialogueDivider->setVisible(dialogue);
    // A view that is neither dialogue nor news gets the episodes title.
    const char* title = viewType_ == SliderViewDialogue ? "DialogTitile"
                        : viewType_ == SliderViewNews   ? "NewsTitile"
                                                        : "EpisodesTitile";
    if (titleLabel) {
        titleLabel->setString(settings->getMenuText(title));
    }
    if (dialogue) {
        tableView->setViewSize({kTableWidth, visibleHeight - 80});
        tableView->setPosition(kTableX, origin.y + 44);
    }
}

// The button serves only as a carrier of its tag; a null item changes nothing.
void TextSliderLayer::changeButtonsStates(MenuItem* item, bool reload) {
    if (item) {
        changeView(item->tag(), reload);
    }
}

// The one place where a list is filled and made current. Without reload, the table keeps its old
// rows until someone reloads it, which showSlider leaves to afterShowSlider. An unknown tag
// returns before the view changes, though the buttons are already back to their normal images.
void TextSliderLayer::changeView(int tag, bool reload) {
    // Puts the sheet in the cache before the button images are made from its frames.
    loadHud();
    // Both view buttons are first set to their unselected image; the case below then marks the
    // chosen one. The news view has no button to mark.
    if (dialogueButton) {
        dialogueButton->setNormalImage(drawerSprite("slider_dialogueN"));
    }
    episodesButton->setNormalImage(drawerSprite("slider_episodeN"));
    switch (tag) {
    case kDialogueTag:
        if (dialogueButton) {
            dialogueButton->setNormalImage(drawerSprite("slider_dialogueS"));
        }
        viewType_ = SliderViewDialogue;
        fillText();
        break;
    case kNewsTag:
        // Seeing the news counts as reading it. The counter is cleared before the listener is
        // called, so that a badge drawn from it shows the new value.
        ParseManager::sharedManager()->unreadCount = 0;
        if (SliderDelegate* listener = delegate.get()) {
            listener->showBadge();
        }
        viewType_ = SliderViewNews;
        loader->setVisible(true);
        PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", "Touch", "Message Seen");
        break;
    case kEpisodesTag:
        episodesButton->setNormalImage(drawerSprite("slider_episodeS"));
        viewType_ = SliderViewEpisodes;
        fillEpsiodes();
        break;
    default:
        return;
    }
    // From here on currentCount reports the list's size; before that the table is told it has no
    // rows.
    hasList_ = true;
    // The title and the switch follow the view on every change, also when the table is
    // reloaded later (the opening), so that a drawer reopened from the episodes view shows
    // the transcript's title and switch again.
    updateTableTitile();
    if (reload) {
        tableView->reloadData();
        // While the drawer is closed or off stage the loader is left as it is; afterShowSlider
        // hides it at the end of the opening.
        if (open_ && isVisibleOnStage()) {
            loader->setVisible(false);
        }
        // A new list is shown from its start (the transcript from its current line), not at
        // the place where the previous list was left.
        scrollToStart();
    }
}

// Collects the transcript's rows, leaving out null, hidden and fake texts. getCurrentTextIndex
// uses the same test, and the two must stay alike, or the highlighted row and the scroll position
// drift away from the current text.
void TextSliderLayer::fillText() {
    TextManager* texts = TextManager::sharedManager();
    std::vector<Ref<TextObject>> list;
    for (int i = 0; i < texts->getTextCount(); ++i) {
        Ref<TextObject> text = texts->getCurrentText(i);
        if (text && !text->isHidden && !text->isFake) {
            list.push_back(text);
        }
    }
    // The speaker's side: kept while the speaker stays, turned over when another speaks. Set
    // here for the whole list, so that rows built in any order agree.
    for (size_t i = 1; i < list.size(); ++i) {
        // The first text's flag is read but not written and sets the side for the rest. Speakers
        // A, A, B, A with a first flag of false give false, false, true, false. Texts left out
        // above do not turn the side.
        const bool sameSpeaker = list[i]->avatar == list[i - 1]->avatar;
        list[i]->isSideFlag = sameSpeaker ? list[i - 1]->isSideFlag : !list[i - 1]->isSideFlag;
    }
    textList_ = std::move(list);
    // A negative height means not measured yet. Refilling the list resets the whole cache, because
    // rows may have moved to other indexes.
    dialogueHeights_.assign(textList_.size(), -1.0f);
}

// Rebuilds the episode rows with each episode's present state, so the view has to be filled again
// to show a change of state.
void TextSliderLayer::fillEpsiodes() {
    episodesList_.clear();
    const Value entries = marketEpisodes();
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    for (size_t i = 0; i < entries.size(); ++i) {
        Value entry = entries[i];
        if (!entry.isMap()) {
            continue;
        }
        char number[16];
        std::snprintf(number, sizeof number, "%i", states->getMarketStateForEpisode(int(i)));
        // State and index are stored as strings in the entry that the cell later receives.
        entry.map()["state"] = Value(std::string(number));
        // The index is the place in the source list, not the row. If entry 1 is not a map and is
        // skipped, entry 2 becomes row 1 but still carries index "2".
        std::snprintf(number, sizeof number, "%i", int(i));
        entry.map()["index"] = Value(std::string(number));
        episodesList_.push_back(std::move(entry));
    }
}

// Turns the story's current text into a transcript row by counting the shown texts before it. With
// current text 5 and texts 1 and 3 hidden, texts 0, 2 and 4 count and the row is 3. If the current
// text is itself hidden, the result is the next shown row, which may be one past the end.
int TextSliderLayer::getCurrentTextIndex() const {
    TextManager* texts = TextManager::sharedManager();
    const int current = texts->getTextIndexFromSceneIndex();
    int row = 0;
    for (int i = 0; i < current; ++i) {
        Ref<TextObject> text = texts->getCurrentText(i);
        if (text && !text->isHidden && !text->isFake) {
            ++row;
        }
    }
    return row;
}

// Flips the drawer between open and closed. Calls during a slide are dropped: the slides are
// relative moves, so a second one started midway would leave the panel in the wrong place.
void TextSliderLayer::showHideSlider() {
    // A drawer that has left the stage has let its table go.
    if (sliding_ || !tableView) {
        return;
    }
    if (!open_) {
        sliding_ = true;
        open_ = true;
        showSlider();
    } else {
        open_ = false;
        sliding_ = true;
        hideSlider();
        // Set after onSliderHide has gone out but before the slide ends, so the listener finds
        // this reason in onSliderAfterHide, not earlier.
        closeReason = SliderClosedByUser;
    }
}

// Opens a closed drawer and leaves an open one alone. The argument is not used.
void TextSliderLayer::showMessages(int) {
    if (!open_) {
        showHideSlider();
    }
}

// Starts the opening. The story's and the tutorial's drawers go back to the transcript with a
// freshly filled list, while the main menu's keeps the view it had.
void TextSliderLayer::showSlider() {
    PelkAPI* api = PelkAPI::sharedAPI();
    if (sliderType == SliderTypeMainMenu) {
        api->googleAnalyticSetScreenName(AnalyticMainMenuSlider);
    } else {
        api->googleAnalyticSetScreenName(AnalyticEpisodeSlider);
        changeView(kDialogueTag, kNoReload);
    }
    // The table stays hidden during the slide with the loader in its place, since its rows are not
    // built until afterShowSlider.
    loader->setVisible(true);
    tableView->setVisible(false);
    arrow->setFlipX(true);
    if (SliderDelegate* listener = delegate.get()) {
        listener->onSliderShow();
    }
    keepRunning();
    runAction(sequence(easeInOut(moveBy(kSlideSeconds, {-background->contentSize().width, 0}), 3),
                       call(this, &TextSliderLayer::afterShowSlider)));
    // The zero test keeps a second timer from being started. The callback runs once a frame and
    // stops itself when nothing is left to measure.
    if (viewType_ == SliderViewDialogue && !measureAheadTimer_) {
        measureAheadTimer_ = schedule(Callback<float>(this, &TextSliderLayer::measureAhead), 0);
    }
    // The tutorial's drawer opens without dimming what lies behind it.
    if (sliderType != SliderTypeTutorial) {
        if (TouchLayer* dim = dimLayer.get()) {
            dim->show(kSlideSeconds);
        }
    }
}

// Ends the opening. The reload comes before scrollToStart because the offsets are worked out from
// the new content, and sliding_ is cleared before the listener is told, so that it may close the
// drawer at once.
void TextSliderLayer::afterShowSlider() {
    tableView->reloadData();
    tableView->setVisible(true);
    scrollToStart();
    sliding_ = false;
    enableSliderButton(true);
    loader->setVisible(false);
    if (SliderDelegate* listener = delegate.get()) {
        listener->onSliderAfterShow();
    }
}

void TextSliderLayer::scrollToStart() {
    // The content offset that shows the top of the list; the first opening remembers it.
    const Point top{tableView->contentOffset().x, tableView->minContainerOffset().y};
    // Zero stands for not remembered yet, so a top offset of exactly 0 leaves the field to be set
    // by a later call.
    if (topOffset == 0) {
        topOffset = int(top.y);
    }
    Point offset = top;
    if (viewType_ == SliderViewDialogue) {
        // The current text's row at the top.
        const int current = getCurrentTextIndex();
        for (int row = 0; row < current && size_t(row) < textList_.size(); ++row) {
            // Adding the heights of the rows above moves the content up by that much. With a top
            // offset of -760 and two rows of 60 and 80 before the current one, the offset becomes
            // -620. The sum comes from the height cache where it is filled.
            offset.y += rowSize(size_t(row)).height;
        }
    }
    tableView->setContentOffset(offset, kAtOnce);
    // The sum above has no upper bound, so near the end of the list it can pass the last valid
    // offset; the container is put back in range here.
    tableView->relocateContainer(kAtOnce);
}

void TextSliderLayer::hideSlider() {
    arrow->setFlipX(false);
    if (SliderDelegate* listener = delegate.get()) {
        listener->onSliderHide();
    }
    keepRunning();
    // The exact reverse of the opening's move. The position is never set outright, so both
    // distances have to stay equal or the panel shifts with each use.
    runAction(sequence(easeInOut(moveBy(kSlideSeconds, {background->contentSize().width, 0}), 3),
                       call(this, &TextSliderLayer::afterHideSlider)));
    if (TouchLayer* dim = dimLayer.get()) {
        dim->hide(kSlideSeconds);
    }
}

void TextSliderLayer::afterHideSlider() {
    sliding_ = false;
    enableSliderButton(true);
    if (SliderDelegate* listener = delegate.get()) {
        listener->onSliderAfterHide(-1);
    }
}

// Resumes the drawer before a slide starts. On a paused node the slide would not run, its closing
// callback would not come and sliding_ would stay set, blocking the drawer. The dim layer is a
// child of the parent, so resumeTree does not reach it.
void TextSliderLayer::keepRunning() {
    resumeTree(this);
    if (TouchLayer* dim = dimLayer.get()) {
        dim->resumeSchedulerAndActions();
    }
}

void TextSliderLayer::enableSliderButton(bool enabled) {
    if (sliderButton) {
        sliderButton->setEnabled(enabled);
    }
    if (sliderMenu) {
        sliderMenu->setEnabled(enabled);
    }
    if (autoPlaySwitch) {
        autoPlaySwitch->setEnabled(enabled);
    }
}

void TextSliderLayer::activeateEpisodeSelector() { changeStateToEpisodeSelector(); }

void TextSliderLayer::changeStateToEpisodeSelector() {
    if (tableView) {
        changeView(kEpisodesTag, kReload);
    }
}

// Brings the switch in line with the stored setting, which is the one that counts. The switch is
// moved only when it differs.
void TextSliderLayer::updateStates(bool animated) {
    if (!autoPlaySwitch) {
        return;
    }
    const bool stored = SceneManager::sharedManager()->autoPlay;
    if (autoPlaySwitch->isOn() != stored) {
        autoPlaySwitch->setOn(stored, animated);
    }
    SceneManager::sharedManager()->switchOnChangeState(autoPlaySwitch);
}

void TextSliderLayer::onSliderButtonTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // Disabled for the length of the slide; afterShowSlider and afterHideSlider enable it again.
    enableSliderButton(false);
    showHideSlider();
    closeReason = SliderClosedByUser;
}

void TextSliderLayer::onTouchBegan() {
    showHideSlider();
    closeReason = SliderClosedByUser;
}

void TextSliderLayer::onButtonTouched(MenuItem* item) {
    if (sliderType == SliderTypeTutorial) {
        return;
    }
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    changeButtonsStates(item, kReload);
}

void TextSliderLayer::onTutorialTouched(MenuItem*) {
    if (sliderType == SliderTypeTutorial) {
        return;
    }
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // Taken before the call, because showHideSlider changes both flags. Only a tap that really
    // closes the drawer may replace the reason; this works since the listener's onSliderAfterHide
    // comes later, at the end of the slide.
    const bool closes = open_ && !sliding_;
    showHideSlider();
    if (closes) {
        closeReason = SliderClosedForTutorial;
    }
}

void TextSliderLayer::onShareTouched(MenuItem*) {
    if (sliderType == SliderTypeTutorial) {
        return;
    }
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    SceneManager* settings = SceneManager::sharedManager();
    std::string message = settings->getMenuText("ShareMessage");
    Sprite* picture = nullptr;
    std::optional<std::string> imageAddress;
    // Holds the current episode's entry, or a value that is not a map when the list has none; the
    // test below then keeps the general message.
    const Value entry = marketEpisodes()[size_t(EpisodeManager::sharedManager()->episodeIndex)];
    // A story drawer shares its episode; without the episode's entry it shares the book.
    if (sliderType == SliderTypeStory && entry.isMap()) {
        message = fillWord(settings->getMenuText("Share_Episode"),
                           {entry["episodeIndexStr"].asString(), entry["name"].asString()});
        const std::string image = entry["imageN"].asString();
        // The picture stays null unless its frame is already in the cache, and the address stays
        // unset when no pattern is configured. Sharing goes ahead with what there is.
        if (SpriteFrameCache::shared().spriteFrameByName(image)) {
            picture = Sprite::createWithSpriteFrameName(image);
        }
        const std::string pattern = OperatorConfig::shared().sharePicture;
        if (!pattern.empty()) {
            imageAddress = fillWord(pattern, {image});
        }
    }
    PelkAPI::sharedAPI()->share(message, std::nullopt, picture, imageAddress);
    PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", "Touch", "Facebook Share");
}

void TextSliderLayer::onFeedBackTouched(MenuItem*) {
    if (sliderType == SliderTypeTutorial) {
        return;
    }
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    PelkAPI::sharedAPI()->sendMail(OperatorConfig::shared().feedbackMail,
                                   SceneManager::sharedManager()->getMenuText("Feedback"), "");
}

void TextSliderLayer::onSwitchTouched(SwitchControl*, ControlEvent) {
    if (sliderType == SliderTypeTutorial) {
        // The finger moved the thumb; the setting stays.
        updateStates(kAtOnce);
        return;
    }
    AudioManager::sharedManager()->playEffect("MainMenu_SwitchButton");
    SceneManager* settings = SceneManager::sharedManager();
    // The new value comes from the stored setting, not from where the thumb stands, and
    // updateStates then moves the switch to match. The event names the new state: "Off" when it
    // was on.
    const bool wasOn = settings->autoPlay;
    settings->setAutoPlay(!wasOn);
    updateStates(kAnimated);
    PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", wasOn ? "Off" : "On", "AutoPlay");
}

void TextSliderLayer::onSwipe(const Swipe&) {}

// The listener hears of the touch even when the episode is then refused, as in the tutorial, for a
// number outside the range or for a pack that is not ready.
void TextSliderLayer::onStartBtnTouched(int episode) {
    if (SliderDelegate* listener = delegate.get()) {
        listener->onSliderCellTouched();
    }
    if (sliderType == SliderTypeTutorial || episode < 0 || episode >= kEpisodeCount) {
        return;
    }
    // Only a ready pack can be played; the others come with the all-episodes download.
    if (EpisodeStateManager::sharedManager()->getMarketStateForEpisode(episode) !=
        EpisodeStateReady) {
        return;
    }
    char label[48];
    std::snprintf(label, sizeof label, "Start Episode%.2d from selector", episode);
    PelkAPI::sharedAPI()->googleAnalyticSetEvent("UX", "Touch", label);
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    EpisodeManager::sharedManager()->goToEpisode(episode, -1, -1, -1);
}

void TextSliderLayer::setSelectedBubblePices(SelectedBubblePieces* pieces) {
    EpisodeCellDelegate::setSelectedBubblePices(pieces);
    if (SliderDelegate* listener = delegate.get()) {
        listener->onPopulateDialog();
    }
}

void TextSliderLayer::onHomeTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    SceneManager::sharedManager()->goToMainMenu(kNoMarketEpisode, kSkipIntro);
}

// Size of the list behind the current view, or 0 while no view has been chosen through changeView.
size_t TextSliderLayer::currentCount() const {
    if (!hasList_) {
        return 0;
    }
    switch (viewType_) {
    case SliderViewDialogue:
        return textList_.size();
    case SliderViewNews:
        return newsList.size();
    case SliderViewEpisodes:
        return episodesList_.size();
    default:
        return 0;
    }
}

size_t TextSliderLayer::numberOfCellsInTableView(TableView*) {
    // Asked first at every reload: the current row is counted once for all the rows.
    if (viewType_ == SliderViewDialogue) {
        currentRow_ = getCurrentTextIndex();
    }
    return currentCount();
}

Size TextSliderLayer::tableCellSizeForIndex(TableView*, size_t idx) { return rowSize(idx); }

// Measures transcript rows a few at a time, so that the reload after the slide finds them in the
// cache. At 8 rows a frame, 18 frames cover 144 rows. Each call scans from the first row but
// counts just those still unmeasured.
void TextSliderLayer::measureAhead(float) {
    // About 5 ms a frame for a transcript's rows; a long transcript is measured within the
    // slide's 18 frames. What is left then is measured by the reload.
    constexpr int kRowsAFrame = 8;
    int measured = 0;
    for (size_t row = 0; row < dialogueHeights_.size() && measured < kRowsAFrame; ++row) {
        if (dialogueHeights_[row] < 0) {
            rowSize(row);
            ++measured;
        }
    }
    // The view is tested too, because rowSize fills dialogueHeights_ only in the dialogue view;
    // after a change of view the heights would stay negative and the timer would go on.
    if (measured == 0 || viewType_ != SliderViewDialogue) {
        unschedule(measureAheadTimer_);
        measureAheadTimer_ = 0;
    }
}

// Finds a row's size by filling a spare cell that is never put in the table and reading its
// layout. Transcript heights are kept after the first time; episode and news rows are measured at
// each request.
Size TextSliderLayer::rowSize(size_t idx) {
    const float width = TabelViewDialogCell::kCellWidth;
    switch (viewType_) {
    case SliderViewDialogue:
        if (idx < textList_.size()) {
            if (!measureDialogue_) {
                measureDialogue_ = TabelViewDialogCell::create();
            }
            if (idx < dialogueHeights_.size() && dialogueHeights_[idx] >= 0) {
                return {width, dialogueHeights_[idx]};
            }
            if (measureDialogue_) {
                // The avatar is shown at the first row and wherever the speaker changes.
                // dialogueCell applies the same rule; if the two differed, rows would be given a
                // height that does not fit their content.
                measureDialogue_->populateCell(
                    textList_[idx],
                    idx == 0 || textList_[idx]->avatar != textList_[idx - 1]->avatar);
                const float height = measureDialogue_->bubbleLayer->contentSize().height + 10;
                if (idx < dialogueHeights_.size()) {
                    dialogueHeights_[idx] = height;
                }
                return {width, height};
            }
        }
        break;
    case SliderViewEpisodes:
        if (idx < episodesList_.size()) {
            if (!measureEpisode_) {
                measureEpisode_ = TabelViewEpisodeCell::create();
            }
            if (measureEpisode_) {
                measureEpisode_->populateCell(episodesList_[idx]);
                return {width, measureEpisode_->contentLayer->contentSize().height + 1};
            }
        }
        break;
    case SliderViewNews:
        if (idx < newsList.size()) {
            if (!measureNews_) {
                measureNews_ = TabelViewNewsCell::create();
            }
            if (measureNews_) {
                measureNews_->populateCell(newsList[idx]);
                return {width, measureNews_->contentLayer->contentSize().height + 1};
            }
        }
        break;
    default:
        break;
    }
    // Size for a row that is out of range or whose measuring cell could not be made.
    return {198, 200};
}

// Builds the row for the current view. The helpers return null for an index past the list or a
// cell that cannot be created.
TableViewCell* TextSliderLayer::tableCellAtIndex(TableView* table, size_t idx) {
    TableViewCell* cell = nullptr;
    switch (viewType_) {
    case SliderViewDialogue:
        cell = dialogueCell(table, idx);
        break;
    case SliderViewEpisodes:
        cell = episodeCell(table, idx);
        break;
    case SliderViewNews:
        cell = newsCell(table, idx);
        break;
    default:
        break;
    }
    // A row that cannot be built stays empty rather than breaking the table.
    return cell ? cell : TableViewCell::create();
}

TableViewCell* TextSliderLayer::dialogueCell(TableView* table, size_t idx) {
    if (idx >= textList_.size()) {
        return nullptr;
    }
    // The views share one table, so a reused cell may be of another view's type. The cast then
    // gives null and a new cell is made. The other two helpers rely on this as well.
    auto* cell = dynamic_cast<TabelViewDialogCell*>(table->dequeueCell());
    if (!cell) {
        cell = TabelViewDialogCell::create();
    }
    if (!cell) {
        return nullptr;
    }
    const bool showAvatar = idx == 0 || textList_[idx]->avatar != textList_[idx - 1]->avatar;
    cell->delegate = this;
    cell->populateCell(textList_[idx], showAvatar);
    // Set on each fill, true or false, because a reused cell may still carry the mark of its
    // former row.
    cell->setSelected(int(idx) == currentRow_);
    return cell;
}

TableViewCell* TextSliderLayer::episodeCell(TableView* table, size_t idx) {
    if (idx >= episodesList_.size()) {
        return nullptr;
    }
    auto* cell = dynamic_cast<TabelViewEpisodeCell*>(table->dequeueCell());
    if (!cell) {
        cell = TabelViewEpisodeCell::create();
    }
    if (!cell) {
        return nullptr;
    }
    cell->delegate = this;
    cell->populateCell(episodesList_[idx]);
    return cell;
}

TableViewCell* TextSliderLayer::newsCell(TableView* table, size_t idx) {
    if (idx >= newsList.size()) {
        return nullptr;
    }
    auto* cell = dynamic_cast<TabelViewNewsCell*>(table->dequeueCell());
    if (!cell) {
        cell = TabelViewNewsCell::create();
    }
    if (!cell) {
        return nullptr;
    }
    cell->populateCell(newsList[idx]);
    return cell;
}

// In the transcript a tap jumps to that text's place within the current episode; in the episodes
// view it acts as a press on the row's start button. News rows do nothing here beyond telling the
// listener.
void TextSliderLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    if (SliderDelegate* listener = delegate.get()) {
        listener->onSliderCellTouched();
    }
    if (sliderType == SliderTypeTutorial || !cell) {
        return;
    }
    if (viewType_ == SliderViewDialogue) {
        if (cell->idx() < textList_.size()) {
            Ref<TextObject> text = textList_[cell->idx()];
            EpisodeManager* position = EpisodeManager::sharedManager();
            position->goToEpisode(position->episodeIndex, text->episodeSceneIndex, text->sceneIndex,
                                  text->chapterIndex);
        }
    } else if (viewType_ == SliderViewEpisodes) {
        if (auto* episode = dynamic_cast<TabelViewEpisodeCell*>(cell)) {
            episode->onStartButtonPressed(nullptr);
        }
    }
}

// Adds the dim layer and the swipe recognizer to the parent, which exists only once the drawer is
// placed in a scene. The null tests keep a repeated call from adding a second pair.
void TextSliderLayer::afterSceneShown() {
    GuiBaseLayer::afterSceneShown();
    if (sliderType == SliderTypeMainMenu) {
        SpriteFrameCache::shared().addSpriteFramesWithFile(avatarSheet());
    }
    loadHud();
    Node* host = parent();
    if (!host) {
        return;
    }
    if (!dimLayer) {
        TouchLayer* dim = TouchLayer::create();
        host->addChild(dim, kDimZ);
        dim->setTouchMode(TouchMode::OneByOne);
        dim->setTouchPriority(kDimPriority);
        dim->delegate = this;
        dimLayer = dim;
    }
    if (!swipeRecognizer) {
        SwipeRecognizer* swipe =
            SwipeRecognizer::create(kSwipeRight, SwipeCallback(this, &TextSliderLayer::onSwipe));
        host->addChild(swipe);
        swipeRecognizer = swipe;
    }
}

// Takes the drawer apart when it leaves the stage. The base class comes last, after the helpers on
// the parent are gone.
void TextSliderLayer::leaveScene() {
    // Holds the drawer until the end of the method, since the releases below could otherwise drop
    // its last reference while it is still running.
    Ref<TextSliderLayer> keep = this;
    selectedPieces_ = nullptr;
    marketBtnGlow_ = nullptr;
    textList_.clear();
    dialogueHeights_.clear();
    unschedule(measureAheadTimer_);
    measureAheadTimer_ = 0;
    newsList.clear();
    episodesList_.clear();
    // Cleared with the lists and before the table goes, so that a late question from the table is
    // answered with no rows.
    hasList_ = false;
    measureDialogue_ = nullptr;
    measureEpisode_ = nullptr;
    measureNews_ = nullptr;
    if (tableView) {
        tableView->removeFromParent();
        // The null pointer is the sign that the drawer is finished: showHideSlider and
        // changeStateToEpisodeSelector test it and return.
        tableView = nullptr;
    }
    // The dim layer and the recognizer stand on the parent; they go with the drawer.
    if (Ref<TouchLayer> dim = dimLayer.get()) {
        // The tie back to the drawer is cut before the removal, so the layer can no longer call a
        // drawer that is going away. The local reference keeps the layer alive through both steps.
        dim->delegate = nullptr;
        dim->removeFromParent();
    }
    if (Ref<SwipeRecognizer> swipe = swipeRecognizer.get()) {
        swipe->clearTarget();
        swipe->removeFromParent();
    }
    GuiBaseLayer::leaveScene();
}

// Accepts a touch only when it falls on the panel. The point is converted to the parent's space
// because that is where boundingBox lies, so the test follows the drawer as it slides.
bool TextSliderLayer::touchBegan(Touch* touch) {
    const Point location =
        parent() ? parent()->convertToNodeSpace(touch->location()) : touch->location();
    return boundingBox().contains(location);
}

}  // namespace mokt
