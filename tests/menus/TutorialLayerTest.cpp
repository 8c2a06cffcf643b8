// The tutorial: its whole sequence of steps over a paused scene, what closing does in the
// middle of it, and that a second showing starts from the beginning.

#include "menus/tutorial/TutorialLayer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "menus/MenuFixture.h"
#include "platform/animation/Fixtures.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/Sprite.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"

namespace mokt::test {
namespace {

// Stands in for the story's drawer: it records what the tutorial asks and hands out glows
// and transcript pieces of its own.
struct FakeDrawer : TutorialDrawer {
    // The log belongs to the fixture, so it stays readable whatever happens to the drawer. The
    // nodes made here are held by Refs and are also children of one layer, so they come on stage
    // together wherever the tutorial puts layer(). Both glows start hidden, which means that a
    // glow found visible later was switched on by the tutorial.
    explicit FakeDrawer(std::vector<std::string>* log) : calls(log) {
        node = Layer::create();
        sliderGlow = Sprite::create();
        startGlow = Sprite::create();
        label = Sprite::create();
        for (int i = 0; i < 3; ++i) {
            pieces.push_back(Sprite::create());
        }
        for (Node* n : {sliderGlow.get(), startGlow.get(), label.get()}) {
            n->setVisible(false);
            node->addChild(n);
        }
        for (auto& piece : pieces) {
            node->addChild(piece);
        }
    }
    Layer* layer() override { return node; }
    // The delegate is dropped on purpose of the fake: it never reports back, so the tests call the
    // tutorial's onSlider... methods themselves.
    void setDelegate(SliderDelegate*) override {}
    void enableSliderButton(bool enabled) override {
        calls->push_back(enabled ? "button on" : "button off");
    }
    // Only the request is recorded and nothing opens or closes. A test that needs an open drawer
    // has to call onSliderShow() and onSliderAfterShow() in that order.
    void showHideSlider() override { calls->push_back("toggle"); }
    void activeateEpisodeSelector() override { calls->push_back("episodes"); }
    void freezeTable() override { calls->push_back("freeze"); }
    Node* sliderButtonGlow() override { return sliderGlow; }
    Node* marketButtonGlow() override { return startGlow; }
    // Three pieces, which is the number the test later expects in glowingPieces. The pointers are
    // borrowed from the Refs in `pieces`.
    std::vector<Node*> selectedPieces() override {
        return {pieces[0].get(), pieces[1].get(), pieces[2].get()};
    }
    Node* selectedLabel() override { return label; }

    std::vector<std::string>* calls;
    Ref<Layer> node;
    Ref<Sprite> sliderGlow, startGlow, label;
    std::vector<Ref<Sprite>> pieces;
};

// A story scene with an empty layer.
struct BareStory : Creatable<BareStory, PelkScene> {
    bool setUpScene() {
        // mainLayer is filled before the base class sets the scene up, so the base never meets it
        // empty.
        mainLayer = PelkLayer::create();
        return PelkScene::setUpScene();
    }
};

// Gives the tutorial a small package of its own art, a fake drawer and a scene to stand over. A
// test moves through the steps in two ways: time, through advance() and reach(), and the child's
// actions, made by calling the tutorial's handlers or by swipe(). The effects are read from the
// tutorial's fields, from drawerCalls and from the host log.
class TutorialLayerTest : public MenuFixture {
protected:
    // The art and the factory have to be ready before open(), because that is when the tutorial is
    // built. The files are written first, then the factory is swapped, and the tutorial is
    // installed in the scene directory before the scene is made.
    TutorialLayerTest() {
        writeSheet("Tutorial_sh01", "tut_part");
        writeSheet("Hud_sh01", "hud_part");
        for (const char* file : {"Menus/Tutorial/tut_barmeel.sam", "Menus/Tutorial/tut_carpet.sam",
                                 "Menus/Tutorial/tut_ludra.sam", "Menus/Tutorial/tut_pot.sam"}) {
            writeAnimation(file, "tut_part");
        }
        writeAnimation("Hud/hud_touchArrow.sam", "hud_part");
        for (const char* name : {"tut_closeN", "tut_closeS", "EpisodeSelector_playN"}) {
            frame(name, 30, 30);
        }
        // The factory is shared by the whole process, so the old one is kept here and put back by
        // the destructor. The replacement captures this fixture and must not outlive it.
        savedFactory_ = TutorialDrawer::factory();
        TutorialDrawer::factory() = [this] {
            auto made = std::make_unique<FakeDrawer>(&drawerCalls);
            // The pointer is taken before ownership passes to the caller. From then on `drawer` is
            // a borrowed pointer, good for as long as the tutorial keeps its drawer.
            drawer = made.get();
            return made;
        };
        installTutorial(SceneDirectory::shared());
        scene = PelkDefaultScene::create();
        show(scene);
    }
    ~TutorialLayerTest() override { TutorialDrawer::factory() = savedFactory_; }

