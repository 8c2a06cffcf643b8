#pragma once
// A caravan with Dorvek, Miskel and a man: six chapters of turns and lines, no narration.
// While the man speaks the caravan sets off.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S15C01Layer : public Creatable<E06S15C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onDorvekTurn();
    void onMiskelTurn();
    void onManTurn();
    void showDorvekText();
    void showMiskelText();
    void showManText();
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onManTouched(AnimationNode& man);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onManSmallBubbleTouched(AnimationNode& bubble);
    // The turn pattern's tap on a speaker: his turn goes on, otherwise he says "not now".
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
};

class E06S15C01 : public Creatable<E06S15C01, StoryScene<E06S15C01Layer>> {};

}  // namespace mokt
