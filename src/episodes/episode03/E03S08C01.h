#pragma once
// Night at the cave in the mountain. The camera rises slowly while the narrator speaks and the
// child may draw stars in the sky; a spot of light shows and waits for a touch; the light
// grows; the figure in the cave sings and the narrator follows, twice, and the second time a
// verse panel fades in while the verse is sung, fades out, and the camera rises once more.
// Four chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E03S08C01Layer : public Creatable<E03S08C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void endChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    // Stars only in the sky, high on the layer.
    void touchMoved(Touch* touch) override;

    // The verse's fades belong to the chapter: they stop with it.
    void runVerse(Node* verse, Action* fade) { inChapter(verse, fade); }
    void hideLight();

private:
    void onFrontTouched(AnimationNode& plant);
    void showLightSpot();
    void onLightTouched(AnimationNode& light);
    void showLight();
    void recite();
    void showAya();
    void tiltUp02();

    // The second recitation leads to the verse.
    bool verse_ = false;
};

class E03S08C01 : public Creatable<E03S08C01, StoryScene<E03S08C01Layer>> {
public:
    ~E03S08C01() override;

    // The verse panel fades in over the cave, then is sung; then it fades out again.
    void showAya();
    void readAya();
    void hideAya(const std::string& audioName);
    void hideAyaImediatlly();

private:
    E03S08C01Layer* caveLayer() const;

    // The last verse panel made; an earlier one stays on the scene, faded out.
    Sprite* aya_ = nullptr;
};

}  // namespace mokt
