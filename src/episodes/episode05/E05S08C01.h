#pragma once
// Two flags on a pole over the grass: the camera zooms in slowly while the two foreground
// pieces and the grass slide out of the picture, and a narration begins seven seconds in;
// its end moves the story on. Each flag rises and falls on taps, to the sound of flapping
// cloth, which stops while both are raised. The star trail follows the finger.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;

class E05S08C01Layer : public Creatable<E05S08C01Layer, SceneLayer> {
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
    void startNarration();
    void onFlag1Touched(AnimationNode& flag);
    void onFlag2Touched(AnimationNode& flag);
    // A lowered flag rises with `rising`, a raised one falls; other taps change nothing.
    void onFlagTouched(AnimationNode& flag, const char* rising);
    // The end of a rise or a fall: the flag rests up or down and listens again.
    void onFlagSectionEnd(AnimationNode& flag, const char* rising,
                          void (E05S08C01Layer::*handler)(AnimationNode&));

    Ref<LevelSprite> front2_;
    Ref<LevelSprite> front1_;
    Point front2Position_;
    Point front1Position_;
    Point grassPosition_;
    // Flags on their way up or up, less those on their way down; it outlives chapters.
    int raisedFlags_ = 0;
    int flagsSound_ = -1;
};

class E05S08C01 : public Creatable<E05S08C01, StoryScene<E05S08C01Layer>> {};

}  // namespace mokt
