#pragma once
// In the town square Dorvek, two unbelievers and a woman speak one after another, only one of
// them in the picture at a time: between two speakers a copy of the square fades in over it
// (the curtain), the next speaker takes the place behind it, and it fades out again. Six
// chapters: a narration, four lines, a narration. The sad music plays on.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S04C01Layer : public Creatable<E05S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;

private:
    // Only this one of the four stands in the picture.
    void showCharacter(AnimationNode& speaker);
    void fadeFrontBgOut();
    void fadeFrontBgIn();
    void onDorvekTurn();
    void onKafer1Turn();
    void onKafer2Turn();
    void onWomanTurn();
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onKafer1SmallBubbleTouched(AnimationNode& bubble);
    void onKafer2SmallBubbleTouched(AnimationNode& bubble);
    void onWomanSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekTouched(AnimationNode& dorvek);
    void onKafer1Touched(AnimationNode& kafer1);
    void onKafer2Touched(AnimationNode& kafer2);
    void onWomanTouched(AnimationNode& woman);
    void showDorvekText();
    void showKafer1Text();
    void showKafer2Text();
    void showWomanText();
    // The turn pattern's tap: on in his or her turn, otherwise "not now".
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
    // A line: the curtain stands open, the speaker stops listening and speaks.
    void speak(int speaker, void (E05S04C01Layer::*next)());

    int music_ = -1;
};

class E05S04C01 : public Creatable<E05S04C01, StoryScene<E05S04C01Layer>> {};

}  // namespace mokt
