// The parental gate: a right answer performs its outside action once, after the gate has
// closed; a wrong one shows the message box and performs nothing; the first answer is final;
// without a question nothing can pass.

#include "bridge/PelkAPI.h"
#include "menus/MenusFixture.h"
#include "menus/gate/ParentalGateLayer.h"
#include "platform/scene/Scene.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt::test {
namespace {

// Opens the gate through the PelkAPI calls that need it, answers it, and checks in the recorded
// host calls whether the action went out. The constructor installs the gate hook and shows an
// empty scene; openedGate then finds the gate on that scene, tapChoice answers it, and advance
// gives it time to close before the calls are counted. The hook sits in the shared scene
// directory, so the destructor clears it for the tests that follow.
class ParentalGateLayerTest : public MenusFixture {
protected:
    ParentalGateLayerTest() {
        installParentalGate(SceneDirectory::shared());
        scene = Scene::create();
        show(scene);
    }
    ~ParentalGateLayerTest() override { SceneDirectory::shared().parentalGate = nullptr; }

    // The newest gate on the scene, shown.
    ParentalGateLayer* openedGate() {
        // Gives the gate time to open before it is looked for and tapped.
        advance(0.4f);
        ParentalGateLayer* found = nullptr;
        // The loop does not stop at the first match, so the last gate among the children wins.
        // With no gate on the scene the result is null.
        for (const auto& child : scene->children()) {
            if (auto* gate = dynamic_cast<ParentalGateLayer*>(child.get())) {
                found = gate;
            }
        }
        // Kept past its closing, so that a test can look at it afterwards.
        kept.push_back(found);
        return found;
    }

    // Answers count from 1, so number 2 is items[1]. The tap goes to the middle of the item on
    // screen and so passes through the touch handling instead of calling the handler.
    void tapChoice(ParentalGateLayer* gate, int number) {
        const auto& items = gate->choicesMenu()->children();
        ASSERT_EQ(items.size(), 4u);
        const Rect rect = dynamic_cast<MenuItem*>(items[size_t(number - 1)].get())->worldRect();
        tap({rect.midX(), rect.midY()});
    }

    // Either sign is enough: a child at z-order 32 or the logged line. The gate itself sits at 50,
    // so it is not mistaken for the box.
    bool messageBoxShown() const {
        for (const auto& child : scene->children()) {
            if (child->zOrder() == 32) {
                return true;
            }
        }
        return logged("message box IncorrectParentalAnswer: IncorrectParentalAnswerText");
    }

    Scene* scene = nullptr;
    std::vector<Ref<ParentalGateLayer>> kept;
};

TEST_F(ParentalGateLayerTest, ARightAnswerPerformsTheActionOnceAfterClosing) {
    PelkAPI::sharedAPI()->Rate();
    ParentalGateLayer* gate = openedGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->kind, ParentalGateRate);
    EXPECT_EQ(gate->zOrder(), 50);
    EXPECT_EQ(gate->rightAnswer, 2);

    tapChoice(gate, 2);
    EXPECT_EQ(countCalls("rate"), 0u);  // the gate closes first
    // Both taps fall while the gate is closing. The repeated right answer must not perform the
    // action again, and the wrong one must not bring up the box.
    tapChoice(gate, 2);
    tapChoice(gate, 3);
    advance(0.5f);
    EXPECT_EQ(countCalls("rate"), 1u);
    EXPECT_EQ(gate->parent(), nullptr);
    EXPECT_FALSE(messageBoxShown());
}

TEST_F(ParentalGateLayerTest, AWrongAnswerShowsTheBoxAndPerformsNothing) {
    PelkAPI::sharedAPI()->likeFacebook();
    ParentalGateLayer* gate = openedGate();
    ASSERT_NE(gate, nullptr);
    tapChoice(gate, 1);
    advance(0.5f);
    EXPECT_EQ(countCalls("openUrl"), 0u);
    EXPECT_TRUE(messageBoxShown());
    EXPECT_EQ(gate->parent(), nullptr);
}

