// The quiz: four bubbles appear in turn, a wrong answer is crossed out and takes no second
// answer, the right one ends the quiz and calls the chapter script once, auto-play answers by
// itself, and a quiz whose chapter is over calls nobody.

#include <gtest/gtest.h>

#include <algorithm>

#include "story/BubbleAssets.h"
#include "story/quiz/QuestionManager.h"
#include "story/scenes/PelkDefaultScene.h"
#include "support/HostRecorder.h"

namespace mokt::test {
namespace {

std::string entry(const char* key, const char* text, int x, int y, int arrow, bool flip,
                  const char* extra = "") {
    return std::string("<key>") + key + "</key><dict><key>text</key><string>" + text +
           "</string><key>position</key><dict><key>x</key><integer>" + std::to_string(x) +
           "</integer><key>y</key><integer>" + std::to_string(y) +
           "</integer></dict><key>arrowDirection</key><integer>" + std::to_string(arrow) +
           "</integer><key>isArrowFlip</key>" + (flip ? "<true/>" : "<false/>") + extra + "</dict>";
}

// Question 0 is whole (its second answer is right); question 1 lacks its third answer.
const std::string kQuestions = plist(
    "<array><dict>" +
    entry("question", "What did Grandpa promise?", 250, 300, 2, false,
          "<key>audioFileName</key><string>Question00_en</string>") +
    entry("answer01", "A jar", 40, 200, 1, false) +
    entry("answer02", "A story", 250, 150, 2, false, "<key>isCorrect</key><true/>") +
    entry("answer03", "A camel", 460, 200, 1, true) + "</dict><dict>" +
    entry("question", "Where?", 250, 300, 2, false) + entry("answer01", "Here", 40, 200, 0, false) +
    entry("answer02", "There", 250, 150, 0, false) + "</dict></array>");

class Script : public Creatable<Script, Node> {
public:
    int calls = 0;
    void onNext() { ++calls; }
};

class QuestionManagerTest : public BubbleStage {
protected:
    QuestionManagerTest() {
        write("Episodes/Questions_en.plist", kQuestions);
        scene = PelkDefaultScene::create();
        show(scene);
    }

