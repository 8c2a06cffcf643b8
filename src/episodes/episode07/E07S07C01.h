#pragma once
// Dorvek, Miskel and Tarnol talk by a curtain that slowly swells and shrinks, between two fires
// and their shadows. Ten chapters: Tarnol's turn, then the three men's lines in turn.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E07S07C01Layer : public Creatable<E07S07C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onDorvekTurn();
    void onTarnolTurn();
    void onMiskelTurn();
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onTarnolSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekTouched(AnimationNode& dorvek);
    void onTarnolTouched(AnimationNode& tarnol);
    void onMiskelTouched(AnimationNode& miskel);
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
    void showDorvekText();
    void showMiskelText();
    void showTarnolText();
};

class E07S07C01 : public Creatable<E07S07C01, StoryScene<E07S07C01Layer>> {};

}  // namespace mokt
