// The side drawer: opening and closing with the host's calls and the close reasons, the
// transcript and its current row, the jumps it offers (a transcript line, an episode's Start),
// the auto-play switch, and the tutorial's drawer that only opens and closes.

#include <gtest/gtest.h>

#include "DrawerFixture.h"
#include "platform/files/UserDefault.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/widgets/Menu.h"
#include "story/drawer/DrawerPieces.h"
#include "story/drawer/TabelViewDialogCell.h"
#include "story/drawer/TabelViewEpisodeCell.h"
#include "story/scenes/TempScene.h"
#include "support/Beneath.h"

namespace mokt {
namespace {

using test::Beneath;
using test::DrawerFixture;

using Strings = std::vector<std::string>;

class TextSliderLayerTest : public DrawerFixture {
protected:
    float windowWidth() const { return Director::shared().winSize().width; }
    float drawerWidth() const { return drawer->background->contentSize().width; }
    TouchLayer* dim() const { return drawer->dimLayer.get(); }
    // The middle of a row of the table on the screen.
    Point rowCentre(size_t row) const {
        const Size size = drawer->tableCellSizeForIndex(drawer->tableView, row);
        return drawer->tableView->cellAtIndex(row)->convertToWorldSpace(
            {size.width / 2, size.height / 2});
    }
    template <class Cell>
    Cell* cell(size_t row) const {
        return dynamic_cast<Cell*>(drawer->tableView->cellAtIndex(row));
    }
};

TEST_F(TextSliderLayerTest, OpensAndClosesTellingTheHostAndDimmingTheScene) {
    stageDrawer(SliderTypeStory);
    host->pausesScene = true;
    ASSERT_NE(dim(), nullptr);
    EXPECT_FLOAT_EQ(drawer->position().x, windowWidth());

    drawer->showHideSlider();
    EXPECT_EQ(host->calls, (Strings{"show"}));
    EXPECT_TRUE(drawer->isSliding());
    // A second toggle while it slides is ignored.
    drawer->showHideSlider();
    advance(0.5f);
    EXPECT_TRUE(drawer->isOpen());
    EXPECT_FALSE(drawer->isSliding());
    // The scene paused itself, yet the drawer and its dim layer moved.
    EXPECT_FLOAT_EQ(drawer->position().x, windowWidth() - drawerWidth());
    EXPECT_EQ(dim()->opacity(), 150);
    EXPECT_EQ(hostCalls("sendScreen"), (Strings{"sendScreen Episode Slider"}));

    // A tap on the dimmed scene, left of the drawer, closes it and reaches nothing under it.
    Ref<Beneath> button = Beneath::create();
    tap({40, 200});
    advance(0.5f);
    EXPECT_EQ(button->touched, 0);
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_FLOAT_EQ(drawer->position().x, windowWidth());
    EXPECT_EQ(dim()->opacity(), 0);
    EXPECT_FALSE(dim()->isTouchEnabled());
    EXPECT_EQ(host->calls, (Strings{"show", "populate", "afterShow", "hide", "afterHide -1"}));
    EXPECT_EQ(drawer->closeReason, SliderClosedByUser);
}

TEST_F(TextSliderLayerTest, TheTutorialButtonClosesWithItsReasonAndTheNextCloseClearsIt) {
    stageDrawer(SliderTypeStory);
    open();
    tap(centreOf(drawer->tutorialButton));
    advance(0.5f);
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_EQ(drawer->closeReason, SliderClosedForTutorial);

    // The opening button, twice quickly: the second tap comes while it slides.
    tap(centreOf(drawer->sliderButton));
    tap(centreOf(drawer->sliderButton));
    advance(0.5f);
    EXPECT_TRUE(drawer->isOpen());
    tap(centreOf(drawer->sliderButton));
    advance(0.5f);
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_EQ(drawer->closeReason, SliderClosedByUser);
}

TEST_F(TextSliderLayerTest, TheTranscriptLeavesOutHiddenAndFakeTextsAndAlternatesSpeakers) {
    stageDrawer(SliderTypeStory);
    open();
    Strings rows;
    for (size_t row = 0; row < drawer->transcript().size(); ++row) {
        // Built as the table builds a row, whether or not it is in view.
        Ref<TableViewCell> built = drawer->tableCellAtIndex(drawer->tableView, row);
        auto* line = dynamic_cast<TabelViewDialogCell*>(built.get());
        ASSERT_NE(line, nullptr);
        const TextObject* text = drawer->transcript()[row];
        rows.push_back(text->text + (text->isSideFlag ? " | right" : " | left") +
                       (line->avatar->isVisible() ? " | avatar" : ""));
    }
    // Speakers A, B, A alternate, each with its avatar; the narrator's three lines keep one
    // side and show the avatar on the first only.
    EXPECT_EQ(rows,
              (Strings{"Hello from the camp. | left | avatar", "The well is far. | right | avatar",
                       "Then we walk. | left | avatar", "Night falls. | right | avatar",
                       "The stars come out. | right", "Everyone sleeps. | right"}));
}

TEST_F(TextSliderLayerTest, TheSeventhEpisodesArabicNameIsSetSmaller) {
    const struct {
        int language;
        const char* index;
        float size;
    } cases[] = {
        {PelkLanguageArabic, "6", 13},
        {PelkLanguageArabic, "5", 14},
        {PelkLanguageEnglish, "6", 14},
    };
    for (const auto& c : cases) {
        SceneManager::sharedManager()->setLanguage(c.language);
        Ref<TabelViewEpisodeCell> row = TabelViewEpisodeCell::create();
        ASSERT_NE(row, nullptr);
        row->populateCell(test::map({{"name", "Story"}, {"index", c.index}, {"state", "5"}}));
        EXPECT_FLOAT_EQ(row->nameLabel->fontSize(), c.size) << c.language << " " << c.index;
    }
}

TEST_F(TextSliderLayerTest, TheCurrentRowCountsOnlyTheVisibleTextsBeforeIt) {
    const struct {
        int chapter;
        int row;
    } cases[] = {
        {0, 0}, {1, 1},  // the hidden text: the next visible line is highlighted
        {2, 1}, {3, 2},  // the fake text
        {4, 2},
    };
    stageDrawer(SliderTypeStory);
    for (const auto& c : cases) {
        EpisodeManager::sharedManager()->chapterIndex = c.chapter;
        EXPECT_EQ(drawer->getCurrentTextIndex(), c.row) << "chapter " << c.chapter;
    }
    // Only the current row is tinted, also after the current text moves on.
    open();
    auto tinted = [&] {
        Strings rows;
        for (size_t row = 0; row < drawer->transcript().size(); ++row) {
            TabelViewDialogCell* line = cell<TabelViewDialogCell>(row);
            const bool white = line->label->color() == Color3B{255, 255, 255};
            const bool blue = line->bubblePieces.front()->color() == Color3B{41, 178, 247};
            rows.push_back(white && blue ? "current" : (!white && !blue ? "-" : "mixed"));
        }
        return rows;
    };
    EXPECT_EQ(tinted(), (Strings{"-", "-", "current", "-", "-", "-"}));
    ASSERT_NE(drawer->getSelectedBubblePices(), nullptr);
    EXPECT_EQ(drawer->getSelectedBubblePices()->label, cell<TabelViewDialogCell>(2)->label);
    close();
    EpisodeManager::sharedManager()->chapterIndex = 0;
    open();
    EXPECT_EQ(tinted(), (Strings{"current", "-", "-", "-", "-", "-"}));
}

TEST_F(TextSliderLayerTest, ATapOnATranscriptLineGoesToItsChapter) {
    stageDrawer(SliderTypeStory);
    open();
    tap(rowCentre(3));  // "Night falls.", group 1 scene 0 chapter 0
    EXPECT_EQ(host->calls.back(), "cell");
    EpisodeManager* position = EpisodeManager::sharedManager();
    EXPECT_EQ(position->episodeIndex, 0);
    EXPECT_EQ(position->episodeSceneIndex, 1);
    EXPECT_EQ(position->sceneIndex, 0);
    EXPECT_EQ(position->chapterIndex, 0);
    EXPECT_EQ(SceneManager::sharedManager()->currentEpisodeScene, 1);
}

TEST_F(TextSliderLayerTest, AnEpisodeStartsOnlyWhenItsPackIsReady) {
    const struct {
        int state;
        bool starts;
    } cases[] = {
        {EpisodeStateReady, true},
        {EpisodeStateNotSet, false},
        {EpisodeStateUpdateAnnounced, false},
        {EpisodeStateNotDownloaded, false},
        {EpisodeStateDownloading, false},
        {EpisodeStateDownloaded, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(0, c.state);
        EpisodeManager::sharedManager()->episodeIndex = 4;
        stageDrawer(SliderTypeStory);
        open();
        drawer->activeateEpisodeSelector();
        EXPECT_EQ(drawer->viewType(), SliderViewEpisodes);
        ASSERT_EQ(drawer->episodes().size(), 7u);
        EXPECT_EQ(drawer->episodes()[0]["state"].asString(), std::to_string(c.state));
        EXPECT_EQ(drawer->episodes()[6]["index"].asString(), "6");
        TabelViewEpisodeCell* first = cell<TabelViewEpisodeCell>(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->startMenu->isVisible(), c.starts);
        EXPECT_EQ(drawer->getMarketBtnGlow(), first->glow.get());

        recorder.calls.clear();
        tap(centreOf(first->titleBackground));  // the row itself
        const Strings started = {"sendEvent UX Touch Start Episode00 from selector"};
        EXPECT_EQ(hostCalls("sendEvent"), c.starts ? started : Strings{});
        EXPECT_EQ(EpisodeManager::sharedManager()->episodeIndex, c.starts ? 0 : 4);
        // The Start button itself does the same.
        recorder.calls.clear();
        EpisodeManager::sharedManager()->episodeIndex = 4;
        first->onStartButtonPressed(first->startItem);
        EXPECT_EQ(hostCalls("sendEvent"), c.starts ? started : Strings{});
        EXPECT_EQ(EpisodeManager::sharedManager()->episodeIndex, c.starts ? 0 : 4);
        Director::shared().reset();
    }
}

TEST_F(TextSliderLayerTest, TheAutoPlaySwitchFlipsTheSettingAndWritesItAtOnce) {
    stageDrawer(SliderTypeStory);
    open();
    SwitchControl* toggle = drawer->autoPlaySwitch;
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(toggle->isVisible());
    for (bool on : {true, false}) {
        tap(toggle->convertToWorldSpace(
            {toggle->contentSize().width / 2, toggle->contentSize().height / 2}));
        advance(0.3f);
        EXPECT_EQ(SceneManager::sharedManager()->autoPlay, on);
        EXPECT_TRUE(UserDefault::shared().hasKey("PelkAutoPlay"));
        EXPECT_EQ(UserDefault::shared().getBoolForKey("PelkAutoPlay", !on), on);
        EXPECT_EQ(toggle->isOn(), on);
        EXPECT_EQ(toggle->thumb()->childByTag(1)->isVisible(), on);
        EXPECT_EQ(toggle->thumb()->childByTag(2)->isVisible(), !on);
    }
    EXPECT_EQ(hostCalls("sendEvent"),
              (Strings{"sendEvent UX On AutoPlay", "sendEvent UX Off AutoPlay"}));
    // The switch belongs to the transcript: the episodes view hides it.
    tap(centreOf(drawer->episodesButton));
    EXPECT_FALSE(toggle->isVisible());
    // Reopened, the drawer shows the transcript with its title and switch again.
    close();
    open();
    EXPECT_EQ(drawer->viewType(), SliderViewDialogue);
    EXPECT_TRUE(toggle->isVisible());
    EXPECT_EQ(drawer->titleLabel->string(), "The story so far");
}

TEST_F(TextSliderLayerTest, TheTutorialsDrawerOnlyOpensAndCloses) {
    stageDrawer(SliderTypeTutorial);
    open();
    EXPECT_TRUE(drawer->isOpen());
    EXPECT_EQ(dim()->opacity(), 0);
    EXPECT_FALSE(dim()->isTouchEnabled());
    recorder.calls.clear();
    host->calls.clear();

    tap(centreOf(drawer->episodesButton));
    tap(centreOf(drawer->shareButton));
    tap(centreOf(drawer->feedbackButton));
    tap(centreOf(drawer->tutorialButton));
    SwitchControl* toggle = drawer->autoPlaySwitch;
    tap(toggle->convertToWorldSpace(
        {toggle->contentSize().width / 2, toggle->contentSize().height / 2}));
    advance(0.5f);
    EXPECT_TRUE(drawer->isOpen());
    EXPECT_EQ(drawer->viewType(), SliderViewDialogue);
    EXPECT_FALSE(SceneManager::sharedManager()->autoPlay);
    EXPECT_FALSE(toggle->isOn());

    // A row tells the host and goes nowhere.
    tap(rowCentre(3));
    EXPECT_EQ(host->calls, (Strings{"cell"}));
    EXPECT_EQ(EpisodeManager::sharedManager()->episodeSceneIndex, 0);
    EXPECT_TRUE(recorder.calls.empty());

    // The opening button still closes it.
    tap(centreOf(drawer->sliderButton));
    advance(0.5f);
    EXPECT_FALSE(drawer->isOpen());
}

TEST_F(TextSliderLayerTest, TheMainMenusDrawerHasNoOpeningOrDialogueButton) {
    stageDrawer(SliderTypeMainMenu);
    EXPECT_FALSE(drawer->sliderMenu->isVisible());
    EXPECT_EQ(drawer->dialogueButton, nullptr);
    EXPECT_EQ(drawer->buttonsMenu->children().size(), 4u);
    EXPECT_EQ(drawer->titleLabel->string(), "News");
    // Opened from code it shows no list and tells its own screen name.
    open();
    EXPECT_EQ(drawer->tableView->cellCount(), 0u);
    EXPECT_EQ(hostCalls("sendScreen"), (Strings{"sendScreen Main menu slider"}));
}

TEST_F(TextSliderLayerTest, ADrawerThatLeftTheStageNoLongerOpens) {
    stageDrawer(SliderTypeStory);
    drawer->removeFromParent();
    EXPECT_EQ(drawer->dimLayer.get(), nullptr);
    drawer->showHideSlider();
    drawer->activeateEpisodeSelector();
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(TextSliderLayerTest, ShareAndFeedbackGoThroughTheParentalGate) {
    std::vector<std::string> gates;
    Ref<Sprite> sharedPicture;
    SceneDirectory::shared().parentalGate = [&](int kind, std::optional<ParentalGateEmailData> mail,
                                                std::optional<ParentalGateShareData> share) {
        if (share) {
            gates.push_back(std::to_string(kind) + " " + share->description);
            sharedPicture = share->sprite;
        }
        if (mail) {
            gates.push_back(std::to_string(kind) + " " + mail->subject);
        }
        return Node::create();
    };
    stageDrawer(SliderTypeStory);
    open();
    tap(centreOf(drawer->shareButton));
    tap(centreOf(drawer->feedbackButton));
    SceneDirectory::shared().parentalGate = nullptr;
    // The word list's pattern takes the episode's number and name; its "%d" stays a text.
    EXPECT_EQ(gates, (Strings{"1 Story 1: Story 1 %d", "2 Write to us"}));
    ASSERT_NE(sharedPicture, nullptr);
    EXPECT_EQ(sharedPicture->displayFrame(),
              SpriteFrameCache::shared().spriteFrameByName("Market_Episode01N"));
    EXPECT_EQ(hostCalls("sendEvent"), (Strings{"sendEvent UX Touch Facebook Share"}));
    // Nothing reaches the host before the gate is answered.
    EXPECT_TRUE(hostCalls("share").empty());
}

}  // namespace
}  // namespace mokt
