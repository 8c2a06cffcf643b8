#pragma once
// One bubble of a quiz: the question, or one of its three answers. It is drawn in the
// positioned-bubble look, scales in and out, and tells its delegate (the quiz) when it is
// touched, shown, hidden and when its crossing-out has been drawn. A wrong answer keeps the
// cross it was given: once crossed out it takes no further answer.
//
// The bubble owns its pieces and its cross animation; the delegate is watched, not owned.

#include <string>

#include "platform/animation/AnimationNode.h"
#include "platform/files/Value.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"

namespace mokt {

class QuestionBubbleLayer;

class QuestionBubbleDelegate {
public:
    virtual ~QuestionBubbleDelegate() = default;
    virtual void onBubbleTouched(QuestionBubbleLayer* bubble) = 0;
    virtual void onAfterBubbleHide(QuestionBubbleLayer*) {}
    virtual void onAfterBubbleShow(QuestionBubbleLayer*) {}
    virtual void onAnimationXEnded(QuestionBubbleLayer*) {}
};

class QuestionBubbleLayer : public Creatable<QuestionBubbleLayer, ColorLayer>,
                            public AnimationNodeListener {
public:
    // The cross animation's id.
    static constexpr int kCrossId = -1;

    bool setUpLayer(const std::string& text, int arrowDirection, bool arrowFlip, bool question);

    // After the delay it scales in; its touches are on at once.
    void showBubble(float delaySeconds);
    // The right answer shrinks away.
    void hideQuestionBubble(float delaySeconds);
    // Its pieces fade out, the first time only.
    void hideBubble(float delaySeconds);
    // The crossing-out of a wrong answer, with its sound.
    void playXAnimation();

    WeakRef<QuestionBubbleDelegate> delegate;
    // The quiz-list entry of the bubble.
    Value answerData;
    bool isQuestion = false;
    bool isCorrect() const { return answerData["isCorrect"].asBool(); }
    bool isHidden() const { return hidden_; }
    bool isCrossedOut() const { return crossedOut_; }
    AnimationNode* crossAnimation() const { return cross_; }
    Label* label() const { return label_; }
    Sprite* arrow() const { return arrow_; }

    bool touchBegan(Touch* touch) override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void leaveScene() override;

private:
    void afterShow();
    void afterHide();

    Ref<AnimationNode> cross_;
    Ref<Label> label_;
    Ref<Sprite> arrow_;
    bool hidden_ = false;
    bool crossedOut_ = false;
};

}  // namespace mokt
