#pragma once
// After a narration Yavel and Vestra speak in turn by the tent, four lines for him and three
// for her; a water jar and a bush in the foreground answer taps, and dust drifts by. Eight
// chapters: the narration, then one line each.

#include "episodes/common/FixedButtonsScene.h"

namespace mokt {

class E01S07_02_C01Layer : public Creatable<E01S07_02_C01Layer, SceneLayer> {
public:
    ~E01S07_02_C01Layer() override;
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // Moves on to the next scene; nothing in the scene's own script calls it.
    void afterLastChapter() { onNext(); }

private:
    void showYavelText();
    void showVestraText();
    void onYavelTurn();
    void onVestraTurn();
    void onYavelSmallBubbleTouch(AnimationNode& bubble);
    void onVestraSmallBubbleTouch(AnimationNode& bubble);
    void onYavelTouch(AnimationNode& yavel);
    void onVestraTouch(AnimationNode& vestra);
    void onJarahTouch(AnimationNode& jar);
    void onFrontTouch(AnimationNode& bush);
};

class E01S07_02_C01 : public Creatable<E01S07_02_C01, FixedButtonsScene<E01S07_02_C01Layer>> {};

}  // namespace mokt
