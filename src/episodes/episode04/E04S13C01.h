#pragma once
// Back at the children's camp at dusk, the fourth episode closes: Sorn, Telo and Ludra each
// speak once and Quen answers each of them, with a turn between the lines; the bird and the
// jar answer taps. After Quen's last line the camera draws back, the dark fronds return to
// their places and colours, the picture fades to black and the episode ends. Eight chapters.

#include "episodes/common/ClosingCampLayer.h"
#include "episodes/common/TurnFirstScene.h"

namespace mokt {

class E04S13C01Layer : public Creatable<E04S13C01Layer, ClosingCampLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void showQuenText();
    void showTeloText();
    void showLudraText();
    void showSornText();
    void onTeloTurn();
    void onQuenTurn();
    void onLudraTurn();
    void onSornTurn();
    void onTeloSmallBubbleTouched(AnimationNode& bubble);
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onSornSmallBubbleTouched(AnimationNode& bubble);
    void onTeloTouched(AnimationNode& telo);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onSornTouched(AnimationNode& sorn);
};

class E04S13C01 : public Creatable<E04S13C01, TurnFirstScene<E04S13C01Layer>> {};

}  // namespace mokt
