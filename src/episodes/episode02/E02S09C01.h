#pragma once
// Episode 2 closes at the camp at dusk: Sorn, Hesk, Telo and Ludra talk over the tale in turns,
// each line waiting for a tap on the speaker under the arrow, while the jar and the bird answer
// taps. After Hesk's last line the camera pulls back, the picture fades to black and the
// episode ends.

#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"
#include "story/overlays/TestColorLayer.h"

namespace mokt {

class E02S09C01Layer : public Creatable<E02S09C01Layer, ClosingCampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void showSornText();
    void showHeskText();
    void showTeloText();
    void showLudraText();
    void onSornTurn();
    void onHeskTurn();
    void onTeloTurn();
    void onLudraTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onSornSmallBubbleTouched(AnimationNode& bubble);
    void onTeloTouched(AnimationNode& telo);
    void onHeskTouched(AnimationNode& hesk);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
    // Hesk turns back from Sorn to the others.
    void heskFacesTheOthers();
};

class E02S09C01 : public Creatable<E02S09C01, TurnFirstScene<E02S09C01Layer>>,
                  public TestColorLayerDelegate {
public:
    // The colour-tuning hook; no screen opens the overlay that would call it.
    void onValueChanged(Color4B colour) override;

    // What the overlay would tint.
    WeakRef<Node> tintTarget;
};

}  // namespace mokt