    void writeText(const std::string& path, const std::string& text) {
        const std::string full = packagePath(path);
        // Paths such as Menus/Tutorial/tut_pot.sam name folders that may not exist yet, and
        // opening the stream would not create them.
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    // Writes an 8 x 8 picture and a list with a single frame that covers it. The animations name
    // that frame as their part, so `part` has to match the name given to writeAnimation().
    void writeSheet(const std::string& name, const std::string& part) {
        writeText(name + ".png", pngImage(8, 8));
        writeText(name + ".plist",
                  plist("<dict><key>texture</key><string>" + name +
                        ".png</string><key>frames</key><dict><key>" + part +
                        "</key><dict><key>rect</key><array><integer>0</integer><integer>0</"
                        "integer><integer>8</integer><integer>8</integer></array></dict></dict></"
                        "dict>"));
    }
    // Every section the tutorial plays, each 0.5 s long.
    void writeAnimation(const std::string& path, const std::string& part) {
        std::string sections;
        for (const char* name :
             {"Active1", "Active2", "Active3", "Active4", "Idle1", "Idle2", "IdleTalk"}) {
            // Five frames at 10 frames a second give the 0.5 s. The part has a single key, so a
            // section passes time without moving anything. The waits in the tests rest on this
            // length and have to change with it.
            sections += "<dict><key>name</key><string>" + std::string(name) +
                        "</string><key>frames</key><integer>5</integer><key>parts</key><array>"
                        "<dict><key>frame</key><string>" +
                        part +
                        "</string><key>keys</key><array><array><integer>0</integer><real>300</"
                        "real><real>190</real><real>4</real><real>4</real><real>0</real><integer>"
                        "255</integer></array></array></dict></array></dict>";
        }
        writeText(path, plist("<dict><key>canvas</key><array><real>615</real><real>384</real>"
                              "</array><key>fps</key><integer>10</integer><key>sections</key>"
                              "<array>" +
                              sections + "</array></dict>"));
    }

    TutorialLayer* open() {
        scene->createTutorialLayer();
        // One frame passes before the layer is read from the scene, so that the tutorial has begun
        // when the test gets it.
        step();
        auto* tutorial = dynamic_cast<TutorialLayer*>(scene->tutorialLayer.get());
        // A fatal assertion cannot be used in a function that returns a value, so this one records
        // the failure and the caller gets null. Callers that go on to use the pointer can assert
        // on it themselves.
        EXPECT_NE(tutorial, nullptr);
        return tutorial;
    }

    // One finger goes down at `from` and, a frame later, comes up at `to`, with no move reported
    // between. It passes through the dispatcher, so the tutorial's swipe recognizer has to be
    // listening at that moment.
    void swipe(Point from, Point to) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{3, from}});
        step();
        touches.touchesEnded({{3, to}});
        step();
    }

    // An empty string means that no bubble is showing.
    std::string bubbleText(TutorialLayer* tutorial) {
        return tutorial->bubble ? tutorial->bubble->label()->string() : "";
    }

