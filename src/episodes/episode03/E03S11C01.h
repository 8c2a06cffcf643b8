#pragma once
// The frame story closes episode 3: back in the children's camp at sunset, under the warm
// tint. The arrow points at Quen, who speaks twice; then the children sing together, the
// camera pulls back, the picture fades to black and the episode ends. Three chapters.

#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"
#include "story/overlays/TestColorLayer.h"

namespace mokt {

class E03S11C01Layer : public Creatable<E03S11C01Layer, ClosingCampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    // Quen's node answers to the methods that the closing camps give their first speaker.
    void onHeskTurn();
    void showHeskText();
    void PlayKidsSound();
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onHeskTouched(AnimationNode& quen);
    void onTeloTouched(AnimationNode& telo);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
    void onKidsSung(const std::string& audioName);
};

class E03S11C01 : public Creatable<E03S11C01, TurnFirstScene<E03S11C01Layer>>,
                  public TestColorLayerDelegate {
public:
    // The colour-tuning hook; no screen opens the overlay that would call it.
    void onValueChanged(Color4B) override {}
    // Lists the scene's own chapter steps once for each of its three chapters; the chapter
    // flow does not call them.
    void initChapters() override;
};

}  // namespace mokt
