#pragma once
// Episode 2 opens on the children's camp at dawn: the camera drops from the sky and zooms in,
// Ludra speaks, Hesk asks the episode's question and the child answers by tapping one of the
// three children (each stands for an answer) or an answer bubble; Telo gives the answer and
// Hesk closes. Five chapters: the drop, Ludra, Hesk's question, Telo's answer, Hesk.

#include "episodes/common/CampLayer.h"
#include "episodes/common/CampQuiz.h"

namespace mokt {

class E02S01C01Layer : public Creatable<E02S01C01Layer, CampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void initDown();
    void onZoomEnded();
    void onLudraTurn();
    void onHeskTurn();
    void showLudraText();
    void showHeskText();
    void showTeloAnswer();
    void showTeloText();
    void beforeQuestion();
    void onTeloTouched(AnimationNode& telo);
    void onHeskTouched(AnimationNode& hesk);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
};

// Asks question 0 of the quiz list; the right answer moves the story on.
class E02S01C01 : public Creatable<E02S01C01, CampQuizScene<E02S01C01Layer, 0>> {};

}  // namespace mokt
