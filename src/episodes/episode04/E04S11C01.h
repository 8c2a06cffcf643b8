#pragma once
// A dust cloud hides the picture, and the child blows into the microphone to clear it in three
// stages, each answered by the dust. Then the narration plays and a woman and Durvan come
// out; she and he speak in turn, and Durvan steps to the front, which moves the story on.
// Three chapters; a later one only plays Durvan's step to the front.
//
// The layer holds at most one blow detector, and only while the first chapter waits for a
// blow: from its start or from the end of a stage's answer to the next blow.

#include "bridge/MicBlowDetector.h"
#include "episodes/common/SceneLayer.h"
#include "episodes/common/SteadyLoop.h"

namespace mokt {

class E04S11C01Layer : public Creatable<E04S11C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void leaveScene() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

    // The blow detector's callback; the text carries no level.
    void onMicUpdated(const std::string& text);

private:
    void doBlow();
    // A new detector for the next stage, in the first chapter only.
    void listenForBlow();
    void stopListening();
    void showWoman();
    void onWomanTurn();
    void onDurvanTurn();
    void onWomanSmallTouch(AnimationNode& bubble);
    void onDurvanSmallTouch(AnimationNode& bubble);
    void onWomanTouched(AnimationNode& woman);
    void onDurvanTouched(AnimationNode& durvan);
    void showWomanText();
    void showDurvanText();
    void showDurvan();
    void moveDurvanToFront();
    void startMusic();

    Ref<MicBlowDetector> detector_;
    bool musicStarted_ = false;
    SteadyLoop desert_;
};

class E04S11C01 : public Creatable<E04S11C01, StoryScene<E04S11C01Layer>> {};

}  // namespace mokt
