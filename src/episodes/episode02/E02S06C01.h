#pragma once
// Wendrik and Ismold talk indoors among lights, books, pots and jars: nine lines in turns, the
// child tapping the one whose arrow shows, and a narration to close. The pots, the books and
// the jars answer a tap with a sound.

#include "episodes/common/SceneLayer.h"
#include "episodes/common/TurnFirstScene.h"

namespace mokt {

class E02S06C01Layer : public Creatable<E02S06C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onIsmoldTurn();
    void onWendrikTurn();
    void showIsmoldText();
    void showWendrikText();
    void onIsmoldTouched(AnimationNode& ismold);
    void onWendrikTouched(AnimationNode& wendrik);
    void onIsmoldSmallTouched(AnimationNode& bubble);
    void onWendrikSmallBubbleTouched(AnimationNode& bubble);
    void onFrontsTouched(AnimationNode& fronts);
    void onBooksTouched(AnimationNode& books);
    void onBackJarsTouched(AnimationNode& jars);
};

class E02S06C01 : public Creatable<E02S06C01, TurnFirstScene<E02S06C01Layer>> {};

}  // namespace mokt