    // Runs until the tutorial reaches the step, or gives up after `seconds`.
    bool reach(TutorialLayer* tutorial, int wanted, float seconds = 6) {
        // Six seconds are about 360 frames. The loop ends as soon as the step matches, so it costs
        // nothing when the tutorial is already there. The step is looked at once a frame, so one
        // that comes and goes within a single frame is not seen.
        for (float t = 0; t < seconds && tutorial->step != wanted; t += 1.0f / 60) {
            step();
        }
        return tutorial->step == wanted;
    }

    PelkDefaultScene* scene = nullptr;
    FakeDrawer* drawer = nullptr;
    std::vector<std::string> drawerCalls;

    // Lets a test in this class put the story's own drawer back in place of the fake.
    const std::function<std::unique_ptr<TutorialDrawer>()>& savedFactory() const {
        return savedFactory_;
    }

private:
    std::function<std::unique_ptr<TutorialDrawer>()> savedFactory_;
};

// Plays the lesson once without closing it. Some steps end by themselves and are waited for with
// reach(), while others need the child, and there the step must stay until the handler is called.
// The waits after a new step give its bubble or its glow time to appear before it is read.
TEST_F(TutorialLayerTest, TheWholeSequenceFromWelcomeToStart) {
    TutorialLayer* tutorial = open();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->parent(), scene);
    EXPECT_EQ(tutorial->zOrder(), 31);
    EXPECT_EQ(hostLines("sendScreen"), (std::vector<std::string>{"sendScreen Tutorial"}));
    advance(0.4f);
    // During the lesson the dim is only partly opaque, so the story shows through. The last step
    // raises this to 255.
    EXPECT_EQ(tutorial->opacity(), 200);

    // 0: the guide's entrance ends, the welcome shows for 2 s.
    advance(0.6f);
    EXPECT_EQ(bubbleText(tutorial), "en:Tutorial_Welcome");
    EXPECT_EQ(tutorial->step, 0);
    // A touch on the arrow before it is asked for changes nothing.
    tutorial->onLudraTouched(*tutorial->arrow);
    EXPECT_EQ(tutorial->step, 0);
    ASSERT_TRUE(reach(tutorial, 1));
    EXPECT_TRUE(tutorial->arrow->isVisible());
    EXPECT_EQ(tutorial->textLabel->string(), "en:Tutorial_Text_Interactive01");

    // 1 -> 2 -> 3: touch Ludra, "great", then the props.
    tutorial->onLudraTouched(*tutorial->guide);
    EXPECT_EQ(tutorial->step, 2);
    EXPECT_FALSE(tutorial->arrow->isVisible());
    ASSERT_TRUE(reach(tutorial, 3));
    advance(0.5f);
    EXPECT_EQ(bubbleText(tutorial), "en:Tutorial_Bubble_PlzPress");
    EXPECT_TRUE(tutorial->pot->hasTouchHandler());
    EXPECT_TRUE(tutorial->barrel->hasTouchHandler());
    tutorial->onPotTouched(*tutorial->pot);
    // The wait is far longer than a 0.5 s section. If the pot alone were enough, the step would
    // have moved on by now.
    advance(3.5f);
    // Only the pot: the bubble stays, the guide has gone back to idle.
    EXPECT_EQ(tutorial->step, 3);
    EXPECT_EQ(bubbleText(tutorial), "en:Tutorial_Bubble_PlzPress");
    EXPECT_EQ(tutorial->guide->currentSection(), "Idle1");
    tutorial->onBarmeelTouched(*tutorial->barrel);
    ASSERT_TRUE(reach(tutorial, 4));
    EXPECT_EQ(tutorial->barrel->currentSection(), "Active3");

    // 5: swipe up; a swipe the wrong way does nothing.
    ASSERT_TRUE(reach(tutorial, 5));
    EXPECT_EQ(tutorial->textLabel->string(), "en:Tutorial_Text_Swipe");
    advance(0.4f);
    // The y axis points up, so going from 250 to 100 is a swipe down. It is wrong here at step 5
    // and is the very same gesture that step 6 asks for.
    swipe({300, 250}, {300, 100});
    EXPECT_NE(tutorial->carpet->currentSection(), "Active2");
    swipe({300, 100}, {300, 250});
    EXPECT_EQ(tutorial->carpet->currentSection(), "Active2");

    // 6: swipe down; the carpet leaves and the drawer is next.
    ASSERT_TRUE(reach(tutorial, 6));
    advance(0.4f);
    EXPECT_EQ(bubbleText(tutorial), "en:Tutorial_Bubble_SwipeDown");
    swipe({300, 250}, {300, 100});
    ASSERT_TRUE(reach(tutorial, 7));
    EXPECT_FALSE(tutorial->carpet->isVisible());
    advance(0.4f);
    EXPECT_EQ(bubbleText(tutorial), "en:Tutorial_Bubble_Slider");
    EXPECT_TRUE(drawer->sliderGlow->isVisible());
    // The button is switched on at this step, and that must be the last thing asked of the drawer
    // so far.
    EXPECT_EQ(drawerCalls.back(), "button on");

    // 7 -> 8: the child opens the drawer; the transcript line blinks.
    tutorial->onSliderShow();
    EXPECT_FALSE(drawer->sliderGlow->isVisible());
    tutorial->onSliderAfterShow();
    EXPECT_EQ(tutorial->step, 8);
    tutorial->onPopulateDialog();
    EXPECT_EQ(tutorial->glowingPieces.size(), 3u);
    advance(0.6f);
    // A blinking piece is tinted, so its red has left the full 255. After the cell is touched the
    // label must be back at 255, which shows that the blink leaves no tint behind.
    EXPECT_NE(drawer->pieces[0]->color().r, 255);
    tutorial->onSliderCellTouched();
    EXPECT_TRUE(tutorial->glowingPieces.empty());
    EXPECT_EQ(drawer->label->color().r, 255);

    // 9 -> 10: the episodes; 10 -> 11 -> 12: a cell, then the note and Start.
    ASSERT_TRUE(reach(tutorial, 10));
    // The request is looked for anywhere in the log, since other calls to the drawer may come
    // after it.
    EXPECT_NE(std::find(drawerCalls.begin(), drawerCalls.end(), "episodes"), drawerCalls.end());
    EXPECT_TRUE(drawer->startGlow->isVisible());
    advance(0.4f);
    tutorial->onSliderCellTouched();
    ASSERT_TRUE(reach(tutorial, 11));
    EXPECT_FALSE(drawer->startGlow->isVisible());
    ASSERT_TRUE(reach(tutorial, kTutorialLastStep));
    // The drawer is asked to close again before the note, and nothing more is asked of it after
    // that.
    EXPECT_EQ(drawerCalls.back(), "toggle");
    EXPECT_EQ(tutorial->textLabel->string(), "en:Tutorial_Text_Note");
    EXPECT_TRUE(tutorial->startMenu->isVisible());
    // The note stands where the story's title may be: the dim closes over the story.
    advance(0.4f);
    EXPECT_EQ(tutorial->opacity(), 255);

    // 12 -> 13: Start; the guide leaves, the layer fades and goes.
    Ref<TutorialLayer> keep = tutorial;
    tapItem(tutorial->startItem);
    EXPECT_EQ(tutorial->step, kTutorialEnded);
    EXPECT_FALSE(tutorial->startMenu->isVisible());
    EXPECT_EQ(tutorial->guide->currentSection(), "Active4");
    // The guide's leaving section takes 0.5 s of this, and the rest is for the layer to fade out
    // and be removed.
    advance(1.2f);
    EXPECT_EQ(tutorial->parent(), nullptr);
}

