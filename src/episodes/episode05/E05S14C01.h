#pragma once
// The frame story closes episode 5: Quen, Ludra, Telo and Sorn sit by their tent at dusk, the
// dark fronds close in front. Quen and Ludra talk over the tale; the bird flies off or
// startles when tapped and the jar rattles. Four chapters: Quen's turn, his line, Ludra's line
// and his closing line, whose end moves the story on to the end of the episode.

#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"

namespace mokt {

class E05S14C01Layer : public Creatable<E05S14C01Layer, ClosingCampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onQuenTurn();
    void onLudraTurn();
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onTeloTouched(AnimationNode& telo);
    void onSornTouched(AnimationNode& sorn);
    void showQuenText();
    void showLudraText();
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
};

class E05S14C01 : public Creatable<E05S14C01, TurnFirstScene<E05S14C01Layer>> {};

}  // namespace mokt
