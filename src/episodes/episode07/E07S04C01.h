#pragma once
// Dorvek, Miskel and Tarnol on a carpet by a table with three cups under the lights. The
// picture starts close and draws back in 10 s while Miskel comes to his seat; then they talk.
// Five chapters: the move and Miskel's turn, then Miskel, Dorvek, Tarnol and Dorvek speak.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E07S04C01Layer : public Creatable<E07S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomOut();
    void afterZoomOutFinished();
    void onMiskelTurn();
    void onDorvekTurn();
    void onTarnolTurn();
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onTarnolSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onTarnolTouched(AnimationNode& tarnol);
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
    void showMiskelText();
    void showDorvekText();
    void showTarnolText();
    void onCarpetTouched(AnimationNode& carpet);
    void onCupTouched(AnimationNode& cup);

    Point miskelSeat_;
};

class E07S04C01 : public Creatable<E07S04C01, StoryScene<E07S04C01Layer>> {};

}  // namespace mokt
