#pragma once
// The quiz of the opening camps that ask the episode's question. The scene holds it from the end
// of the question's line until the answer's chapter starts (or the scene ends); while it is held
// the children's taps answer it, each child standing for one answer bubble. A scene class
// derives from CampQuizScene with its layer (a CampLayer, whose showQuestion, removeQuestion,
// heldQuiz and answer reach the quiz) and the index of its question in the quiz list:
//
//     class E02S01C01 : public Creatable<E02S01C01, CampQuizScene<E02S01C01Layer, 0>> {};

#include "episodes/common/SceneLayer.h"
#include "story/quiz/QuestionManager.h"

namespace mokt {

class CampQuiz {
public:
    virtual ~CampQuiz() = default;

    // Asks the scene's question; the right answer moves the story on.
    virtual void showQuestion() = 0;
    void removeQuestion() { question_ = nullptr; }
    QuestionManager* question() const { return question_.get(); }

protected:
    Ref<QuestionManager> question_;
};

template <class LayerClass, int kQuestion>
class CampQuizScene : public StoryScene<LayerClass>, public CampQuiz {
public:
    bool setUpScene() {
        question_ = nullptr;
        return StoryScene<LayerClass>::setUpScene();
    }

    void showQuestion() override {
        question_ =
            QuestionManager::create(this, kQuestion, Callback<>(this, &CampQuizScene::onNext));
    }
};

}  // namespace mokt
