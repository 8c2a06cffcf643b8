#pragma once
// A sky of clouds, seen tilted and from afar, turns level and comes close over 32 s while the
// narrator speaks; the narration's end leads on, whether or not the sky has come level. The
// clouds play once and rest on their last picture.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E03S02C01Layer : public Creatable<E03S02C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    // The far, tilted sky of the chapter's start.
    void frameFar();
    void zoomIn();
};

class E03S02C01 : public Creatable<E03S02C01, StoryScene<E03S02C01Layer>> {};

}  // namespace mokt
