#pragma once
// Night over Orsel's tent: the camera rises while the narrator speaks, then Orsel's turn.
// Two chapters. The scene starts the night music that plays on through the next two scenes.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ParallaxNode;

class E01S02C01Layer : public Creatable<E01S02C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void initParallax();
    void initParallaxUp();
    void moveUp();
    void afterPan();
    void onOrselTurn();
    void onOrselSmallBubbleTouched(AnimationNode& bubble);
    void onOrselTouched(AnimationNode& orsel);
    void onTreeTouched(AnimationNode& tree);
    void onCarpetTouched(AnimationNode& carpet);
    void onLighterTouched(AnimationNode& lighter);

    ParallaxNode* parallax_ = nullptr;
};

class E01S02C01 : public Creatable<E01S02C01, StoryScene<E01S02C01Layer>> {};

}  // namespace mokt
