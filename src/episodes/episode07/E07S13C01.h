#pragma once
// The man speaks under the open sky; when his line ends a song starts, the camera rises, a
// pigeon flies, and two quick camera moves bring the sun into the picture, which moves the
// story on to a closing narration. Hesk and Durvan stand by; two clouds drift. Three
// chapters: the man's turn, his line and the flight, the narration.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E07S13C01Layer : public Creatable<E07S13C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onManTurn();
    void onManSmallBubbleTouched(AnimationNode& bubble);
    void onManTouched(AnimationNode& man);
    void onHeskTouched(AnimationNode& hesk);
    void onDurvanTouched(AnimationNode& durvan);
    void showManText();
    void tiltDown();
    // The names keep their spelling: the scene's steps have always been called so.
    void startPigonAnimation();
    void moveToScreenCenter();
    void moveTOSun();

    int song_ = -1;
};

class E07S13C01 : public Creatable<E07S13C01, StoryScene<E07S13C01Layer>> {};

}  // namespace mokt
