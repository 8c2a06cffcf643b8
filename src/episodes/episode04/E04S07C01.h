#pragma once
// The open desert under drifting clouds and dust; two men answer taps. Two chapters: a line,
// then a narration, each moving the story on when it has been said.

#include "episodes/common/SceneLayer.h"
#include "episodes/common/SteadyLoop.h"

namespace mokt {

class E04S07C01Layer : public Creatable<E04S07C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onManTouched(AnimationNode& man);

    SteadyLoop desert_;
};

class E04S07C01 : public Creatable<E04S07C01, StoryScene<E04S07C01Layer>> {};

}  // namespace mokt
