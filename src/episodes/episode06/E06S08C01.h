#pragma once
// A man of the Quraishi tribe and Miskel. The camera pulls back while both walk into their
// places and the man is given the turn; then his line and Miskel's answer. Three chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S08C01Layer : public Creatable<E06S08C01Layer, SceneLayer> {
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
    void onQuraishiTurn();
    void onMiskelTurn();
    void onQuraishiSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onQuraishiTouched(AnimationNode& man);
    void onMiskelTouched(AnimationNode& miskel);
    void showQuraishiText();
    void showMiskelText();
};

class E06S08C01 : public Creatable<E06S08C01, StoryScene<E06S08C01Layer>> {};

}  // namespace mokt
