#pragma once
// A narrated tableau over the whole screen: two backgrounds, a canvas, clouds and plants run
// once while the narration is read, 4 s into each chapter. The narration's end and the end of
// the first background both move the story on; whichever comes first does, once a chapter.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E02S02C01Layer : public Creatable<E02S02C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The story moves on, unless this chapter has already moved it.
    void advanceOnce();

private:
    void startNarration();

    // The pending narration start of the chapter.
    Action* narrationStart_ = nullptr;
    bool advanced_ = false;
};

class E02S02C01 : public Creatable<E02S02C01, StoryScene<E02S02C01Layer>> {
public:
    // The chapter's narration; when it has been read the story moves on.
    void startNarration();
};

}  // namespace mokt
