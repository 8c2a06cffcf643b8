#pragma once
// A cut scene without touches: two animations play their first part, then their second, and
// the story moves on by itself. One chapter, opened by one sound.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S04C01Layer : public Creatable<E06S04C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;

private:
    void moveToNextScene();

    int music_ = -1;
};

class E06S04C01 : public Creatable<E06S04C01, StoryScene<E06S04C01Layer>> {};

}  // namespace mokt
