#pragma once
// An indoor council: Dorvek, Miskel and Tarnol at a table with cups, two lighters, a fire and a
// window. They speak in a fixed order over eight chapters, each waiting for a touch on the next
// speaker, under one framing; drama music starts with Miskel's last line.

#include "episodes/common/CouncilLayer.h"
#include "episodes/common/SteadyLoop.h"

namespace mokt {

class E04S06C01Layer : public Creatable<E04S06C01Layer, CouncilLayer> {
public:
    E04S06C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void chooseCharacter();
    void moveCameraToDorvek();
    void moveCameraToMiskel();
    void onDorvekTurn();
    void onMiskelTurn();
    void onTarnolTurn();
    void showDorvekText();
    void showMiskelText();
    void showTarnolText();
    void onDorvekTouch(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onTarnolTouched(AnimationNode& tarnol);
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onTarnolSmallBubbleTouched(AnimationNode& bubble);
    // The turn pattern's tap on a speaker: his turn goes on, otherwise he reacts with a sound.
    void onSpeakerTouched(AnimationNode& speaker, int bubble, const char* sound);

    SteadyLoop drama_;
};

class E04S06C01 : public Creatable<E04S06C01, StoryScene<E04S06C01Layer>> {};

}  // namespace mokt
