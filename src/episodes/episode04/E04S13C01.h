#pragma once
// Back at the children's camp at dusk, the fourth episode closes: Sorn, Telo and Ludra each
// speak once and Quen answers each of them, with a turn between the lines; the bird and the
// jar answer taps. After Quen's last line the camera draws back, the dark fronds return to
// their places and colours, the picture fades to black and the episode ends. Eight chapters.

#include "episodes/common/CampBird.h"
#include "episodes/common/ClosingCampLayer.h"

namespace mokt {

class E04S13C01Layer : public Creatable<E04S13C01Layer, ClosingCampLayer> {
public:
    E04S13C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomOut();
    void afterZoomOut();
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
    void onJaraTouched(AnimationNode& jar);
    void onBirdTouched(AnimationNode& bird);

    CampBird bird_;
};

class E04S13C01 : public Creatable<E04S13C01, StoryScene<E04S13C01Layer>> {
public:
    void onPrev() override;
};

}  // namespace mokt
