#pragma once
// The royal court. The camera tilts down from the ceiling and draws back over the hall; then
// the guard, Ird, the priest, Lesmar and King Corvath speak in a long exchange, each after a
// turn. In chapter 22 the narrator speaks while the court answers together. A crowd murmurs
// until the first chapter ends; the box opens and shuts, the queen turns, and the second guard
// and the guard answer taps. Twenty-four chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S13C01Layer : public Creatable<E05S13C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void tiltDown();
    void zoomOut();
    void onIrdTurn();
    void onGuard1Turn();
    void onLesmarTurn();
    void onCorvathTurn();
    void onPreastTurn();
    void onIrdSmallBubbleTouched(AnimationNode& bubble);
    void onGuard1SmallBubbleTouched(AnimationNode& bubble);
    void onLesmarSmallBubbleTouched(AnimationNode& bubble);
    void onCorvathSmallBubbleTouched(AnimationNode& bubble);
    void onPreastSmallBubbleTouched(AnimationNode& bubble);
    void onIrdTouched(AnimationNode& ird);
    void onGuard1Touched(AnimationNode& guard);
    void onLesmarTouched(AnimationNode& lesmar);
    void onCorvathTouched(AnimationNode& corvath);
    void onPreastTouched(AnimationNode& priest);
    void onGuard2Touched(AnimationNode& guard);
    void onBoxTouched(AnimationNode& box);
    void onQueenTouched(AnimationNode& queen);
    void showGuard1Text();
    void showIrdText();
    void showPreastText();
    void showLesmarText();
    void showCorvathText();
    // The court answers the narrator together.
    void courtReacts();
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
    void line(int speaker, const char* section, void (E05S13C01Layer::*next)());

    // The queen rests in "Idle1" (true) or has turned and rests in "Idle2" (false).
    bool queenRests_ = true;
    int crowdSound_ = -1;
};

class E05S13C01 : public Creatable<E05S13C01, StoryScene<E05S13C01Layer>> {};

}  // namespace mokt
