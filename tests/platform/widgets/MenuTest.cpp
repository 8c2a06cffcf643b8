// Menus and their items: selection under the finger, activation on lifting inside, disabled
// items, toggles, alignment, and callbacks that tear the menu down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/widgets/Menu.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;
using Log = std::vector<std::string>;

// A bare node with only a size, which is enough here because the tests check rectangles,
// visibility, scale and colour, never what is drawn.
Node* picture(float w, float h) {
    Node* node = Node::create();
    node->setContentSize({w, h});
    return node;
}

// Writes to a log it only borrows, so the log has to outlive every tap that can reach it. The tag
// in each entry tells which item fired.
struct Target : Creatable<Target, Node> {
    Log* log = nullptr;
    bool setUpNode(Log* events) {
        log = events;
        return true;
    }
    void onTap(MenuItem* item) { log->push_back("tap " + std::to_string(item->tag())); }
};

// Each helper sends a batch of one touch straight to the shared dispatcher. The id ties a press to
// its moves and its lift, so two ids stand for two fingers down at once.
void press(int id, Point at) { Director::shared().touchDispatcher().touchesBegan({{id, at}}); }
void move(int id, Point at) { Director::shared().touchDispatcher().touchesMoved({{id, at}}); }
void lift(int id, Point at) { Director::shared().touchDispatcher().touchesEnded({{id, at}}); }
// Always finger 1, so a test that needs another finger held during the tap must press it under a
// different id.
void tap(Point at) {
    press(1, at);
    lift(1, at);
}

// A menu at (100, 100) with a 40 x 20 sprite item centred on it, tag 7.
class MenuStage : public Stage {
protected:
    // With the menu's origin at (100, 100) and the item centred on it, the item covers x 80 to 120
    // and y 90 to 110. The touch points in the tests are chosen against these edges.
    MenuStage() {
        scene = show(Scene::create());
        target = Target::create(&events);
        scene->addChild(target);
        normal = picture(40, 20);
        pressed = picture(40, 20);
        disabled = picture(40, 20);
        item = MenuItemSprite::create(normal, pressed, disabled,
                                      MenuCallback(target.get(), &Target::onTap));
        item->setTag(7);
        menu = Menu::createWithItems(item.get());
        menu->setPosition(100, 100);
        scene->addChild(menu);
    }
    Scene* scene;
    // These references keep the objects alive when they leave the scene, so a test that expects
    // one to die must clear its reference first.
    Ref<Target> target;
    Ref<Node> normal, pressed, disabled;
    Ref<MenuItemSprite> item;
    Ref<Menu> menu;
};

TEST_F(MenuStage, PressShowsSelectedPictureAndLiftInsideActivatesOnce) {
    // 10 right and 5 up of the centre, within the half size of 20 x 10. The log must still be
    // empty after this, since only the lift may call back.
    press(1, {110, 105});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(events.empty());
    lift(1, {110, 105});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(normal->isVisible());
    EXPECT_EQ(events, Log{"tap 7"});
}

TEST_F(MenuStage, LeavingTheItemUnselectsAndLiftOutsideDoesNothing) {
    press(1, {100, 100});
    // 30 points past the item's right edge at 120.
    move(1, {150, 100});
    EXPECT_FALSE(item->isSelected());
    lift(1, {150, 100});
    move(1, {100, 100});  // coming back after the end changes nothing
    EXPECT_TRUE(events.empty());
    // Leaving and coming back before lifting still counts.
    press(2, {100, 100});
    move(2, {150, 100});
    move(2, {101, 101});
    EXPECT_TRUE(item->isSelected());
    lift(2, {101, 101});
    // One entry for both gestures, so the first, lifted outside, added nothing.
    EXPECT_EQ(events, Log{"tap 7"});
}

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// letters, digits and underscores.
struct HitCase {
    const char* name;
    Point at;
    bool claims;
};

class MenuHitTest : public MenuStage, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MenuHitTest, ClaimsOnlyOnTheItemsRectangle) {
    press(1, GetParam().at);
    EXPECT_EQ(item->isSelected(), GetParam().claims);
    lift(1, GetParam().at);
    EXPECT_EQ(events.size(), GetParam().claims ? 1u : 0u);
}

