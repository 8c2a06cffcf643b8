#pragma once
// Boys throwing stones, with a box, a bag in front, lights and two trees. Three narrations,
// each moving the story on; in the second the camera closes in while the props slide and the
// stones appear, in the third it moves down. The music that starts here goes on into the
// next scene.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E06S11C01Layer : public Creatable<E06S11C01Layer, SceneLayer> {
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
    void zoomIn();
    void moveCamera();
    void showStones();
    void onFrontTouched(AnimationNode& front);
    void onTreeTouched(AnimationNode& tree);

    int musicId_ = -1;
};

class E06S11C01 : public Creatable<E06S11C01, StoryScene<E06S11C01Layer>> {};

}  // namespace mokt