TEST_F(ParentalGateLayerTest, TappingEveryAnswerPassesNothing) {
    // In the first order the wrong 1 comes before the right 2; in the second 4 and 3 come before
    // it. Either way the first tap settles the gate, and reaching 2 later must not pass.
    for (const auto& order : {std::vector<int>{1, 2, 3, 4}, std::vector<int>{4, 3, 2, 1}}) {
        PelkAPI::sharedAPI()->followTwitter();
        ParentalGateLayer* gate = openedGate();
        ASSERT_NE(gate, nullptr);
        for (int n : order) {
            tapChoice(gate, n);
            step();
        }
        advance(0.5f);
        EXPECT_EQ(countCalls("openUrl"), 0u);
        EXPECT_TRUE(gate->isAnswered());
        EXPECT_FALSE(gate->passed);
    }
}

TEST_F(ParentalGateLayerTest, ShareAndMailCarryTheirPayloads) {
    PelkAPI::sharedAPI()->share("A story", std::string("link"), nullptr, std::string("own.png"));
    tapChoice(openedGate(), 2);
    advance(0.5f);
    const std::string picture = ParentalGateLayer::sharePictureAddress();
    EXPECT_NE(picture.find("facebookimageshare__en.png"), std::string::npos);
    // The picture of the current language goes out, not the caller's own address.
    EXPECT_EQ(lastCall("share"), "share A story link " + picture);

    PelkAPI::sharedAPI()->sendMail("us@example.org", "Hello", "Body");
    tapChoice(openedGate(), 2);
    advance(0.5f);
    EXPECT_EQ(lastCall("sendMail"), "sendMail us@example.org Hello Body");
}

TEST_F(ParentalGateLayerTest, TheLaterRightChoiceCountsAndOutsideTouchesLeaveItOpen) {
    // Choices 2 and 3 are both marked right and the gate takes 3. The list is written before Rate
    // so that the gate is made from it.
    writeQuestions(Value(ValueArray{question({2, 3})}));
    PelkAPI::sharedAPI()->Rate();
    ParentalGateLayer* gate = openedGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->rightAnswer, 3);
    // A touch near the corner, off the gate. Half a second is enough for an answered gate to
    // close, so still being on the scene shows that it stayed open.
    tap({3, 3});
    advance(0.5f);
    EXPECT_EQ(gate->parent(), scene);
    tapChoice(gate, 3);
    advance(0.5f);
    EXPECT_EQ(countCalls("rate"), 1u);
}

TEST_F(ParentalGateLayerTest, WithoutQuestionsNothingPasses) {
    // First a list with no questions, then no list file. In both cases the gate still opens, but
    // without choices and with right answer 0, which matches no choice number.
    for (bool empty : {true, false}) {
        if (empty) {
            writeQuestions(Value(ValueArray{}));
        } else {
            std::filesystem::remove(package + "Menus/ParentalGateQuestions.plist");
        }
        PelkAPI::sharedAPI()->Rate();
        ParentalGateLayer* gate = openedGate();
        ASSERT_NE(gate, nullptr);
        EXPECT_FALSE(gate->hasQuestion());
        EXPECT_EQ(gate->rightAnswer, 0);
        EXPECT_TRUE(gate->choicesMenu()->children().empty());
        // There are no items to tap, so the handlers are called directly to show that they refuse
        // as well.
        gate->onChoice1Clicked(nullptr);
        gate->onChoice2Clicked(nullptr);
        advance(0.5f);
        EXPECT_EQ(countCalls("rate"), 0u);
    }
}

TEST_F(ParentalGateLayerTest, TheCloseButtonClosesWithoutAction) {
    PelkAPI::sharedAPI()->Rate();
    ParentalGateLayer* gate = openedGate();
    ASSERT_NE(gate, nullptr);
    gate->onCloseTouched(gate->closeItem);
    // The right answer, tapped after closing has begun, must not perform the action any more.
    tapChoice(gate, 2);
    advance(0.5f);
    EXPECT_EQ(countCalls("rate"), 0u);
    EXPECT_EQ(gate->parent(), nullptr);
}

}  // namespace
}  // namespace mokt::test
