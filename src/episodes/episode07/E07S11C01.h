#pragma once
// Two views of one place, swapped behind a black fade: the cave, where the camera draws back
// while a short and a tall figure walk in, and the place before it, where the short man and
// the tall man speak. Four chapters: the narration of the cave, then a narration and the two
// men's lines.

#include "episodes/common/SceneLayer.h"
#include "platform/scene/Layer.h"

namespace mokt {

class Sprite;

class E07S11C01Layer : public Creatable<E07S11C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void zoomOut();
    void enterCharacters();
    void fadeLayer();
    void afterFadeLayer();
    void fadeBlackLayerOut();
    void afterFadeBlackLayerOut();
    void onShortManTurn();
    void onTallManTurn();
    void showShortManText();
    void showTallManText();
    void onShortManTouched(AnimationNode& shortMan);
    void onTallManTouched(AnimationNode& tallMan);
    void onShortManBubbleTouched(AnimationNode& bubble);
    void onTallManBubbleTouched(AnimationNode& bubble);
    // A tap on a figure of the cave, or on a man of the other view with his arrow.
    void onFigureTouched(AnimationNode& figure, int bubble);
    void showViewA();
    void showViewB();

    Sprite* caveFront_ = nullptr;
    Sprite* bg2_ = nullptr;
    Sprite* cave_ = nullptr;
    Point caveFrontPosition_;
    Ref<ColorLayer> fade_;
};

class E07S11C01 : public Creatable<E07S11C01, StoryScene<E07S11C01Layer>> {};

}  // namespace mokt