// The corners are the centre less and plus half the size: 100 - 20 = 80 and 100 - 10 = 90, then
// 120 and 110. Points exactly on an edge count as inside; 79 and 111 lie one point beyond.
INSTANTIATE_TEST_SUITE_P(Edges, MenuHitTest,
                         ::testing::Values(HitCase{"Centre", {100, 100}, true},
                                           HitCase{"LowerLeftCorner", {80, 90}, true},
                                           HitCase{"UpperRightCorner", {120, 110}, true},
                                           HitCase{"JustLeft", {79, 100}, false},
                                           HitCase{"JustAbove", {100, 111}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuStage, HitTestFollowsScaleOfTheMenuAndItsParents) {
    Node* holder = Node::create();
    holder->setScale(2);
    // The fixture's reference holds the menu while it has no parent.
    menu->removeFromParent(false);
    holder->addChild(menu);
    scene->addChild(holder);
    // Menu origin now at (200, 200); the item covers 80 x 40 points about it.
    tap({235, 215});
    // From the origin the tap is (35, 15) away, which the scale of 2 turns into (17.5, 7.5) in the
    // menu's own points, inside 20 x 10. Without the scale, 35 would miss.
    EXPECT_EQ(events, Log{"tap 7"});
    tap({130, 100});
    EXPECT_EQ(events.size(), 1u);
}

// Each switch is turned back on before the next is turned off, so every tap is stopped by one
// cause alone.
TEST_F(MenuStage, DisabledItemMenuOrHiddenMenuIgnoresTouches) {
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    tap({100, 100});
    item->setEnabled(true);
    menu->setEnabled(false);
    tap({100, 100});
    menu->setEnabled(true);
    // Hides an ancestor while the menu itself stays visible, so the whole chain of parents has to
    // count.
    scene->setVisible(false);
    tap({100, 100});
    scene->setVisible(true);
    item->setVisible(false);
    tap({100, 100});
    EXPECT_TRUE(events.empty());
    // Disabled while pressed: lifting fires nothing.
    item->setVisible(true);
    press(1, {100, 100});
    // The press was accepted, so the item's state has to be looked at again on the lift.
    item->setEnabled(false);
    lift(1, {100, 100});
    EXPECT_TRUE(events.empty());
}

TEST_F(MenuStage, MenuSwallowsWhatItClaimsAtItsPriority) {
    struct Behind : Creatable<Behind, Node>, TouchHandler {
        int began = 0;
        // Counts the touch and declines it, so the count shows only what the menu let through.
        bool touchBegan(Touch*) override {
            ++began;
            return false;
        }
    };
    Ref<Behind> behind = Behind::create();
    Director::shared().touchDispatcher().addTargetedHandler(behind, 10, false);
    EXPECT_EQ(Director::shared().touchDispatcher().priorityOf(menu.get()), kMenuTouchPriority);
    tap({100, 100});  // on the item: swallowed
    tap({300, 300});  // off it: passes
    EXPECT_EQ(behind->began, 1);
}

// The menu leaves the scene while it is still handling the lift, and the callback's target goes
// with it. Both must last until the call has returned.
TEST_F(MenuStage, CallbackMayRemoveTheMenuAndKillItsTarget) {
    struct Closer : Creatable<Closer, Node> {
        Menu* menu = nullptr;
        int taps = 0;
        void onClose(MenuItem*) {
            ++taps;
            menu->removeFromParent();
            removeFromParent();
        }
    };
    WeakRef<Closer> closer;
    WeakRef<Menu> weakMenu = menu.get();
    {
        Closer* c = Closer::create();
        c->menu = menu;
        scene->addChild(c);
        closer = c;
        item->setCallback(MenuCallback(c, &Closer::onClose));
    }
    // Without clearing these, the fixture itself would keep the menu alive and the weak reference
    // would never empty.
    item = nullptr;
    menu = nullptr;
    tap({100, 100});
    // Read before the step: the removed target is still there after the tap and is gone once the
    // frame has run.
    EXPECT_EQ(closer->taps, 1);
    step();
    EXPECT_FALSE(closer);
    EXPECT_FALSE(weakMenu);
    // A tap where the menu stood must not reach a handler left behind.
    tap({100, 100});
}

TEST_F(MenuStage, ItemThatDisablesItselfFiresOnceForTwoQuickTaps) {
    item->setCallback(MenuCallback::function([&](MenuItem* pressedItem) {
        events.push_back("close");
        pressedItem->setEnabled(false);
    }));
    // Both fingers go down before either lifts, so the second lift comes after the callback has
    // disabled the item. The last tap finds it disabled from the start.
    press(1, {100, 100});
    press(2, {101, 101});
    lift(1, {100, 100});
    lift(2, {101, 101});
    tap({100, 100});
    EXPECT_EQ(events, Log{"close"});
}

TEST_F(MenuStage, TouchForgottenByTheDispatcherLeavesNoStuckPress) {
    press(1, {100, 100});
    // Switching off drops finger 1 without a lift, and the tap below uses the same id again. A
    // menu still waiting for the old touch would ignore it.
    Director::shared().touchDispatcher().setEnabled(false);  // a transition began
    Director::shared().touchDispatcher().setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(events, Log{"tap 7"});
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuStage, TopmostOverlappingItemWins) {
    MenuItemSprite* over = MenuItemSprite::create(picture(40, 20), nullptr,
                                                  MenuCallback(target.get(), &Target::onTap));
    over->setTag(8);
    // Relative to the menu, so this item covers x 90 to 130 and overlaps the first from 90 to 120.
    // The tap at 105 lies on both, the one at 85 on the first alone.
    over->setPosition(10, 0);
    menu->addItem(over);
    tap({105, 100});  // on both: the later one lies on top
    tap({85, 100});   // only on the first
    EXPECT_EQ(events, (Log{"tap 8", "tap 7"}));
}

TEST_F(Stage, LabelItemGrowsWhilePressedAndGreysWhenDisabled) {
    Scene* scene = show(Scene::create());
    Node* text = picture(50, 10);
    text->setColor({10, 20, 30});
    MenuItemLabel* item = MenuItemLabel::create(text);
    Menu* menu = Menu::createWithItems(item);
    menu->setPosition(100, 100);
    scene->addChild(menu);
    EXPECT_EQ(item->contentSize(), (Size{50, 10}));
    press(1, {100, 100});
    EXPECT_FLOAT_EQ(item->scale(), 1.2f);
    lift(1, {100, 100});
    EXPECT_FLOAT_EQ(item->scale(), 1.0f);
    item->setEnabled(false);
    EXPECT_EQ(text->color(), (Color3B{126, 126, 126}));
    item->setEnabled(true);
    // The label's own colour has to be remembered while it is grey, not reset to a default.
    EXPECT_EQ(text->color(), (Color3B{10, 20, 30}));
    text->setContentSize({80, 10});  // the label's text grew
    // At 80 wide the item reaches x 140; at the old 50 it would end at 125 and miss this point.
    EXPECT_TRUE(item->hitTest({135, 100}));
}

TEST_F(Stage, ToggleStepsThroughSubItemsBeforeCallingBack) {
    Scene* scene = show(Scene::create());
    std::vector<size_t> seen;
    MenuItemToggle* toggle = MenuItemToggle::createWithItems(
        MenuCallback::function([&](MenuItem* item) {
            // The callback receives the toggle, not the sub-item under the finger, which makes
            // this cast valid.
            seen.push_back(static_cast<MenuItemToggle*>(item)->selectedIndex());
        }),
        MenuItemSprite::create(picture(30, 30), nullptr),
        MenuItemSprite::create(picture(60, 30), nullptr),
        MenuItemSprite::create(picture(20, 30), nullptr));
    Menu* menu = Menu::createWithItems(toggle);
    menu->setPosition(100, 100);
    scene->addChild(menu);
    EXPECT_EQ(toggle->contentSize().width, 30);
    for (int i = 0; i < 3; ++i) {
        // The centre lies inside all three sub-items, so the changing width does not affect the
        // taps.
        tap({100, 100});
    }
    // The index moves first and wraps after the last: 0 to 1, 1 to 2, 2 to 0.
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 0}));
    toggle->setSelectedIndex(1);
    EXPECT_EQ(toggle->contentSize().width, 60);
    // Only the selected sub-item is a child at a time.
    EXPECT_EQ(toggle->children().size(), 1u);
    // Past the last index, 2, so the selection stays as it was.
    toggle->setSelectedIndex(9);
    EXPECT_EQ(toggle->selectedIndex(), 1u);
}

