#pragma once
// A dark night: a crowd of four figures, props in front, a light in the sky and two men who
// speak. Chapter 0 has no text and waits, in auto-play too, for the child to touch the light:
// lightning flashes and the camera zooms in. Then the men speak in turn (chapters 1-3) and a
// narration closes the scene (chapter 4).

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E04S04C01Layer : public Creatable<E04S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomIn();
    void onM1Turn();
    void onM2Turn();
    void showM1Text();
    void showM2Text();
    void onLightTouched(AnimationNode& light);
    void onFrontTouched(AnimationNode& fronts);
    void onCharacterTouched(AnimationNode& figure);
    void onM1Touch(AnimationNode& man);
    void onM2Touch(AnimationNode& man);
    void onM1SmallBubbleTouched(AnimationNode& bubble);
    void onM2SmallBubbleTouched(AnimationNode& bubble);
    // The turn pattern's tap on a man: his turn goes on, otherwise he says "not now".
    void onManTouched(AnimationNode& man, int bubble);
};

class E04S04C01 : public Creatable<E04S04C01, StoryScene<E04S04C01Layer>> {};

}  // namespace mokt
