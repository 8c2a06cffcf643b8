#pragma once
// One quiz over a story scene: a question bubble and three answer bubbles appear one after the
// other, the question is read aloud, a wrong answer is crossed out and fades, and the right one
// makes all bubbles go and calls the chapter script back, once. In auto-play the quiz gives the
// right answer by itself as soon as that bubble has appeared.
//
// The scene that asks keeps the quiz (a Ref) until the call back has come; the bubbles stand
// on the scene, which owns them. The quiz belongs to the chapter that asked it: once that
// chapter is over, or the story has left the scene, it takes no answer and calls nobody.

#include <cstdint>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Node.h"
#include "story/quiz/QuestionBubbleLayer.h"

namespace mokt {

class QuestionManager : public Creatable<QuestionManager, Object>, public QuestionBubbleDelegate {
public:
    // The bubbles' z order on the scene.
    static constexpr int kBubbleZ = 10;

    // Question questionIndex of "Episodes/Questions_%s.plist" on the host scene; null when the
    // list lacks it or one of its four entries.
    bool setUpNode(Node* host, int questionIndex, Callback<> onCorrect);

    // Bubble 0 is the question, 1 to 3 the answers; null past the end or once the quiz is over.
    QuestionBubbleLayer* bubble(size_t index) const;
    size_t bubbleCount() const { return bubbles_.size(); }
    bool isAnswered() const { return answered_; }
    int questionIndex() const { return questionIndex_; }

    // A touch on a bubble, or on the figure that stands for an answer.
    void onBubbleTouched(QuestionBubbleLayer* bubble) override;
    void onAfterBubbleHide(QuestionBubbleLayer* bubble) override;
    void onAfterBubbleShow(QuestionBubbleLayer* bubble) override;
    void onAnimationXEnded(QuestionBubbleLayer* bubble) override;

private:
    // True while the chapter that asked is still on, in a scene the story has not left.
    bool isCurrent() const;
    bool isOwn(const QuestionBubbleLayer* bubble) const;
    void callOnCorrectSelector();

    Callback<> onCorrect_;
    std::vector<Ref<QuestionBubbleLayer>> bubbles_;
    bool answered_ = false;
    bool fading_ = false;
    bool finished_ = false;
    WeakRef<Node> host_;
    int questionIndex_ = 0;
    uint64_t chapterSerial_ = 0;
};

}  // namespace mokt
