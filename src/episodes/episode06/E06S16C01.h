#pragma once
// Back at the children's camp at dusk, under a warm tint and between the two dark fronds:
// Quen and Telo talk in turns, then Sorn and Ludra speak together, and the episode ends. The
// jar, the bird and the cat answer taps; the cat, tapped while it crouches, pounces at the
// bird.

#include "episodes/common/CatCampLayer.h"
#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"

namespace mokt {

// The bird is this scene's own and the cat sits apart, so the camp is set up without its cast.
class E06S16C01Layer : public Creatable<E06S16C01Layer, CatCampLayer<ClosingCampLayer>> {
public:
    E06S16C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onQuenTurn();
    void onTeloTurn();
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void showQuenText();
    void showTeloText();
    void showSornAndLudraText();
    void onSceneFinished(const std::string& voice);
    void onTeloTouched(AnimationNode& telo);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
};

class E06S16C01 : public Creatable<E06S16C01, TurnFirstScene<E06S16C01Layer>> {};

}  // namespace mokt