// In the full lesson the carpet's leaving leads on to step 7. When the child closes the tutorial,
// the carpet leaves too, but the end of its section must not overwrite the ended state with step
// 7.
TEST_F(TutorialLayerTest, ClosingDuringTheSwipesEndsTheCarpetWithoutStartingTheDrawer) {
    TutorialLayer* tutorial = open();
    // Enough for the guide's entrance and the 2 s welcome, so the tutorial stands at step 1 and
    // accepts the touch.
    advance(4);
    tutorial->onLudraTouched(*tutorial->guide);
    ASSERT_TRUE(reach(tutorial, 3));
    advance(0.4f);
    tutorial->onPotTouched(*tutorial->pot);
    tutorial->onBarmeelTouched(*tutorial->barrel);
    ASSERT_TRUE(reach(tutorial, 5));
    Ref<TutorialLayer> keep = tutorial;
    tutorial->onCloseTouched(nullptr);
    EXPECT_EQ(tutorial->carpet->currentSection(), "Active4");
    // The recognizer goes at once and not with the layer, so a swipe made while the tutorial fades
    // cannot move a step.
    EXPECT_EQ(tutorial->swipeRecognizer, nullptr);
    // Long enough for the carpet's 0.5 s section to end and for whatever follows it to run. The
    // step is checked after that, when a late change would show.
    advance(2);
    EXPECT_EQ(tutorial->step, kTutorialEnded);
    EXPECT_EQ(tutorial->bubble.get(), nullptr);
    EXPECT_EQ(tutorial->parent(), nullptr);
}

