#pragma once
// The frame story closes: Hesk and the children Telo, Sorn and Ludra sit by their tent at dusk
// and talk over the tale, the jar and the bird answering taps. Hesk's last line pulls the
// camera back, the fronds return to their places and colours, the picture fades to black and
// the episode ends. Thirteen chapters: Telo's turn, then twelve lines.

#include "episodes/common/Camp.h"
#include "episodes/common/CampBird.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

class ParallaxNode;

class E01S11C01Layer : public Creatable<E01S11C01Layer, SceneLayer> {
public:
    E01S11C01Layer();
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
    void onJaraTouched(AnimationNode& jar);
    void onBirdTouched(AnimationNode& bird);
    // The line of this chapter from the table, said by `speaker` at `at`.
    template <class Next>
    void line(int speaker, Next next, int arrowDirection, Point at);

    ParallaxNode* parallax_ = nullptr;
    CampFronts fronts_;
    CampBird bird_;
    CampDusk dusk_;
};

class E01S11C01 : public Creatable<E01S11C01, ClosingCampScene<E01S11C01Layer>> {};

}  // namespace mokt
