#pragma once
// Dorvek, Miskel and Wendrik talk over what the bread has done and what comes next. Six
// chapters: Wendrik's turn, then the lines of Wendrik, Miskel, Dorvek, Wendrik and Miskel,
// each handing the turn on; the last ends the scene.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S07C01Layer : public Creatable<E06S07C01Layer, SceneLayer> {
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
    void onWendrikTurn();
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onWendrikSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onWendrikTouched(AnimationNode& wendrik);
    void showDorvekText();
    void showMiskelText();
    void showWendrikText();
    // The turn pattern's tap on a speaker: his turn goes on, otherwise he says "not now".
    void onSpeakerTouched(AnimationNode& speaker, int bubble, const char* notNow);
};

class E06S07C01 : public Creatable<E06S07C01, StoryScene<E06S07C01Layer>> {};

}  // namespace mokt
