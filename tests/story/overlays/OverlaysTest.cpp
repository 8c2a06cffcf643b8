// The development overlays: the colour sliders hand their colour to the scene that tries it;
// the edit overlay shows what the bubble on screen tells it and gathers the edits to save.

#include <gtest/gtest.h>

#include "platform/text/Label.h"
#include "story/BubbleAssets.h"
#include "story/bubbles/TextBubbleLayer.h"
#include "story/layers/PelkLayer.h"
#include "story/overlays/DebugLayer.h"
#include "story/overlays/TestColorLayer.h"
#include "story/scenes/PelkScene.h"

namespace mokt::test {
namespace {

class Tryer : public Creatable<Tryer, Node>, public TestColorLayerDelegate {
public:
    std::vector<Color4B> colours;
    void onValueChanged(Color4B colour) override { colours.push_back(colour); }
};

// The smallest story scene: a layer without a level.
class EditScene : public Creatable<EditScene, PelkScene> {
public:
    bool setUpScene() {
        mainLayer = PelkLayer::create();
        return PelkScene::setUpScene();
    }
};

class OverlaysTest : public BubbleStage {
protected:
    // Edit mode is the scene manager's, which outlives the test: it is put back even when an
    // assertion ends the test early.
    ~OverlaysTest() override { SceneManager::sharedManager()->editMode = false; }

    // A story scene shown in edit mode with `bubble` as its bubble on screen; its edit overlay,
    // or null if either is missing.
    DebugLayer* showInEditMode(Ref<TextBubbleLayer> bubble) {
        SceneManager::sharedManager()->editMode = true;
        editScene = EditScene::create();
        if (!editScene || !bubble) {
            return nullptr;
        }
        show(editScene);
        editScene->addChild(bubble, 20);
        editScene->currentBubble = bubble;
        step();
        return DebugLayer::of(editScene);
    }
    Ref<EditScene> editScene;

    void drag(Point from, Point to) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{1, from}});
        touches.touchesMoved({{1, to}});
        touches.touchesEnded({{1, to}});
    }
};

TEST_F(OverlaysTest, AKnobDraggedAlongItsTrackSetsItsChannelWithinNoughtTo255) {
    Scene* scene = stageScene();
    Ref<Tryer> tryer = Tryer::create();
    Ref<TestColorLayer> sliders = TestColorLayer::create();
    ASSERT_TRUE(sliders);
    sliders->delegate = tryer.get();
    scene->addChild(sliders);
    step();

    ColorLayer* green = sliders->knobs()[1];
    const Point at = green->position() + Point{5, 5};
    drag(at, at + Point{100, 40});
    ASSERT_EQ(tryer->colours.size(), 1u);
    EXPECT_EQ(tryer->colours[0].g, 100);
    EXPECT_EQ(sliders->valueLabels()[1]->string(), "100");
    EXPECT_EQ(green->position().y, at.y - 5);  // horizontally only

    drag(at + Point{100, 0}, at + Point{900, 0});
    EXPECT_EQ(sliders->colour().g, 255);
    EXPECT_EQ(green->position().x, sliders->trackLeft() + TestColorLayer::kTrackLength);

    sliders->onShowHideTouched(nullptr);
    EXPECT_FALSE(green->isVisible());
    EXPECT_FALSE(sliders->valueLabels()[0]->isVisible());
    drag(green->position() + Point{5, 5}, green->position() + Point{-50, 5});
    EXPECT_EQ(tryer->colours.size(), 2u);  // hidden knobs are not taken
}

