#pragma once
// The opening of episode 4: an upper and a lower picture play together under the narration.
// Two chapters: after the first narration a touch anywhere goes on (in auto-play the story goes
// on by itself); the second narration's end moves the story on.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E04S01C01Layer : public Creatable<E04S01C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    void touchesBegan(const std::vector<Touch*>& touches) override;

private:
    void enableBackgroundTouch();
};

class E04S01C01 : public Creatable<E04S01C01, StoryScene<E04S01C01Layer>> {};

}  // namespace mokt
