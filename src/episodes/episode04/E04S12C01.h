#pragma once
// Durvan and Dorvek face each other on open ground under a sun and drifting clouds. Five
// chapters: Durvan's turn; his line, during which he strikes Dorvek (a grunt, a blow, a gust
// of freezing air and a flash while the camera draws back) until Dorvek's turn comes;
// Dorvek's line; Durvan's second line; a closing narration while the camera tilts up to the
// sky.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E04S12C01Layer : public Creatable<E04S12C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onDurvanTurn();
    void onDorvekTurn();
    void onDurvanSmallBubbleTouched(AnimationNode& bubble);
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onDurvanTouched(AnimationNode& durvan);
    void onDorvekTouched(AnimationNode& dorvek);
    // Out of turn: "NT" at the first rest, "NT2" at the second, nothing in any other section.
    void notYourTurn(AnimationNode& character);
    void showDurvanText();
    void showDorvekText();
    void zoomOut();
    void tiltUp();
    void afterTiltUp();
    // The camera's scale, and the layer's height at its current x.
    void frame(float scale, float y);

    int freezyAirId_ = -1;
    // Dorvek's struck reaction has ended in this chapter.
    bool reactionDone_ = false;
};

class E04S12C01 : public Creatable<E04S12C01, StoryScene<E04S12C01Layer>> {};

}  // namespace mokt
