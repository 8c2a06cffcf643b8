// The message box, the force-update notice and the plain card: what closes them and what
// does not, the close button that fires once, and the size keys of each language. A tap on a
// dim that closes its dialog reaches nothing under it, and of two dialogs only the upper answers;
// a dialog over a story's open drawer answers before the drawer and the HUD.

#include <functional>
#include <tuple>
#include <vector>

#include "bridge/PelkAPI.h"
#include "menus/about/AboutMenuLayer.h"
#include "menus/about/ContactUsLayer.h"
#include "menus/dialogs/CustomPopupLayer.h"
#include "menus/dialogs/ForceUpdateLayer.h"
#include "menus/dialogs/InstallDialogs.h"
#include "menus/dialogs/MessageBoxLayer.h"
#include "menus/gate/ParentalGateLayer.h"
#include "menus/mainmenu/MenuBookStage.h"
#include "menus/settings/SettingsMenuLayer.h"
#include "menus/splash/AndroidSplashScene.h"
#include "platform/actions/Actions.h"
#include "platform/input/TouchDispatcher.h"
#include "story/bubbles/MessagesManager.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkDefaultScene.h"
#include "story/scenes/PelkScene.h"
#include "support/Beneath.h"

namespace mokt::test {
namespace {

// Sends the press and the release through the dispatcher in the same frame, with no time between
// them. Priorities and the claiming of touches therefore count as they do for a real finger, which
// calling a dialog's handler directly would bypass.
void tap(Point at) {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    touches.touchesBegan({{1, at}});
    touches.touchesEnded({{1, at}});
}

// Counts what a dialog tells its delegate.
struct Watcher : Creatable<Watcher, Node>, PopupWithOverlayDelegate {
    // The two counters show that a dialog reports its showing and its hiding once each. A second
    // close that slipped through would make `hidden` 2.
    int shown = 0;
    int hidden = 0;
    void onShowPopupWithOverlay(Layer*) override { ++shown; }
    void onAfterHidePopupWithOverlay(Layer*) override { ++hidden; }
};

// Puts dialogs over a plain scene and touches them at points on the screen. open() adds a dialog,
// ties it to the watcher and waits until it stands at full size. After that the tests look at what
// is left on the scene, at the watcher's counters and at the host log. Closing takes time, so a
// check that a dialog has gone has to follow an advance().
class DialogsTest : public MenuBookStage {
protected:
    void SetUp() override {
        MenuBookStage::SetUp();
        // The base set-up may skip the test, but a skip only leaves the function that made it.
        // Without this return the scene would be built on a stage that is not ready.
        if (IsSkipped()) {
            return;
        }
        scene = PelkDefaultScene::create();
        show(scene);
        watcher = Watcher::create();
        scene->addChild(watcher);
    }

    // Keeps the caller's own dialog type, so its fields can be read without a cast. The delegate
    // is set before showLayer(), otherwise the report of the showing would be missed. The 0.4 s
    // covers the scale-in.
    template <class Dialog>
    Dialog* open(Dialog* dialog, int z) {
        scene->addChild(dialog, z);
        dialog->delegate = watcher.get();
        dialog->showLayer();
        advance(0.4f);
        return dialog;
    }

    bool onStage(Node* node) const { return node->parent() == scene.get(); }
    // Counts the touch layers that are direct children of the scene, which are the dims the
    // dialogs put there. One dialog gives 1, so the dialog itself is not counted.
    size_t overlays() const {
        size_t count = 0;
        for (const auto& child : scene->children()) {
            count += dynamic_cast<TouchLayer*>(child.get()) ? 1 : 0;
        }
        return count;
    }

