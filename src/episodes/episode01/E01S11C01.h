#pragma once
// The frame story closes: Hesk and the children Telo, Sorn and Ludra sit by their tent at dusk
// and talk over the tale, the jar and the bird answering taps. Hesk's last line pulls the
// camera back, the fronds return to their places and colours, the picture fades to black and
// the episode ends. Thirteen chapters: Telo's turn, then twelve lines.

#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"
#include "story/overlays/TestColorLayer.h"

namespace mokt {

class E01S11C01Layer : public Creatable<E01S11C01Layer, ClosingCampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void showTeloText();
    void showHeskText();
    void showSornText();
    void showLudraText();
    void onTeloTurn();
    void onHeskTurn();
    void onSornTurn();
    void onLudraTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onSornSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onTeloTouched(AnimationNode& telo);
    void onHeskTouched(AnimationNode& hesk);
    void onSornTouched(AnimationNode& sorn);
    void onLudraTouched(AnimationNode& ludra);
    // The line of this chapter from the table, said by `speaker` at `at`.
    template <class Next>
    void line(int speaker, Next next, int arrowDirection, Point at);
};

class E01S11C01 : public Creatable<E01S11C01, TurnFirstScene<E01S11C01Layer>>,
                  public TestColorLayerDelegate {
public:
    // The colour-tuning hook; no screen opens the overlay that would call it.
    void onValueChanged(Color4B colour) override;
};

}  // namespace mokt
