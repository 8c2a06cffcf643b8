#pragma once
// The falling-dates game of episode 3 (scene key "FallingDatesIntro"): a story scene whose one
// layer is the whole game. The chapter buttons and the side drawer stay hidden.

#include "minigames/dates/FallingDatesIntroLayer.h"
#include "story/scenes/PelkScene.h"

namespace mokt {

class FallingDatesIntroScene : public Creatable<FallingDatesIntroScene, PelkScene> {
public:
    bool setUpScene();
    void enterScene() override;

    FallingDatesIntroLayer* game() const;
};

}  // namespace mokt
