#pragma once
// The council: Dorvek, Miskel, Tarnol and Wendrik speak in turns by a pile of books. In the
// fifth chapter the picture fades to white and opens on a vision of the golden statue with a
// woman and a peacock, who answer taps, while a golden sound and a voice play; a second white
// fade closes it and Wendrik takes his turn. Later a zoom in on Wendrik, and back out under
// a black fade. Twelve chapters.

#include "episodes/common/SceneLayer.h"

namespace mokt {

class E05S06C01Layer : public Creatable<E05S06C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;
    void leaveScene() override;

private:
    void onDorvekTurn();
    void onMiskelTurn();
    void onTarnolTurn();
    void onWendrikTurn();
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onTarnolTouched(AnimationNode& tarnol);
    void onWendrikTouched(AnimationNode& wendrik);
    void onWomanTouched(AnimationNode& woman);
    void onPeacockTouched(AnimationNode& peacock);
    void onBooksTouched(AnimationNode& books);
    void showDorvekText();
    void showMiskelText();
    void showTarnolText();
    void showWendrikText();
    // The vision: white in, the picture changes, white out; twice.
    void fadeWhiteLayerIn();
    void adjustPosition();
    void fadeWhiteLayerOut();
    void showCharacterText();
    void playGoldBgEffect();
    void zoomIn();
    void zoomOut();
    void fadeBlackLayerIn();
    void fadeBlackLayerOut();
    // The turn pattern's tap on one of the four men.
    void onManTouched(AnimationNode& man, int bubble);
    // The council's framing, and the vision's props hidden.
    void frameCouncil();
    void showVision(bool shown);
    void listenInVision(bool listening);

    Ref<ColorLayer> white_;
    Ref<ColorLayer> black_;
    // False while the vision is to be opened, true while it is to be closed.
    bool whitePhase_ = false;
    Point wendrikPosition_;
    int goldEffect_ = -1;
    // The vision's character bubble has been shown in this pass of its chapter.
    bool characterTextShown_ = false;
    // While set, the woman and the peacock do not react.
    bool visionLock_ = true;
};

class E05S06C01 : public Creatable<E05S06C01, StoryScene<E05S06C01Layer>> {};

}  // namespace mokt
