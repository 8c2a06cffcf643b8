#pragma once
// The frame story closes the book: Telo, Quen, Ludra and Sorn sit by the tent at dusk and talk
// the tale over, the jar, a bird and a cat answering taps (a second tap on the resting cat
// sends it after the bird). Quen's last line draws the camera back, the fronds return to their
// places and colours, the picture fades to black and the episode ends. Six chapters: Quen's
// turn, then five lines.

#include "episodes/common/CatCampLayer.h"
#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"

namespace mokt {

// The bird is this scene's own and the cat sits apart, so the camp is set up without its cast.
class E07S14C01Layer : public Creatable<E07S14C01Layer, CatCampLayer<ClosingCampLayer>> {
public:
    E07S14C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomOut();
    void onTeloTurn();
    void onQuenTurn();
    void onSornTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onSornSmallBubbleTouched(AnimationNode& bubble);
    void showQuenText();
    void showSornText();
    void showTeloText();
    void onTeloTouched(AnimationNode& telo);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
};

class E07S14C01 : public Creatable<E07S14C01, TurnFirstScene<E07S14C01Layer>> {};

}  // namespace mokt
