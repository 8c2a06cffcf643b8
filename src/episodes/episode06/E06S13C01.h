#pragma once
// A cut scene without touches: four voiced animations play while the narrator speaks; during
// the first one's chain of four sections the earth is shown, turns and grows, is hidden, is
// shown again and shrinks. A sound track in the narrator's language runs under it, and the
// music that starts here goes on into the next scene.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class Sprite;

class E06S13C01Layer : public Creatable<E06S13C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void beforeLeaveScene() override;

private:
    void moveEarth(bool grow);
    void showEarth(bool shown);

    Sprite* earth_ = nullptr;
    Sprite* earthBg_ = nullptr;
    int musicId_ = -1;
};

class E06S13C01 : public Creatable<E06S13C01, StoryScene<E06S13C01Layer>> {};

}  // namespace mokt