    Ref<PelkDefaultScene> scene;
    Ref<Watcher> watcher;
};

// The closing is looked at twice. After 0.15 s the box is still on the scene and already smaller,
// and 0.3 s later the box and its dim are both gone. Taking the box away at once would fail the
// first look.
TEST_F(DialogsTest, AMessageBoxClosesOnATouchOutsideWithTheScaleOut) {
    Ref<MessageBoxLayer> box = open(MessageBoxLayer::create("No connection", "Try again."), 32);
    ASSERT_EQ(overlays(), 1u);
    EXPECT_EQ(watcher->shown, 1);
    EXPECT_FLOAT_EQ(box->scale(), 1);

    // Inside the body a touch is the dialog's and closes nothing.
    tap(box->background->position());
    advance(0.4f);
    EXPECT_TRUE(onStage(box));

    tap({5, 5});
    advance(0.15f);
    EXPECT_TRUE(onStage(box));
    EXPECT_LT(box->scale(), 1);
    advance(0.3f);
    EXPECT_FALSE(onStage(box));
    EXPECT_EQ(overlays(), 0u);
    EXPECT_EQ(watcher->hidden, 1);
}

// The dim has to claim the whole tap, release included, although that same tap closes the dialog.
TEST_F(DialogsTest, EveryDimThatClosesItsDialogKeepsTheTapFromWhatLiesUnderIt) {
    const std::pair<const char*, std::function<PopupWithOverlayLayer*()>> dialogs[] = {
        {"message box", [] { return MessageBoxLayer::create("No connection", "Try again."); }},
        {"settings", [] { return SettingsMenuLayer::create(); }},
        {"about", [] { return AboutMenuLayer::create(); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        Ref<Beneath> button = Beneath::create();
        Ref<PopupWithOverlayLayer> dialog = open(make(), 32);
        const Point outside{5, 5};
        // The point has to lie outside the body, or the tap would not test the dim at all.
        ASSERT_FALSE(dialog->background->boundingBox().contains(outside));
        tap(outside);
        advance(0.4f);
        EXPECT_FALSE(onStage(dialog));
        EXPECT_EQ(button->touched, 0);
        // With the dialog gone, the button answers again.
        tap(outside);
        // The same tap now reaches the button. This shows that the zero above was the dim's doing
        // and not a button that could not be touched at that point.
        EXPECT_EQ(button->touched, 1);
        // Each round makes a new button. The old one would stay registered at the same place and
        // could take the next round's tap.
        Director::shared().touchDispatcher().removeHandler(button.get());
    }
}

TEST_F(DialogsTest, ADialogOverAnotherIsTheOnlyOneThatAnswersUntilItHasGone) {
    // "Write to us" gets its gate from the scene directory, so the gate has to be installed before
    // the first tap.
    installParentalGate(SceneDirectory::shared());
    Ref<AboutMenuLayer> about = open(AboutMenuLayer::create(), 32);
    TabView* tabs = about->tabView;
    tabs->tabClicked(tabs->tabItems()[1]);
    auto* contact = dynamic_cast<ContactUsLayer*>(tabs->getTabViewArray()[1].get());
    ASSERT_NE(contact, nullptr);
    // Taps are given in world coordinates, so the middle of the item is converted from the item's
    // own space. The point is kept because it is tapped both with and without the gate over it.
    const Point writeToUs = contact->feedbackItem->convertToWorldSpace(
        {contact->feedbackItem->contentSize().width / 2,
         contact->feedbackItem->contentSize().height / 2});
    const Point aboutClose = about->closeMenu->position();
    // Returns a list and not the first match, because a second gate is the sign that a tap went
    // through to "Write to us".
    const auto gates = [this] {
        std::vector<ParentalGateLayer*> found;
        for (const auto& child : scene->children()) {
            if (auto* gate = dynamic_cast<ParentalGateLayer*>(child.get()); gate) {
                found.push_back(gate);
            }
        }
        return found;
    };

    // "Write to us" opens the gate over About.
    tap(writeToUs);
    advance(0.4f);
    ASSERT_EQ(gates().size(), 1u);
    Ref<ParentalGateLayer> gate = gates()[0];
    // The two points are chosen to meet the gate differently: one lies on its body, the other on
    // its dim. If the layout changes, these lines fail before the taps lose their meaning.
    ASSERT_TRUE(gate->background->boundingBox().contains(writeToUs));
    ASSERT_FALSE(gate->background->boundingBox().contains(aboutClose));

    // The gate's body over "Write to us" and its dim over About's close button: nothing under
    // the gate answers, and both stay.
    tap(writeToUs);
    tap(aboutClose);
    advance(0.4f);
    EXPECT_EQ(gates().size(), 1u);
    // About's close button lies under the second tap, so About would be gone if the tap had
    // reached it. The gate stays too, which means that a tap on its dim does not close it.
    EXPECT_TRUE(onStage(about));
    EXPECT_TRUE(onStage(gate));

    // Its own close button still answers; then About does again.
    tap(gate->closeMenu->position());
    advance(0.4f);
    EXPECT_TRUE(gates().empty());
    // The tap that did nothing a moment ago opens a gate again, so About has taken its touches
    // back.
    tap(writeToUs);
    advance(0.4f);
    EXPECT_EQ(gates().size(), 1u);
}

// A story scene with an empty layer: its drawer and its HUD.
struct BareStory : Creatable<BareStory, PelkScene> {
    bool setUpScene() {
        // The layer comes first, so the base set-up does not meet an empty mainLayer.
        mainLayer = PelkLayer::create();
        return PelkScene::setUpScene();
    }
};

// The open drawer listens for touches ahead of the usual dialogs, so a gate opened over it has to
// answer earlier still. The test first reads the priorities over a closed drawer, then opens the
// drawer and taps at what lies beneath the gate.
TEST_F(DialogsTest, TheGateOverTheOpenDrawerIsAllThatAnswersUntilItHasGone) {
    installParentalGate(SceneDirectory::shared());
    SceneManager* settings = SceneManager::sharedManager();
    // With the tutorial marked as shown, the story scene does not put one up. It would claim the
    // touches meant for the drawer and the gate.
    settings->setIsTutorialShowed(true);
    Ref<BareStory> story = BareStory::create();
    ASSERT_NE(story, nullptr);
    Director::shared().replaceScene(story);
    advance(0.2f);
    TextSliderLayer* drawer = story->textSlider;
    // The middle of a node on the screen, found from its own size, whatever parents it sits in.
    const auto centre = [](const Node* node) {
        return node->convertToWorldSpace(
            {node->contentSize().width / 2, node->contentSize().height / 2});
    };
    const auto gates = [&story] {
        std::vector<ParentalGateLayer*> found;
        for (const auto& child : story->children()) {
            if (auto* gate = dynamic_cast<ParentalGateLayer*>(child.get())) {
                found.push_back(gate);
            }
        }
        return found;
    };

    // Over the closed drawer the gate keeps a lone dialog's priorities.
    PelkAPI::sharedAPI()->Rate();
    advance(0.4f);
    ASSERT_EQ(gates().size(), 1u);
    EXPECT_EQ(gates()[0]->touchPriority(), kDialogPriority);
    EXPECT_EQ(gates()[0]->overlay->touchPriority(), kOverlayPriority);
    EXPECT_EQ(gates()[0]->choicesMenu()->touchPriority(), kDialogControlPriority);
    EXPECT_EQ(gates()[0]->closeMenu->touchPriority(), ParentalGateLayer::kCloseMenuPriority);
    tap(gates()[0]->closeMenu->position());
    advance(0.4f);
    ASSERT_TRUE(gates().empty());

    // Feedback opens the gate over the open drawer.
    drawer->showHideSlider();
    advance(0.5f);
    ASSERT_TRUE(drawer->isOpen());
    tap(centre(drawer->feedbackButton));
    advance(0.4f);
    ASSERT_EQ(gates().size(), 1u);
    Ref<ParentalGateLayer> gate = gates()[0];
    // The setting may start either way, so the checks compare with this value and not with a fixed
    // one.
    const bool autoPlay = settings->autoPlay;

    // The gate's body over the drawer's buttons, its dim over the drawer's switch and over the
    // home button: nothing beneath the gate answers. (Next lies under the open drawer.)
    const std::tuple<const char*, Point, bool> beneath[] = {
        {"episodes", centre(drawer->episodesButton), true},
        {"tutorial", centre(drawer->tutorialButton), true},
        {"auto-play", centre(drawer->autoPlaySwitch), false},
        {"home", centre(story->homeItem), false},
    };
    for (const auto& [name, at, onBody] : beneath) {
        SCOPED_TRACE(name);
        ASSERT_EQ(gate->background->boundingBox().contains(at), onBody);
        tap(at);
        advance(0.4f);
        // Each check would catch a tap that went through or closed something: another gate or
        // none, a closed drawer, a turn to the episodes, a changed auto-play, or a scene on its
        // way in from the home button.
        EXPECT_EQ(gates().size(), 1u);
        EXPECT_TRUE(drawer->isOpen());
        EXPECT_EQ(drawer->viewType(), SliderViewDialogue);
        EXPECT_EQ(settings->autoPlay, autoPlay);
        EXPECT_EQ(Director::shared().incomingScene(), story.get());
    }

    // With the gate gone, the drawer answers again.
    tap(gate->closeMenu->position());
    advance(0.4f);
    EXPECT_TRUE(gates().empty());
    ASSERT_TRUE(drawer->isOpen());
    // Two of the points that were dead under the gate now work, so they were well aimed all along.
    tap(centre(drawer->autoPlaySwitch));
    EXPECT_NE(settings->autoPlay, autoPlay);
    tap(centre(drawer->episodesButton));
    EXPECT_EQ(drawer->viewType(), SliderViewEpisodes);
}

TEST_F(DialogsTest, ALoneDialogKeepsItsPriorities) {
    Ref<MessageBoxLayer> box = open(MessageBoxLayer::create("Title", "Text"), 32);
    EXPECT_EQ(box->touchPriority(), kDialogPriority);
    EXPECT_EQ(box->overlay->touchPriority(), kOverlayPriority);
    EXPECT_EQ(box->closeMenu->touchPriority(), kDialogControlPriority);
    Ref<ParentalGateLayer> gate = ParentalGateLayer::create(std::nullopt, std::nullopt);
    // The box has to be gone before the gate opens. Otherwise the gate would be a dialog over
    // another one and not a lone one.
    box->hideLayer();
    advance(0.4f);
    open(gate.get(), 50);
    EXPECT_EQ(gate->touchPriority(), kDialogPriority);
    // The gate's close button has a priority of its own, apart from the one its choices share with
    // the controls of other dialogs.
    EXPECT_EQ(gate->closeMenu->touchPriority(), ParentalGateLayer::kCloseMenuPriority);
    EXPECT_EQ(gate->choicesMenu()->touchPriority(), kDialogControlPriority);
}

TEST_F(DialogsTest, ADialogThatPausesItsSceneStillScalesInAndTheSceneResumesAfterIt) {
    Ref<MessageBoxLayer> box = MessageBoxLayer::create("Title", "Text");
    scene->addChild(box, 32);
    // The scene itself is the delegate here, since it is the one that pauses and resumes on the
    // dialog's reports. That is why open(), which would set the watcher, is not used.
    box->delegate = scene.get();
    Ref<Node> ticking = Node::create();
    scene->addChild(ticking);
    // Ten seconds outlast the test's 1.8 s, so a node that stands still has been paused and has
    // not simply arrived.
    ticking->runAction(moveBy(10, {100, 0}));
    box->showLayer();
    advance(0.4f);
    // The box is a child of the paused scene, yet its own scaling has to run on. If it were paused
    // too, it would stay short of full size.
    EXPECT_FLOAT_EQ(box->scale(), 1);
    const float stoodAt = ticking->position().x;
    advance(0.5f);
    EXPECT_FLOAT_EQ(ticking->position().x, stoodAt) << "the scene is paused under the dialog";
    box->hideLayer();
    advance(0.4f);
    EXPECT_EQ(box->parent(), nullptr);
    advance(0.5f);
    EXPECT_GT(ticking->position().x, stoodAt) << "and goes on after it";
}

// The close button is tapped twice within one frame and once more while the box is shrinking. The
// first tap has to disable the item at once, because waiting until the box is gone would let the
// others through.
TEST_F(DialogsTest, TheCloseButtonFiresOnceHoweverOftenItIsTouched) {
    Ref<MessageBoxLayer> box = open(MessageBoxLayer::create("Title", "Text"), 32);
    // The place is read before the first tap, so the three taps go to the same point on the
    // screen.
    const Point close = box->closeMenu->position();
    tap(close);
    tap(close);
    advance(0.1f);
    tap(close);
    EXPECT_FALSE(box->closeItem->isEnabled());
    advance(0.5f);
    EXPECT_FALSE(onStage(box));
    EXPECT_EQ(watcher->hidden, 1);
    EXPECT_EQ(callsOf("playAudio").size(), 1u) << "one click sound";
}

TEST_F(DialogsTest, TheUpdateNoticeStaysWhateverIsTouched) {
    Ref<ForceUpdateLayer> notice = open(ForceUpdateLayer::create(), 60);
    // There is no close item at all, so the taps on the dim and on the body are the ways left to
    // try.
    EXPECT_EQ(notice->closeItem, nullptr);
    tap({5, 5});
    tap(notice->background->position());
    advance(0.5f);
    EXPECT_TRUE(onStage(notice));
    EXPECT_FLOAT_EQ(notice->scale(), 1);

    // The update button asks for the store and leaves the notice up.
    tap(notice->updateMenu->position());
    advance(0.5f);
    EXPECT_TRUE(onStage(notice));
    // The update button must not close the notice either, so no hiding is reported.
    EXPECT_EQ(watcher->hidden, 0);
}

TEST_F(DialogsTest, TheInstalledHookMakesANoticeThatShowsItselfWhenAdded) {
    installForceUpdate(SceneDirectory::shared());
    Node* made = SceneDirectory::shared().forceUpdateLayer();
    ASSERT_NE(made, nullptr);
    Ref<Node> notice = made;
    // showLayer() is not called here and open() is not used. Entering the scene has to be enough,
    // since the code that gets the notice from the directory knows it only as a Node.
    scene->addChild(notice, 60);
    advance(0.4f);
    EXPECT_EQ(overlays(), 1u);
    EXPECT_FLOAT_EQ(notice->scale(), 1);
}

TEST_F(DialogsTest, RightToLeftDialogsTakeTheirOwnSizeKeys) {
    struct Case {
        int language;
        const char *boxTitle, *boxText, *updateTitle;
    };
    for (const Case& c : {Case{PelkLanguageEnglish, "20", "15", "25"},
                          Case{PelkLanguageArabic, "15", "16", "20"}}) {
        // The language is set before the dialogs are made, as they pick their size keys while they
        // are built.
        useLanguage(c.language);
        SceneManager* words = SceneManager::sharedManager();
        // A key that is not found would make both sides of the comparison zero and let it pass, so
        // the size has to be a real one first.
        ASSERT_GT(words->getFontSize(c.boxTitle), 0);
        Ref<MessageBoxLayer> box = MessageBoxLayer::create("T", "A text");
        ASSERT_TRUE(box);
        EXPECT_FLOAT_EQ(box->titleLabel->fontSize(), float(words->getFontSize(c.boxTitle)));
        EXPECT_FLOAT_EQ(box->textLabel->fontSize(), float(words->getFontSize(c.boxText)));
        Ref<ForceUpdateLayer> notice = ForceUpdateLayer::create();
        ASSERT_TRUE(notice);
        EXPECT_FLOAT_EQ(notice->titleLabel->fontSize(), float(words->getFontSize(c.updateTitle)));
        EXPECT_EQ(notice->titleLabel->string(), words->getMenuText("ForceUpdate_Titile"));
        EXPECT_EQ(notice->titleLabel->color(), kDialogTextColor);
    }
}

TEST_F(DialogsTest, TheMessageBoxTextWrapsInsideItsBody) {
    Ref<MessageBoxLayer> box = MessageBoxLayer::create(
        "No connection", "The files could not be fetched. Please try again in a little while.");
    ASSERT_TRUE(box);
    const Rect body = box->background->boundingBox();
    const Rect text = box->textLabel->boundingBox();
    // The text keeps 20 points less than the width of the body. The extra half point allows for
    // rounding when the text is measured.
    EXPECT_LE(text.size.width, body.size.width - 20 + 0.5f);
    EXPECT_GT(text.origin.y, body.origin.y);
    // With y pointing up, the bottom of the title plus its height is its top edge, and that has to
    // stay below the top of the body.
    EXPECT_LT(box->titleLabel->boundingBox().origin.y + box->titleLabel->contentSize().height,
              body.origin.y + body.size.height);
}

TEST_F(DialogsTest, ThePlainCardHoldsItsTitleAndTextInsideItsBody) {
    Ref<CustomPopupLayer> card = CustomPopupLayer::create("Title", "Text");
    ASSERT_TRUE(card);
    // The title is a child of the card's background, so the positions below are in the card's own
    // space and not in the scene's.
    EXPECT_EQ(card->titleLabel->parent(), card->background.get());
    EXPECT_EQ(card->closeMenu->touchPriority(), kDialogPriority);
    const Size inside = card->background->contentSize();
    // The label's position is its middle, so half its height is added to get its top edge. That
    // edge lies 10 below the top of the card: on a card 200 high it would be at 190.
    EXPECT_NEAR(card->titleLabel->position().y + card->titleLabel->contentSize().height / 2,
                inside.height - 10, 0.5f);
}

// The splash's failure box over the start button: the tap on the dim closes the box and starts
// no second download.
class SplashFailureTest : public MenuBookStage {
protected:
    // The messages manager is shared between tests. It is reset while the stage still stands, and
    // only then does the base take the stage down.
    void TearDown() override {
        MessagesManager::sharedManager()->reset();
        MenuBookStage::TearDown();
    }
};

TEST_F(SplashFailureTest, ATapOnTheFailureBoxsDimOverTheStartButtonStartsNothing) {
    MessagesManager::sharedManager()->reset();
    AndroidSplashScene* splash = AndroidSplashScene::create(-1, false);
    ASSERT_NE(splash, nullptr);
    show(splash);
    AndroidSplashLayer* layer = splash->splashLayer();
    // The start button is not there from the beginning, and the wait covers the time until the
    // splash shows it.
    advance(10.5f);
    ASSERT_TRUE(layer->buttonMenu()->isVisible());
    const Point start = layer->buttonMenu()->position();
    const auto downloads = [this] { return callsOf("startDownload").size(); };

    tap(start);
    ASSERT_EQ(downloads(), 1u);
    layer->onDownloadFailed();
    advance(0.5f);
    // The box is looked up afresh at each call. After it closes the answer is null, where a kept
    // pointer would refer to a box that may be gone.
    const auto box = [splash]() -> MessageBoxLayer* {
        for (const auto& child : splash->children()) {
            if (auto* found = dynamic_cast<MessageBoxLayer*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    };
    ASSERT_NE(box(), nullptr);
    // The start button has to lie under the dim and clear of the body, or the next tap would not
    // be the case in question.
    ASSERT_FALSE(box()->background->boundingBox().contains(start));

    tap(start);
    advance(0.5f);
    EXPECT_EQ(box(), nullptr);
    // The same point is tapped three times: the first starts a download, the second only closes
    // the box, and the third starts the next. The count therefore goes 1, 1, 2.
    EXPECT_EQ(downloads(), 1u);
    // The button is there to try again.
    tap(start);
    EXPECT_EQ(downloads(), 2u);
}

}  // namespace
}  // namespace mokt::test
