#pragma once
// A wide landscape under two drifting clouds, without figures or touches. One chapter: a
// narration while the picture slowly zooms in from half size; its end moves the story on,
// and the zoom and the clouds go on until the scene leaves.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ParallaxNode;

class E04S10C01Layer : public Creatable<E04S10C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void startChapter() override;

private:
    void zoomIn();

    ParallaxNode* parallax_ = nullptr;
};

class E04S10C01 : public Creatable<E04S10C01, StoryScene<E04S10C01Layer>> {};

}  // namespace mokt
