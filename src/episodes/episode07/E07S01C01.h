#pragma once
// Episode 7 opens on the children's camp: the camera drops from the sky and zooms in, then
// Quen, Telo and Ludra talk; in the second chapter the children answer Quen together, without
// a bubble, while Sorn, Ludra and Telo move. Nine chapters: the drop, then the children's talk.

#include <cstdint>

#include "episodes/common/CampLayer.h"

namespace mokt {

class E07S01C01Layer : public Creatable<E07S01C01Layer, CampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void moveDown();
    void initDown();
    void onZoomEnded();
    void onTeloTurn();
    void onQuenTurn();
    void onLudraTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onTeloTouched(AnimationNode& telo);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
    void showQuenText();
    void showTeloText();
    void showLudraText();
    void playKidsSound();
};

class E07S01C01 : public Creatable<E07S01C01, StoryScene<E07S01C01Layer>> {};

}  // namespace mokt
