#pragma once
// A curtain, a man, a woman and wood behind a foreground piece. One chapter: the narrator
// speaks while the camera draws back (by the language) and the foreground slides aside; the
// finger leaves stars. The room's music of the scene before plays on.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class LevelSprite;

class E07S06C01Layer : public Creatable<E07S06C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;

private:
    void zoomOut();
    void onCurtainTouched(AnimationNode& curtain);
    void onManTouched(AnimationNode& man);
    void onWomanTouched(AnimationNode& woman);
    void onWoodTouched(AnimationNode& wood);
    // The node's answer from its rest; it stops listening either way.
    void answer(AnimationNode& n, const char* sound);
    void listenAgain(int id);

    LevelSprite* front_ = nullptr;
    // Where the level puts the foreground, in whole points.
    int frontX_ = 0;
    int music_ = -1;
};

class E07S06C01 : public Creatable<E07S06C01, StoryScene<E07S06C01Layer>> {};

}  // namespace mokt
