#pragma once
// A council by night around a fire: Miskel, Dorvek and Tarnol talk in turn. After Tarnol's
// fourth line the picture goes black for a moment, and when it clears Ird is there; Tarnol
// and Ird speak last. The window and the two lights answer taps; the fire crackles on.
// Twelve chapters, each a turn and a line; no narration.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;

class E05S12C01Layer : public Creatable<E05S12C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onMiskelTurn();
    void onDorvekTurn();
    void onTarnolTurn();
    void onIrdTurn();
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onTarnolSmallBubbleTouched(AnimationNode& bubble);
    void onIrdSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelTouched(AnimationNode& miskel);
    void onDorvekTouched(AnimationNode& dorvek);
    void onTarnolTouched(AnimationNode& tarnol);
    void onIrdTouched(AnimationNode& ird);
    void showMiskelText();
    void showDorvekText();
    void showTarnolText();
    void showIrdText();
    void enterIrd();
    void afterBlackLayerFadeIn();
    void onLightTouched(AnimationNode& light);
    void onWindowTouched(AnimationNode& window);
    // The turn pattern's tap on a speaker: his turn goes on, otherwise `notNow` plays.
    void onSpeakerTouched(AnimationNode& speaker, int bubble, const char* notNow);
    // The chapter's line by `speaker` in `section`, then `next`.
    void line(int speaker, const char* section, void (E05S12C01Layer::*next)());

    Ref<ColorLayer> black_;
};

class E05S12C01 : public Creatable<E05S12C01, StoryScene<E05S12C01Layer>> {};

}  // namespace mokt
