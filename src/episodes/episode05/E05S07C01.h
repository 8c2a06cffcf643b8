#pragma once
// A recited verse under the open sky. Over a narration the camera slowly closes in while two
// foreground pieces slide apart; over a second one it tilts up to the sky, and the story goes
// on 4 s after it; then the verse panel shows, is recited, disappears, and a narration
// closes the scene. Three chapters, nothing to tap; the camera's pace follows the language.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E05S07C01Layer : public Creatable<E05S07C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    // Only the sky band hands a moving finger on to the star trail.
    void touchMoved(Touch* touch) override;

    // The end of the recitation: the panel goes.
    void hideAya();

private:
    void zoomIn();
    void tilitUp();
    void onNarrationEnd();
    void showAya();

    Sprite* front1_ = nullptr;
    Sprite* front2_ = nullptr;
    Point front1Position_;
    Point front2Position_;
    // Where the two pieces stand when the zoom has parted them, in whole points.
    int front1X_ = 0;
    int front1Y_ = 0;
    int front2X_ = 0;
    int front2Y_ = 0;
};

class E05S07C01 : public Creatable<E05S07C01, StoryScene<E05S07C01Layer>> {
public:
    // The verse is recited as the narration; its end hides the panel.
    void readAya();
    void hideAya(const std::string& audioName);
};

}  // namespace mokt