TEST_F(Stage, AlignmentPlacesItemsAboutTheOrigin) {
    MenuItem* a = MenuItemSprite::create(picture(20, 10), nullptr);
    MenuItem* b = MenuItemSprite::create(picture(40, 30), nullptr);
    MenuItem* c = MenuItemSprite::create(picture(20, 10), nullptr);
    // Alignment measures the scaled size, so this item counts as 40 x 20.
    c->setScale(2);
    Menu* menu = Menu::createWithItems(a, b, c);
    menu->alignItemsVerticallyWithPadding(5);
    // Heights 10, 30, 20 with two gaps of 5: 70 in all, first on top.
    EXPECT_EQ(a->position(), (Point{0, 30}));
    // From the top at 35, a takes 10 and the gap 5, so b starts at 20 and its centre is 20 - 15 =
    // 5.
    EXPECT_EQ(b->position(), (Point{0, 5}));
    EXPECT_EQ(c->position(), (Point{0, -25}));
    menu->alignItemsHorizontallyWithPadding(10);
    // Widths 20, 40, 40 with two gaps of 10: 120 in all, first on the left.
    EXPECT_EQ(a->position(), (Point{-50, 0}));
    // From the left at -60, a takes 20 and the gap 10, so b starts at -30 and its centre is -30 +
    // 20 = -10. The y set by the vertical alignment goes back to 0.
    EXPECT_EQ(b->position(), (Point{-10, 0}));
    EXPECT_EQ(c->position(), (Point{40, 0}));
}

}  // namespace
}  // namespace mokt
