#pragma once
// Episode 6 opens on the children's camp again: the camera drops from the sky and zooms in,
// then Quen, Ludra, Sorn and Telo talk; in the third chapter Sorn and Ludra speak together,
// without a bubble. Ten chapters: the drop, then the children's lines.

#include <cstdint>

#include "episodes/common/CampLayer.h"

namespace mokt {

class E06S01C01Layer : public Creatable<E06S01C01Layer, CampLayer> {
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
    void onZoomEnded();
    void onTeloTurn();
    void onQuenTurn();
    void onSornTurn();
    void onLudraTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onSornSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onTeloTouched(AnimationNode& telo);
    void onQuenTouched(AnimationNode& quen);
    void onSornTouched(AnimationNode& sorn);
    void onLudraTouched(AnimationNode& ludra);
    void showQuenText();
    void showTeloText();
    void showSornText();
    void showLudraText();
    void showLudraandSornText();
};

class E06S01C01 : public Creatable<E06S01C01, StoryScene<E06S01C01Layer>> {};

}  // namespace mokt
