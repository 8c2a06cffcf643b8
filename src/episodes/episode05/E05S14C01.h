#pragma once
// The frame story closes episode 5: Quen, Ludra, Telo and Sorn sit by their tent at dusk, the
// dark fronds close in front. Quen and Ludra talk over the tale; the bird flies off or
// startles when tapped and the jar rattles. Four chapters: Quen's turn, his line, Ludra's line
// and his closing line, whose end moves the story on to the end of the episode.

#include "episodes/common/Camp.h"
#include "episodes/common/CampBird.h"
#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;

class E05S14C01Layer : public Creatable<E05S14C01Layer, SceneLayer> {
public:
    E05S14C01Layer();
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    // The close-up state of the fronds, set once.
    void zoom();
    void onQuenTurn();
    void onLudraTurn();
    void onQuenSmallBubbleTouched(AnimationNode& bubble);
    void onLudraSmallBubbleTouched(AnimationNode& bubble);
    void onQuenTouched(AnimationNode& quen);
    void onLudraTouched(AnimationNode& ludra);
    void onTeloTouched(AnimationNode& telo);
    void onSornTouched(AnimationNode& sorn);
    void onJaraTouched(AnimationNode& jar);
    void onBirdTouched(AnimationNode& bird);
    void showQuenText();
    void showLudraText();
    void onSpeakerTouched(AnimationNode& speaker, int bubble);

    CampFronts fronts_;
    CampBird bird_;
    // Stays clear: the episode ends without a closing move.
    Ref<ColorLayer> fade_;
};

class E05S14C01 : public Creatable<E05S14C01, StoryScene<E05S14C01Layer>> {
public:
    void onPrev() override;
};

}  // namespace mokt
