#pragma once
// Episode 2 closes at the camp at dusk: Sorn, Hesk, Telo and Ludra talk over the tale in turns,
// each line waiting for a tap on the speaker under the arrow, while the jar and the bird answer
// taps. After Hesk's last line the camera pulls back, the picture fades to black and the
// episode ends.

#include "episodes/common/Camp.h"
#include "episodes/common/CampBird.h"
#include "episodes/common/CampDusk.h"
#include "episodes/common/SceneLayer.h"
#include "episodes/common/TurnFirstScene.h"
#include "story/overlays/TestColorLayer.h"

namespace mokt {

class ParallaxNode;

class E02S09C01Layer : public Creatable<E02S09C01Layer, SceneLayer> {
public:
    E02S09C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    // The start framing: close up behind the two dark fronds.
    void zoom();
    void zoomOut();
    void afterZoomOut();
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
    void onJaraTouched(AnimationNode& jar);
    void onBirdTouched(AnimationNode& bird);
    // Hesk turns back from Sorn to the others.
    void heskFacesTheOthers();

    ParallaxNode* parallax_ = nullptr;
    CampFronts fronts_;
    CampBird bird_;
    CampDusk dusk_;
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
