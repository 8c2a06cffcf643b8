#pragma once
// A street of the town while the narrator speaks: a man who keeps drinking from his jug (a
// sound at every sip), a woman praying before a statue, and a man who walks by once. The
// jug man laughs when tapped (a woman gasps), the woman and the statue answer a tap too. The
// narration's end leads on.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E03S04C01Layer : public Creatable<E03S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onDrunkManTouched(AnimationNode& man);
    void onPrayerWomanTouched(AnimationNode& woman);
    void onStatuTouched(AnimationNode& statue);
};

class E03S04C01 : public Creatable<E03S04C01, StoryScene<E03S04C01Layer>> {};

}  // namespace mokt