TEST_F(TutorialLayerTest, ClosingWithTheDrawerOpenClosesIt) {
    TutorialLayer* tutorial = open();
    // The step is set by hand to skip the lesson up to the open drawer. The fake drawer needs no
    // opening, because closing goes by the step.
    tutorial->step = 8;
    drawerCalls.clear();
    tutorial->onCloseTouched(nullptr);
    // The whole list is compared, so the order counts: the drawer closes first, then its button is
    // switched off, and nothing else is asked.
    EXPECT_EQ(drawerCalls, (std::vector<std::string>{"toggle", "button off"}));
    tutorial->onSliderAfterShow();
    EXPECT_EQ(tutorial->step, kTutorialEnded) << "a late opening starts nothing";
}

TEST_F(TutorialLayerTest, ItClaimsEveryTouchAndAShowingAgainStartsOver) {
    TutorialLayer* tutorial = open();
    EXPECT_TRUE(tutorial->isTouchEnabled());
    EXPECT_EQ(tutorial->touchPriority(), -138);
    // The touch is claimed without being looked at, so nothing beneath the tutorial gets it,
    // wherever it falls.
    EXPECT_TRUE(tutorial->touchBegan(nullptr));
    tutorial->onCloseTouched(nullptr);
    advance(2);
    ASSERT_EQ(tutorial->parent(), nullptr);

    TutorialLayer* again = open();
    ASSERT_NE(again, tutorial);
    // A fresh step 0, and the welcome again after the entrance, show that nothing of the closed
    // lesson is carried over.
    EXPECT_EQ(again->step, 0);
    advance(1.1f);
    EXPECT_EQ(bubbleText(again), "en:Tutorial_Welcome");
}

TEST_F(TutorialLayerTest, TheFirstStorySceneShowsItOnceAndItRunsOverThePausedStory) {
    // The story scene builds its HUD as well, and these are the frames its home, next and previous
    // buttons ask for.
    for (const char* name : {"hud_homeN", "hud_homeS", "hud_nextBtnN", "hud_nextBtnS",
                             "hud_nextBtnD", "hud_prevBtnN", "hud_prevBtnS", "hud_prevBtnD"}) {
        frame(name, 30, 30);
    }
    auto* first = BareStory::create();
    ASSERT_NE(first, nullptr);
    Director::shared().replaceScene(first);
    // The new scene takes over on a frame, not inside the call. A second frame gives it time to
    // put up the tutorial.
    step();
    step();
    auto* tutorial = dynamic_cast<TutorialLayer*>(first->tutorialLayer.get());
    ASSERT_NE(tutorial, nullptr);
    // The flag is set when the tutorial comes up, not when it is finished, so a child who leaves
    // halfway does not get it a second time.
    EXPECT_TRUE(SceneManager::sharedManager()->getIsTutorialShowed());
    // The story stands still while the layer above it keeps its own time, which the welcome bubble
    // below proves. Closing the tutorial has to set the story going again.
    EXPECT_TRUE(first->paused);
    advance(1.2f);
    EXPECT_EQ(bubbleText(tutorial), "en:Tutorial_Welcome") << "the tutorial runs on";
    Ref<TutorialLayer> keep = tutorial;
    tutorial->onCloseTouched(nullptr);
    advance(1.5f);
    EXPECT_FALSE(first->paused);

    auto* second = BareStory::create();
    Director::shared().replaceScene(second);
    step();
    step();
    // The second scene finds the flag set by the first and makes no tutorial.
    EXPECT_EQ(second->tutorialLayer, nullptr);
}

}  // namespace
}  // namespace mokt::test

