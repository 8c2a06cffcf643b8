#pragma once
// Two men and a woman talk beside a tree, in three parts. Between the parts the picture goes
// black while the narrator reads, the tree plays the change drawn in its file and rests in
// another idle, and more people have come when the black lifts. Twelve chapters: the first
// man's turn, lines, the first interlude (chapter 4), lines, the second (chapter 9), lines.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class ColorLayer;

class E07S02C01Layer : public Creatable<E07S02C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void leaveScene() override;

private:
    void onMan01Turn();
    void onMan02Turn();
    void onWomanTurn();
    // Spelt so since the first version of the scene.
    void onMan01SmaillBubbleTouched(AnimationNode& bubble);
    void onMan02SmallBubbleTouched(AnimationNode& bubble);
    void onWomanSmallBubbleTouched(AnimationNode& bubble);
    void onMan01Touched(AnimationNode& man);
    void onMan02Touched(AnimationNode& man);
    void onWomanTouched(AnimationNode& woman);
    void onSpeakerTouched(AnimationNode& speaker, int bubble);
    void showMan01Text();
    void showMan02Text();
    void showWomantext();
    void fadeBlackLayerIn();
    void runNarration();
    void showCharacters();
    void fadeBlackLayerOut();
    void onCharacterTouched(AnimationNode& figure);
    void onTreeTouched(AnimationNode& tree);
    // The figures who have come by the chapter `chapter`, shown and moving, the others hidden.
    void placeFigures();
    void showFigure(int id, bool shown);

    Ref<ColorLayer> black_;
};

class E07S02C01 : public Creatable<E07S02C01, StoryScene<E07S02C01Layer>> {};

}  // namespace mokt
