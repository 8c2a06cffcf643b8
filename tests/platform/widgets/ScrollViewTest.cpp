// The scroll view: dragging within bounds or past them with a spring back, the slop before a
// press scrolls, timed offsets, and the view's rectangle for clipping and claiming.

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Director.h"
#include "platform/widgets/ScrollView.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;

struct Listener : Creatable<Listener, Node>, ScrollViewDelegate {
    std::vector<Point> offsets;
    void scrollViewDidScroll(ScrollView* view) override {
        offsets.push_back(view->contentOffset());
    }
};

// A vertical view of 100 x 100 at (50, 50) on 100 x 400 content, showing its top.
class ScrollStage : public Stage {
protected:
    ScrollStage() {
        scene = show(Scene::create());
        listener = Listener::create();
        scene->addChild(listener);
        view = ScrollView::create(Size{100, 100});
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize({100, 400});
        view->setPosition(50, 50);
        view->setDelegate(listener);
        scene->addChild(view);
        view->setContentOffset({0, -300});
        listener->offsets.clear();
    }
    // A drag in steps of 10 points, one frame apart.
    void drag(Point from, Point to) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{1, from}});
        const int steps = static_cast<int>((to - from).length() / 10);
        for (int i = 1; i <= steps; ++i) {
            touches.touchesMoved({{1, from + (to - from) * (float(i) / steps)}});
            step();
        }
        touches.touchesEnded({{1, to}});
    }
    Scene* scene;
    Ref<Listener> listener;
    Ref<ScrollView> view;
};

TEST_F(ScrollStage, DragScrollsAlongItsAxisOnly) {
    view->setBounceable(false);
    drag({100, 60}, {130, 140});
    // The first 7 points only wake the drag; x is ignored.
    EXPECT_EQ(view->contentOffset().x, 0);
    EXPECT_GT(view->contentOffset().y, -300 + 60);
    EXPECT_FALSE(listener->offsets.empty());
}

TEST_F(ScrollStage, WithoutBounceDragStopsAtTheBounds) {
    view->setBounceable(false);
    drag({100, 140}, {100, 60});  // pull the top down: already at the minimum
    EXPECT_EQ(view->contentOffset(), (Point{0, -300}));
    drag({100, 60}, {100, 145});
    drag({100, 60}, {100, 145});
    drag({100, 60}, {100, 145});
    drag({100, 60}, {100, 145});
    advance(2);
    EXPECT_EQ(view->contentOffset(), (Point{0, 0}));
}

TEST_F(ScrollStage, WithBounceContentSpringsBackAfterTheFingerLifts) {
    drag({100, 140}, {100, 60});
    EXPECT_LT(view->contentOffset().y, -300);
    advance(1);
    EXPECT_EQ(view->contentOffset(), (Point{0, -300}));
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollStage, GlideCarriesOnAndSettles) {
    drag({100, 60}, {100, 100});
    const float lifted = view->contentOffset().y;
    advance(2);
    EXPECT_GT(view->contentOffset().y, lifted);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollStage, SmallMovesAndTouchesOutsideDoNotScroll) {
    drag({100, 100}, {100, 106});
    drag({20, 20}, {20, 150});  // begins outside the view
    advance(0.5f);
    EXPECT_EQ(view->contentOffset(), (Point{0, -300}));
}

TEST_F(ScrollStage, OffsetInDurationMovesEvenlyAndReportsEachStep) {
    view->setContentOffsetInDuration({0, 0}, 1);
    advance(0.5f);
    EXPECT_NEAR(view->contentOffset().y, -150, 6);
    advance(0.6f);
    EXPECT_EQ(view->contentOffset(), (Point{0, 0}));
    EXPECT_GT(listener->offsets.size(), 30u);
    EXPECT_EQ(listener->offsets.back(), (Point{0, 0}));
    // A touch stops the animation where it is.
    view->setContentOffsetInDuration({0, -300}, 1);
    advance(0.5f);
    Director::shared().touchDispatcher().touchesBegan({{1, {100, 100}}});
    const Point held = view->contentOffset();
    advance(0.5f);
    EXPECT_EQ(view->contentOffset(), held);
}

TEST_F(ScrollStage, TouchForgottenByTheDispatcherLeavesTheViewUsable) {
    view->setBounceable(false);
    Director::shared().touchDispatcher().touchesBegan({{7, {100, 100}}});
    Director::shared().touchDispatcher().setEnabled(false);
    Director::shared().touchDispatcher().setEnabled(true);
    drag({100, 60}, {100, 140});
    EXPECT_GT(view->contentOffset().y, -300);
}

TEST_F(ScrollStage, ViewRectIsInWorldPointsAndRelocateSnapsIn) {
    scene->setScale(1);
    EXPECT_EQ(view->viewRect(), (Rect{50, 50, 100, 100}));
    view->setContentOffset({0, 80});
    view->relocateContainer(false);
    EXPECT_EQ(view->contentOffset(), (Point{0, 0}));
    // Content smaller than the view rests with its top at the view's top.
    view->setContentSize({100, 40});
    view->relocateContainer(false);
    EXPECT_EQ(view->contentOffset(), (Point{0, 60}));
}

}  // namespace
}  // namespace mokt