namespace mokt::test {
namespace {

// The same lesson with the story's own drawer of type 2: its button glow blinks, it opens and
// tells the steps on, its table stands still, it turns to the episodes and closes at the end.
TEST_F(TutorialLayerTest, TheWholeSequenceThroughTheStorysDrawer) {
    // This has to happen before open(), as the factory is asked when the tutorial is built. The
    // fixture's `drawer` stays null in this test and drawerCalls stays empty, so the checks go
    // through the real slider.
    TutorialDrawer::factory() = savedFactory();
    TutorialLayer* tutorial = open();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->drawer, nullptr);
    auto* slider = dynamic_cast<TextSliderLayer*>(tutorial->drawer->layer());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->sliderType, SliderTypeTutorial);
    EXPECT_EQ(slider->parent(), tutorial);
    EXPECT_EQ(slider->zOrder(), 30);
    ASSERT_NE(slider->sliderButton, nullptr);
    EXPECT_FALSE(slider->sliderButton->isEnabled()) << "closed to the child until step 7";

    advance(1);
    ASSERT_TRUE(reach(tutorial, 1));
    tutorial->onLudraTouched(*tutorial->guide);
    ASSERT_TRUE(reach(tutorial, 3));
    advance(0.5f);
    tutorial->onPotTouched(*tutorial->pot);
    tutorial->onBarmeelTouched(*tutorial->barrel);
    ASSERT_TRUE(reach(tutorial, 5));
    advance(0.4f);
    swipe({300, 100}, {300, 250});
    ASSERT_TRUE(reach(tutorial, 6));
    advance(0.4f);
    swipe({300, 250}, {300, 100});
    ASSERT_TRUE(reach(tutorial, 7));
    advance(0.4f);
    EXPECT_TRUE(slider->sliderButton->isEnabled());
    ASSERT_NE(slider->sliderGlow, nullptr);
    EXPECT_TRUE(slider->sliderGlow->isVisible()) << "the drawer's button blinks";

    // The child opens the drawer: its own calls move the steps on and freeze its table.
    slider->showHideSlider();
    EXPECT_FALSE(slider->sliderGlow->isVisible());
    ASSERT_TRUE(reach(tutorial, 8, 2));
    EXPECT_TRUE(slider->isOpen());
    ASSERT_NE(slider->tableView, nullptr);
    // A direction of None is how the frozen table shows: the child can touch a line but cannot
    // scroll away from it. The button is off as well, so the drawer cannot be closed in the middle
    // of the lesson.
    EXPECT_EQ(slider->tableView->direction(), ScrollDirection::None);
    EXPECT_FALSE(slider->sliderButton->isEnabled());

    // A line of the transcript, then the episodes with the first Start glowing.
    tutorial->onSliderCellTouched();
    ASSERT_TRUE(reach(tutorial, 10));
    EXPECT_EQ(slider->viewType(), SliderViewEpisodes);
    advance(0.4f);
    tutorial->onSliderCellTouched();
    ASSERT_TRUE(reach(tutorial, kTutorialLastStep));
    // The step changes as soon as the drawer is told to close, so its slide needs a moment before
    // isOpen() is read.
    advance(0.5f);
    EXPECT_FALSE(slider->isOpen()) << "the drawer closes before the note";
    EXPECT_TRUE(tutorial->startMenu->isVisible());

    Ref<TutorialLayer> keep = tutorial;
    tapItem(tutorial->startItem);
    advance(1.2f);
    EXPECT_EQ(tutorial->parent(), nullptr);
}

}  // namespace
}  // namespace mokt::test
