#pragma once
// Hesk and Durvan talk; a man walks in and speaks; the jars answer taps. Five chapters: a
// narration, then the lines of Durvan, Hesk, the man and Durvan, each after a turn.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E07S12C01Layer : public Creatable<E07S12C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onHeskTurn();
    void onDurvanTurn();
    void onManTurn();
    void onHeskSmallBubbleTouched(AnimationNode& bubble);
    void onDurvanSmallBubbleTouched(AnimationNode& bubble);
    void onManSmallBubbleTouched(AnimationNode& bubble);
    void onHeskTouched(AnimationNode& hesk);
    void onDurvanTouched(AnimationNode& durvan);
    void onManTouched(AnimationNode& man);
    void onJarsTouched(AnimationNode& jars);
    void showHeskText();
    void showDurvanText();
    void showManText();
    void enterMan();
    // The turn pattern's tap on a speaker: his turn goes on, otherwise he says "not now".
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
};

class E07S12C01 : public Creatable<E07S12C01, StoryScene<E07S12C01Layer>> {};

}  // namespace mokt
