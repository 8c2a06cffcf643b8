// The on/off switch: taps flip it, drags decide by where the thumb is let go, and only the
// finger's changes are reported.

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Director.h"
#include "platform/widgets/SwitchControl.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::Stage;

// A new node of the given size and nothing else. These tests depend on the sizes of the switch's
// pictures, so plain nodes are enough.
Node* picture(float w, float h) {
    Node* node = Node::create();
    node->setContentSize({w, h});
    return node;
}

// Notes what isOn() says at the moment of each call, so the switch must already hold its new value
// when it reports a change.
struct Owner : Creatable<Owner, Node> {
    std::vector<bool> changes;
    void onSwitchTouched(SwitchControl* sender, ControlEvent) { changes.push_back(sender->isOn()); }
};

// An 80 x 30 switch centred on (200, 100) (so spanning x 160..240), thumb 30 wide.
class SwitchStage : public Stage {
protected:
    SwitchStage() {
        scene = show(Scene::create());
        owner = Owner::create();
        scene->addChild(owner);
        toggle = SwitchControl::create(picture(80, 30), picture(80, 30), picture(80, 30),
                                       picture(30, 30));
        toggle->setValueChangedCallback(SwitchCallback(owner.get(), &Owner::onSwitchTouched));
        toggle->setPosition(200, 100);
        scene->addChild(toggle);
    }
    // One finger at y 100, the middle of the switch's height, with two moves so that the switch
    // sees the drag under way before it ends.
    void drag(float fromX, float toX) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{1, {fromX, 100}}});
        touches.touchesMoved({{1, {(fromX + toX) / 2, 100}}});
        touches.touchesMoved({{1, {toX, 100}}});
        touches.touchesEnded({{1, {toX, 100}}});
    }
    // Goes through drag, so even a tap sends two moves, both of no distance.
    void tap(float x) { drag(x, x); }
    Scene* scene;
    Ref<Owner> owner;
    Ref<SwitchControl> toggle;
};

TEST_F(SwitchStage, TapFlipsAndReportsEachChangeOnce) {
    ASSERT_TRUE(toggle->isOn());
    // The right end: 80 wide less half of the 30 wide thumb is 65. The left end, checked below, is
    // 15.
    EXPECT_FLOAT_EQ(toggle->thumbX(), 65);
    tap(200);
    EXPECT_FALSE(toggle->isOn());
    // Waits a little longer than the slide, since the thumb reaches its end only once the
    // animation is over.
    advance(SwitchControl::kSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(toggle->thumbX(), 15);
    // 170 lies on the left half, where the thumb now rests. A tap flips the switch whichever side
    // it hits.
    tap(170);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(owner->changes, (std::vector<bool>{false, true}));
}

struct DragCase {
    const char* name;
    float fromX, toX;
    bool startsOn;
    bool endsOn;
};

class SwitchDrag : public SwitchStage, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SwitchDrag, ThumbPositionDecides) {
    // This change must not be reported, or the count of changes below would be one too high for
    // the case that starts off.
    toggle->setOn(GetParam().startsOn);
    drag(GetParam().fromX, GetParam().toX);
    EXPECT_EQ(toggle->isOn(), GetParam().endsOn);
    const bool changed = GetParam().startsOn != GetParam().endsOn;
    EXPECT_EQ(owner->changes.size(), changed ? 1u : 0u);
}

// The switch starts at x 160 and its middle is 40 points in. Letting go at 180 is 20 in, so off;
// 205 is 45 in, so still on; 210 is 50 in, so on. The last case ends 42 in, on the right half, and
// yet turns off, because a move of 2 points counts as a tap.
INSTANTIATE_TEST_SUITE_P(
    Drags, SwitchDrag,
    ::testing::Values(DragCase{"OnDraggedPastTheMiddle", 220, 180, true, false},
                      DragCase{"OnDraggedALittle", 220, 205, true, true},
                      DragCase{"OffDraggedPastTheMiddle", 170, 210, false, true},
                      DragCase{"OnDraggedFurtherOn", 200, 239, true, true},
                      DragCase{"JitterIsATap", 200, 202, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchStage, SetOnFromCodeIsSilentAndDisabledOrOutsideIgnoresTouches) {
    toggle->setOn(false, true);
    toggle->setOn(true);
    // No time passes before this check, so the second setOn has to put the thumb at its end at
    // once, whatever the first one began.
    EXPECT_FLOAT_EQ(toggle->thumbX(), 65);
    toggle->setEnabled(false);
    tap(200);
    // Enabled again, so that the next tap can be ignored only for its place.
    toggle->setEnabled(true);
    tap(150);  // left of the switch
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(owner->changes.empty());
}

TEST_F(SwitchStage, ThumbChildrenAndUserObjectStayWithTheSwitch) {
    Node* tick = picture(5, 5);
    tick->setTag(1);
    toggle->thumb()->addChild(tick);
    Ref<Node> background = Node::create();
    toggle->setUserObject(background);
    EXPECT_EQ(toggle->thumb()->childByTag(1), tick);
    EXPECT_EQ(toggle->userObject(), background.get());
    EXPECT_EQ(Director::shared().touchDispatcher().priorityOf(toggle.get()), -128);
}

}  // namespace
}  // namespace mokt
