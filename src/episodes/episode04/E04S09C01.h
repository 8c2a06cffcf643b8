#pragma once
// A council in the desert: Dorvek and Pemrick talk while dust drifts by, and the wind rises
// again with every pass of it; half-way Miskel walks in and joins them. Thirteen chapters:
// Dorvek's turn, then twelve lines of the three, each after a turn.

#include "episodes/common/SceneLayer.h"
#include "episodes/common/SteadyLoop.h"

namespace mokt {

class E04S09C01Layer : public Creatable<E04S09C01Layer, SceneLayer> {
public:
    bool setUpLayer();

    void registerTouches() override;
    void initAnimations() override;
    void startAnimations() override;
    void initChapter() override;
    void startChapter() override;
    void OnAnimSectionEnd(int id, const std::string& section) override;

private:
    void onDorvekTurn();
    void onMiskelTurn();
    void onPemrickTurn();
    void onDorvekSmallTouch(AnimationNode& bubble);
    void onMiskelSmallTouch(AnimationNode& bubble);
    void onPemrickSmallTouch(AnimationNode& bubble);
    void onDorvekTouched(AnimationNode& dorvek);
    void onMiskelTouched(AnimationNode& miskel);
    void onPemrickTouched(AnimationNode& pemrick);
    void onMenTouched(AnimationNode& men);
    void showDorvekText();
    void showMiskelText();
    void showPemrickText();
    void enterMiskel();
    // Miskel is off stage or on his way in: he is not to be tapped until he stands.
    bool miskelArriving();
    // The wind that the dust brings, once more from its start.
    void blowWind();

    int windId_ = -1;
    SteadyLoop desert_;
};

class E04S09C01 : public Creatable<E04S09C01, StoryScene<E04S09C01Layer>> {};

}  // namespace mokt
