#pragma once
// A room with a fire and a window: Dorvek, Miskel and Tarnol speak in turn while the fire
// crackles. Four chapters: Dorvek's turn, then the lines of Dorvek, Miskel and Tarnol.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S03C01Layer : public Creatable<E06S03C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;

private:
    void onDorvekTurn();
    void onMiskelTurn();
    void onTarnolTurn();
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onTarnolSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onTarnolTouched(AnimationNode& tarnol);
    void onWindowTouched(AnimationNode& window);
    void showDorvekText();
    void showMiskelText();
    void showTarnolText();
    // The turn pattern's tap on a speaker: his turn goes on, otherwise he says "not now".
    void onSpeakerTouched(AnimationNode& speaker, int bubble);

    int fire_ = -1;
    int music_ = -1;
};

class E06S03C01 : public Creatable<E06S03C01, StoryScene<E06S03C01Layer>> {};

}  // namespace mokt
