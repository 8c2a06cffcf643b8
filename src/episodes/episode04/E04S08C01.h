#pragma once
// Pemrick whips Hesk before three onlookers. Five chapters: a narration while the camera
// glides out and Pemrick is carried into the picture, then Hesk's and Pemrick's lines in turn;
// each of Pemrick's lines starts a whipping: the whip cracks, Hesk flinches and cries out and
// the picture shakes (the device vibrates at the first strike).

#include "episodes/common/SceneLayer.h"
#include "episodes/common/SteadyLoop.h"
#include "platform/actions/Shake.h"

namespace mokt {

class ParallaxNode;

class E04S08C01Layer : public Creatable<E04S08C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onHeskTurn();
    void onPemrickTurn();
    // Spelt so in the scene's touch wiring.
    void onHeskSamllBubbleTouched(AnimationNode& bubble);
    void onPemrickSamllBubbleTouched(AnimationNode& bubble);
    void onHeskTouched(AnimationNode& hesk);
    void onPemrickTouched(AnimationNode& pemrick);
    void onCharacterTouched(AnimationNode& onlooker);
    void showHeskText();
    void showPemrickText();
    void zoomOut();
    // The next step of a whipping: Pemrick's section `next`, with a crack or a strike.
    void whipCue(const char* next);
    void strike(const char* next, Vibrate vibrate);

    ParallaxNode* parallax_ = nullptr;
    SteadyLoop desert_;
};

class E04S08C01 : public Creatable<E04S08C01, StoryScene<E04S08C01Layer>> {};

}  // namespace mokt
