#pragma once
// Fendral in his room at morning, with the window's light, the lamps, a vase and a front piece
// on the table. The arrow points at him; a touch on him lets him speak, and the scene moves on.
// Two chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E03S10C01Layer : public Creatable<E03S10C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onFendralTurn();
    void showFendralBubble();
    void onFendralSmallBubbleTouched(AnimationNode& bubble);
    void onFendralTouched(AnimationNode& fendral);
    void onFrontTouched(AnimationNode& front);
    void onVazTouched(AnimationNode& vase);
};

class E03S10C01 : public Creatable<E03S10C01, StoryScene<E03S10C01Layer>> {};

}  // namespace mokt
