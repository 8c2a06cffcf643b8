#pragma once
// A room lit by a fire and two lamps, where Dorvek, Miskel and Tarnol talk. The picture pulls
// back for 15 s while the narrator speaks; then the three men speak in turn. The cups, the
// lamps and the window answer taps. The fire crackles throughout, and the music of the scene
// before goes on.

#include "episodes/common/CouncilLayer.h"

namespace mokt {

class E06S14C01Layer : public Creatable<E06S14C01Layer, CouncilLayer> {
public:
    E06S14C01Layer();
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
    void onDorvekTurn();
    void onMiskelTurn();
    void onTarnolTurn();
    void showDorvekText();
    void showMiskelText();
    void showTarnolText();
    void onDorvekTouch(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onTarnolTouched(AnimationNode& tarnol);
    void onDorvekSmallBubbleTouched(AnimationNode& bubble);
    void onMiskelSmallBubbleTouched(AnimationNode& bubble);
    void onTarnolSmallBubbleTouched(AnimationNode& bubble);

    int musicId_ = -1;
};

class E06S14C01 : public Creatable<E06S14C01, StoryScene<E06S14C01Layer>> {};

}  // namespace mokt
