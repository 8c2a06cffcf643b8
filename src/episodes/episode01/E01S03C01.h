#pragma once
// Orsel between two foreground pieces under drifting clouds: a narration and her turn, then a
// burst of light, a short zoom-out and a fade to white that ends the scene. Two chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E01S03C01Layer : public Creatable<E01S03C01Layer, SceneLayer> {
public:
    ~E01S03C01Layer() override;
    bool setUpLayer();

    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void afterSceneShown() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void showOrselText();
    void zoomOut();
    void fadeToWhite();
    void onOrselTurn();
    void onOrselSmallBubbleTouched(AnimationNode& bubble);
    void onOrseltouch(AnimationNode& orsel);

    Ref<ColorLayer> white_;
};

class E01S03C01 : public Creatable<E01S03C01, StoryScene<E01S03C01Layer>> {};

}  // namespace mokt
