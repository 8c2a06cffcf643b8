#pragma once
// Glow and verse: three full-screen pictures play once over a narration, one breaks into a
// glow, and when the first ends the picture freezes, a verse panel fades in and its
// recitation leads on. One chapter, nothing to tap.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E01S10C01Layer : public Creatable<E01S10C01Layer, SceneLayer> {
public:
    ~E01S10C01Layer() override;
    bool setUpLayer();

    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // After a short wait, the scene shows the verse; the wait ends with the chapter.
    void runAya();
};

class E01S10C01 : public Creatable<E01S10C01, StoryScene<E01S10C01Layer>> {
public:
    ~E01S10C01() override;

    // The verse panel fades in over the frozen picture, then is recited.
    void showAya();
    void readAya();

private:
    void onAyaRead(const std::string& audioName);

    Sprite* aya_ = nullptr;
};

}  // namespace mokt
