#pragma once
// A street of the old town: two groups of people, a jar and an old stone marker. One chapter,
// a narration while the camera pans slowly across (more slowly in Arabic); ten seconds in, a
// woman and a man are heard. The last scene of the sad, dark music.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S05C01Layer : public Creatable<E06S05C01Layer, SceneLayer> {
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
    void panLeft();
    void playWomanEffect();
    void onFirstCharactersTouched(AnimationNode& group);
    void onSecondCharactersTouched(AnimationNode& group);
    void onJarTouched(AnimationNode& jar);
    void onStatueTouched(AnimationNode& statue);

    int music_ = -1;
};

class E06S05C01 : public Creatable<E06S05C01, StoryScene<E06S05C01Layer>> {};

}  // namespace mokt