TEST_F(OverlaysTest, TheEditOverlayShowsTheBubbleItWasToldOf) {
    Scene* scene = stageScene();
    SceneManager::sharedManager()->editMode = true;
    Ref<DebugLayer> overlay = DebugLayer::create();
    ASSERT_TRUE(overlay);
    scene->addChild(overlay, 29);
    EXPECT_EQ(DebugLayer::of(scene), overlay.get());
    EXPECT_EQ(overlay->firstLine()->string(), "0");
    EXPECT_EQ(overlay->pauseItem()->isVisible(), true);
    EXPECT_EQ(overlay->arrowItems().size(), 7u);

    // A bubble that comes on stage hands its arrow to the overlay and takes touches.
    Ref<TextBubbleLayer> bubble =
        TextBubbleLayer::createTextBubble("Look!", {100, 100}, 4, true, kUnsetArrowPosition);
    scene->addChild(bubble, 20);
    step();
    EXPECT_TRUE(bubble->isTouchEnabled());
    auto* flip = dynamic_cast<MenuItemLabel*>(overlay->flipItem());
    ASSERT_TRUE(flip);
    EXPECT_EQ(dynamic_cast<Label*>(flip->label())->string(), "true");
    auto* chosen = dynamic_cast<MenuItemLabel*>(overlay->arrowItems()[4].get());
    auto* other = dynamic_cast<MenuItemLabel*>(overlay->arrowItems()[0].get());
    EXPECT_NE(chosen->label()->color(), other->label()->color());
    Touch inside(1, {105, 105}), outside(2, {5, 5});
    EXPECT_TRUE(bubble->touchBegan(&inside));
    EXPECT_FALSE(bubble->touchBegan(&outside));

    overlay->setFirstLine("12, 34");
    EXPECT_EQ(overlay->firstLine()->string(), "First:12, 34");
    // Without a story scene on stage there is no bubble of the story to save.
    const Value edits = overlay->saveDictionary();
    EXPECT_TRUE(edits["bubble"].isNull());
    EXPECT_TRUE(edits["touchAnimations"].isArray());
}

TEST_F(OverlaysTest, InEditModeAPausedStorySceneLetsTheAuthorMoveAndTurnItsBubble) {
    Ref<TextBubbleLayer> bubble =
        TextBubbleLayer::createTextBubble("Look!", {100, 100}, 0, false, kUnsetArrowPosition);
    DebugLayer* overlay = showInEditMode(bubble);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->zOrder(), 29);

    // While the scene runs, the bubble stays where it is.
    drag({105, 105}, {135, 95});
    EXPECT_EQ(bubble->position(), (Point{100, 100}));
    overlay->onArrowTouched(overlay->arrowItems()[5]);
    EXPECT_EQ(bubble->arrowState(), 0);

    overlay->onPauseTouched(overlay->pauseItem());
    EXPECT_TRUE(editScene->paused);
    drag({105, 105}, {135, 95});
    EXPECT_EQ(bubble->position(), (Point{130, 90}));
    EXPECT_FALSE(bubble->isDragging());
    EXPECT_EQ(overlay->firstLine()->string(), "First:130,90");
    overlay->onArrowTouched(overlay->arrowItems()[5]);
    EXPECT_EQ(bubble->arrowState(), 5);
    overlay->onFlipTouched(overlay->flipItem());
    EXPECT_TRUE(bubble->arrow()->isFlipX());

    const Value edits = overlay->saveDictionary();
    EXPECT_EQ(edits["bubble"]["arrowDirection"].asString(), "5");
    EXPECT_EQ(edits["bubble"]["arrowFlip"].asString(), "1");
    EXPECT_EQ(edits["bubble"]["position"]["x"].asString(), "130");
    EXPECT_EQ(edits["bubble"]["position"]["y"].asString(), "90");

    overlay->onPauseTouched(overlay->pauseItem());
    EXPECT_FALSE(editScene->paused);
}

TEST_F(OverlaysTest, ABubbleFarOffTheScreenIsSavedAtTheEndsOfAnInt) {
    // The texts may place a bubble anywhere; its place is saved in whole numbers all the same.
    DebugLayer* overlay = showInEditMode(
        TextBubbleLayer::createTextBubble("Far", {1e30f, -1e30f}, 0, false, kUnsetArrowPosition));
    ASSERT_NE(overlay, nullptr);
    const Value edits = overlay->saveDictionary();
    EXPECT_EQ(edits["bubble"]["position"]["x"].asString(), "2147483647");
    EXPECT_EQ(edits["bubble"]["position"]["y"].asString(), "-2147483648");
}

}  // namespace
}  // namespace mokt::test
