#pragma once
// Vestra and her husband set off across layered ground under the sun, with a donkey's shadow,
// a cloud and dust: three narrations, no turns and no touches. The last one ends the scene
// three seconds after it has been said.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E01S06C01Layer : public Creatable<E01S06C01Layer, SceneLayer> {
public:
    ~E01S06C01Layer() override;
    bool setUpLayer();

    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The scene's own wait at the end belongs to the chapter too.
    using SceneLayer::inChapter;
};

class E01S06C01 : public Creatable<E01S06C01, StoryScene<E01S06C01Layer>> {
public:
    void onLastNarrationEnd();
};

}  // namespace mokt
