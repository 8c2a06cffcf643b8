#pragma once
// Dorvek and Miskel before a background picture, under the music of the door that plays on.
// Three chapters: the camera draws back in silence while the background slides into place,
// then Miskel speaks and Dorvek answers.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E07S09C01Layer : public Creatable<E07S09C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void beforeLeaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    // The name keeps its three o's: the scene's step has always been called so.
    void zooomOut();
    void onMiskelTurn();
    void onDorvekTurn();
    void showMiskelText();
    void showDorvekText();
    void onMiskelTouched(AnimationNode& miskel);
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onSpeakerTouched(AnimationNode& speaker, int bubble);

    Sprite* background_ = nullptr;
    Point backgroundPosition_;
    int music_ = -1;
};

class E07S09C01 : public Creatable<E07S09C01, StoryScene<E07S09C01Layer>> {};

}  // namespace mokt