    QuestionManager* ask(int index) {
        return QuestionManager::create(scene.get(), index,
                                       Callback<>(script.get(), &Script::onNext));
    }
    // A finger on the middle of a bubble.
    void tap(QuestionBubbleLayer* bubble) {
        const Rect box = bubble->boundingBox();
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        touches.touchesBegan({{1, {box.midX(), box.midY()}}});
        touches.touchesEnded({{1, {box.midX(), box.midY()}}});
    }
    size_t count(const std::string& text) const {
        const auto lines = host.lines();
        return size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    HostRecorder host;
    Ref<PelkDefaultScene> scene;
    Ref<Script> script = Script::create();
};

TEST_F(QuestionManagerTest, TheBubblesAppearOneAfterTheOtherAndTheQuestionIsRead) {
    Ref<QuestionManager> quiz = ask(0);
    ASSERT_TRUE(quiz);
    ASSERT_EQ(quiz->bubbleCount(), 4u);
    EXPECT_EQ(count("Question00_en"), 1u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quiz->bubble(i)->parent(), scene.get());
        EXPECT_EQ(quiz->bubble(i)->zOrder(), QuestionManager::kBubbleZ);
        EXPECT_EQ(quiz->bubble(i)->scale(), 0);
    }
    EXPECT_EQ(quiz->bubble(2)->position(), (Point{250, 150}));
    for (size_t shown = 0; shown < 4; ++shown) {
        advance(shown == 0 ? 0.35f : 0.4f);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(quiz->bubble(i)->scale() == 1, i <= shown) << "bubble " << i;
        }
    }
    // Answer 1 points right and is not mirrored: its arrow stands 8 points further right
    // than the question list's direction puts it; answer 3's is mirrored.
    EXPECT_FALSE(quiz->bubble(1)->arrow()->isFlipX());
    EXPECT_TRUE(quiz->bubble(3)->arrow()->isFlipX());
    const float width = quiz->bubble(1)->contentSize().width;
    EXPECT_NEAR(quiz->bubble(1)->arrow()->position().x,
                width / 2 + (width - 2 * kMid.width) / 2 - kQuizArrow.width / 2 + 8, 0.01f);
}

TEST_F(QuestionManagerTest, AWrongAnswerIsCrossedOutOnceAndTheRightOneEndsTheQuiz) {
    Ref<QuestionManager> quiz = ask(0);
    advance(1.6f);
    QuestionBubbleLayer* wrong = quiz->bubble(1);

    tap(quiz->bubble(0));  // the question takes no answer
    EXPECT_EQ(count("sendEvent"), 0u);

    tap(wrong);
    EXPECT_EQ(count("sendEvent Proccess Wrong Question for Episode01"), 1u);
    EXPECT_EQ(count("Bubble_CrossOut"), 1u);
    EXPECT_TRUE(wrong->isCrossedOut());
    EXPECT_FALSE(wrong->crossAnimation()->isPaused());
    advance(0.3f);  // the cross has been drawn: it goes, and the bubble fades
    EXPECT_EQ(wrong->crossAnimation(), nullptr);
    EXPECT_TRUE(wrong->isHidden());
    EXPECT_FALSE(wrong->isTouchEnabled());

    // A crossed-out answer takes no further answer, by touch or through its figure.
    tap(wrong);
    quiz->onBubbleTouched(wrong);
    EXPECT_EQ(count("sendEvent"), 1u);
    EXPECT_EQ(count("Bubble_CrossOut"), 1u);

    // An answer given through its figure fades the same way and then takes no touch.
    quiz->onBubbleTouched(quiz->bubble(3));
    advance(0.6f);
    EXPECT_TRUE(quiz->bubble(3)->isHidden());
    EXPECT_FALSE(quiz->bubble(3)->isTouchEnabled());
    EXPECT_EQ(count("sendEvent"), 2u);

    tap(quiz->bubble(2));
    EXPECT_EQ(count("sendEvent Proccess Correct Question for Episode01"), 1u);
    EXPECT_TRUE(quiz->isAnswered());
    quiz->onBubbleTouched(quiz->bubble(1));  // after the right answer, nothing
    EXPECT_EQ(count("sendEvent"), 3u);

    advance(1.4f);
    EXPECT_EQ(script->calls, 0);
    advance(0.2f);  // 0.3 s of shrinking and 1.2 s of fading
    EXPECT_EQ(script->calls, 1);
    EXPECT_EQ(quiz->bubbleCount(), 0u);
    advance(3);
    EXPECT_EQ(script->calls, 1);
    for (const auto& child : scene->children()) {
        EXPECT_EQ(dynamic_cast<QuestionBubbleLayer*>(child.get()), nullptr);
    }
}

TEST_F(QuestionManagerTest, InAutoPlayTheRightAnswerGivesItselfOnceItHasAppeared) {
    SceneManager::sharedManager()->autoPlay = true;
    Ref<QuestionManager> quiz = ask(0);
    advance(1.05f);  // the right answer appears at 0.8 s and has grown by 1.1 s
    EXPECT_FALSE(quiz->isAnswered());
    advance(0.1f);
    EXPECT_TRUE(quiz->isAnswered());
    EXPECT_EQ(count("Correct"), 1u);
    advance(1.4f);
    EXPECT_EQ(script->calls, 0);
    advance(0.2f);
    EXPECT_EQ(script->calls, 1);
    EXPECT_EQ(count("Wrong"), 0u);
    SceneManager::sharedManager()->autoPlay = false;
}

TEST_F(QuestionManagerTest, AQuizWhoseChapterIsOverTakesNoAnswerAndCallsNobody) {
    Ref<QuestionManager> quiz = ask(0);
    advance(1.6f);
    quiz->onBubbleTouched(quiz->bubble(2));
    ++EpisodeManager::sharedManager()->chapterSerial;  // the story moved on meanwhile
    advance(2);
    EXPECT_EQ(script->calls, 0);
    EXPECT_EQ(quiz->bubbleCount(), 0u);

    Ref<QuestionManager> late = ask(0);
    advance(1.6f);
    scene->onSceneEnded();
    late->onBubbleTouched(late->bubble(1));
    late->onBubbleTouched(late->bubble(2));
    EXPECT_FALSE(late->isAnswered());
    EXPECT_EQ(count("sendEvent"), 1u);
}

TEST_F(QuestionManagerTest, AMissingOrPartialQuestionGivesNoQuiz) {
    EXPECT_EQ(ask(1), nullptr);
    EXPECT_EQ(ask(7), nullptr);
    EXPECT_EQ(ask(-1), nullptr);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("has no whole question 1") != std::string::npos;
    }));
    for (const auto& child : scene->children()) {
        EXPECT_EQ(dynamic_cast<QuestionBubbleLayer*>(child.get()), nullptr);
    }
}

}  // namespace
}  // namespace mokt::test
