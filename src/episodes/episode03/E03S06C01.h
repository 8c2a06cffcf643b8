#pragma once
// Three men of the crowd talk in turn before the sanctuary. The camera zooms in first; later
// it tilts up to the sky, which passes from day to afternoon to night and back while the
// narrator speaks, and in the last lines it pans aside to the crowd and back. Eighteen
// chapters; the scene keeps its own music and background sounds by chapter range.

#include <array>

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E03S06C01Layer : public Creatable<E03S06C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomIn();
    void afterZoomIn();
    void tiltUp();
    void afterTiltUp();
    void changeSky();
    void tiltDown();
    void panLeft();
    void panRight();
    void showMan01Bubble();
    void showMan02Bubble();
    void showMan03Bubble();
    void showComparceBubble();
    void onMan01Turn();
    void onMan02Turn();
    void onMan03Turn();
    void onMan01SmallBubbleTouched(AnimationNode& bubble);
    void onMan02SmallBubbleTouched(AnimationNode& bubble);
    void onMan03SmallBubbleTouched(AnimationNode& bubble);
    void onMan01Touched(AnimationNode& man);
    void onMan02Touched(AnimationNode& man);
    void onMan03Touched(AnimationNode& man);
    // The line of this chapter: `speaker` stops listening and plays `section` while it is said.
    void line(int speaker, const char* section, void (E03S06C01Layer::*next)());
    // The sounds of the chapter's range.
    void playChapterSounds();

    Sprite* front01_ = nullptr;
    Sprite* front02_ = nullptr;
    Point front01Position_;
    Point front02Position_;
    // Day, afternoon and night, front to back.
    std::array<Sprite*, 3> skies_{};
    // The next step of the sky's cycle.
    int skyIndex_ = 0;
    int dramaMusicId_ = -1;
    int oudMusicId_ = -1;
};

class E03S06C01 : public Creatable<E03S06C01, StoryScene<E03S06C01Layer>> {};

}  // namespace mokt
