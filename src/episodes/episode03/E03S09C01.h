#pragma once
// Night with the carpet: the camera comes down from the starry sky while the narrator speaks,
// then zooms in slowly and the picture fades to black before the narration ends. The carpet
// answers taps and the child may draw stars in the sky throughout. Two chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;

class E03S09C01Layer : public Creatable<E03S09C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void afterSceneShown() override;
    // Every touch on the layer is its own; stars are drawn only in the sky.
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;

private:
    void onCarpetTouched(AnimationNode& carpet);
    void fadeToBlack();

    // The black of the second chapter's end, until a chapter set-up takes it away.
    Ref<ColorLayer> veil_;
};

class E03S09C01 : public Creatable<E03S09C01, StoryScene<E03S09C01Layer>> {};

}  // namespace mokt
