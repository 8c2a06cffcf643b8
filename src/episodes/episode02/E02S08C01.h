#pragma once
// One voiced, animated picture with no level and no touches: the narration is read, and 20 s
// after it starts a bird sets off, unless the chapter has ended first.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E02S08C01Layer : public Creatable<E02S08C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;

private:
    void startBirdAnimation();
};

class E02S08C01 : public Creatable<E02S08C01, StoryScene<E02S08C01Layer>> {};

}  // namespace mokt
