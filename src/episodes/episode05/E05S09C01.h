#pragma once
// A caravan crosses the desert among dust clouds and dunes while the narrator speaks; the
// narration's end moves the story on. Nothing answers taps but the star trail. One chapter.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S09C01Layer : public Creatable<E05S09C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void startAnimations() override;
    void startChapter() override;

private:
    // Chosen once from the screen's height in pixels.
    float caravanX_ = 0;
    float caravanY_ = 0;
};

class E05S09C01 : public Creatable<E05S09C01, StoryScene<E05S09C01Layer>> {};

}  // namespace mokt
