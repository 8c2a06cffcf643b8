#pragma once
// Episode 3 opens on the children's camp at dawn: the camera drops from the sky past the sun
// and zooms in, Ludra speaks, Quen asks the episode's question and the child answers by
// tapping one of the three children (each stands for an answer) or an answer bubble; Sorn
// explains the answer. Four chapters: the drop, Ludra, Quen's question, Sorn's answer.
//
// Quen's node keeps the camp's Hesk id and methods: the camp scenes share their ids.

#include "episodes/common/CampLayer.h"
#include "episodes/common/CampQuiz.h"

namespace mokt {

class E03S01C01Layer : public Creatable<E03S01C01Layer, CampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onZoomEnded();
    void onLudraTurn();
    void onHeskTurn();
    void showLudraText();
    void showHeskText();
    void beforeQuestion();
    void showSornAnswer();
    void showSornText();
    void onTeloTouched(AnimationNode& telo);
    void onHeskTouched(AnimationNode& hesk);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
};

// Asks question 1 of the quiz list; the right answer moves the story on.
class E03S01C01 : public Creatable<E03S01C01, CampQuizScene<E03S01C01Layer, 1>> {};

}  // namespace mokt
