#pragma once
// Lesmar with a woman, a man and a camel under flags in a green landscape: the camera zooms in
// slowly while the foreground pieces and the grass slide away; a narration begins a second in,
// and four seconds after it the story moves on. Nothing answers taps. One chapter.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;

class E05S11C01Layer : public Creatable<E05S11C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;

private:
    void zoomIn();
    void startNarration();
    void onNarrationEnd();

    Ref<LevelSprite> frontLeft_;
    Ref<LevelSprite> frontRight_;
};

class E05S11C01 : public Creatable<E05S11C01, StoryScene<E05S11C01Layer>> {};

}  // namespace mokt
