#pragma once
// Wendrik's tableau: one voiced animation of the whole picture over a level. The narration of
// the first chapter ends with Wendrik's turn (a tap on him, a rectangle of the level, or on
// his arrow); the second chapter is his line.

#include "episodes/common/SceneLayer.h"
#include "platform/level/LevelSprite.h"

namespace mokt {

class E02S03C01Layer : public Creatable<E02S03C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initChapter() override;
    void startChapter() override;
    void endChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void leaveScene() override;

private:
    void OnWendrikTurn();
    void onWendrikTouched();
    void onWendrikSpriteTouched(LevelSprite& area, Point where);
    void onWendrikSmallBubbleTouched(AnimationNode& bubble);
    void showWendrikText();
    // Wendrik takes no tap outside his turn: his arrow hidden, his rectangle switched off.
    void disarmTurn();

    Ref<LevelSprite> wendrikArea_;
};

class E02S03C01 : public Creatable<E02S03C01, StoryScene<E02S03C01Layer>> {};

}  // namespace mokt
