// How a story scene lives with its drawer: it pauses while the drawer is open, its home button
// comes in and goes out with the drawer, and the drawer's close reason decides whether the
// scene goes on or the tutorial opens.

#include <gtest/gtest.h>

#include "DrawerFixture.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"

namespace mokt {
namespace {

class FixtureStoryScene : public Creatable<FixtureStoryScene, PelkScene> {
public:
    bool setUpScene() {
        mainLayer = PelkLayer::create();
        return PelkScene::setUpScene();
    }
};

class StorySceneDrawerTest : public test::DrawerFixture {
protected:
    void SetUp() override {
        SceneManager::sharedManager()->setIsTutorialShowed(true);
        SceneDirectory::shared().tutorialLayer = [this](PelkDefaultScene*) -> Layer* {
            ++tutorials;
            return Layer::create();
        };
        story = FixtureStoryScene::create();
        ASSERT_NE(story, nullptr);
        show(story);
        advance(0.2f);
        ASSERT_NE(story->textSlider, nullptr);
    }
    void TearDown() override { SceneDirectory::shared().tutorialLayer = nullptr; }

    float homeX() const { return story->homeMenu->position().x; }

    Ref<FixtureStoryScene> story;
    int tutorials = 0;
};

TEST_F(StorySceneDrawerTest, TheScenePausesWhileTheDrawerIsOpenAndTheHomeButtonComesIn) {
    TextSliderLayer* slider = story->textSlider;
    const float hidden = homeX();
    EXPECT_LT(hidden, 0);
    slider->showHideSlider();
    advance(0.5f);
    EXPECT_TRUE(slider->isOpen());
    EXPECT_TRUE(story->paused);
    EXPECT_GT(homeX(), 0) << "the home button slid in";
    EXPECT_FALSE(story->chapterMenu->isEnabled());

    slider->onTouchBegan();  // the dimmed scene was tapped
    advance(0.5f);
    EXPECT_FALSE(story->paused);
    EXPECT_LT(homeX() + story->homeItem->contentSize().width / 2, 0) << "the home button went out";
    EXPECT_TRUE(story->chapterMenu->isEnabled());
    EXPECT_EQ(tutorials, 0);
}

TEST_F(StorySceneDrawerTest, TheTutorialButtonKeepsTheScenePausedForTheTutorial) {
    TextSliderLayer* slider = story->textSlider;
    slider->showHideSlider();
    advance(0.5f);
    tap(centreOf(slider->tutorialButton));
    advance(0.5f);
    EXPECT_FALSE(slider->isOpen());
    EXPECT_EQ(slider->closeReason, SliderClosedForTutorial);
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(story->paused);
}

}  // namespace
}  // namespace mokt
