#pragma once
// The escape walk of episode 7 (scene key "CatchMuslimGame"): a story scene whose main layer is
// the escape map and whose intro layer lies above it. The chapter buttons and the side drawer
// stay hidden, so the game's own buttons are the only ways out.

#include "minigames/escape/CatchMuslimGameIntroLayer.h"
#include "minigames/escape/catchMuslimGameLayer.h"
#include "story/scenes/PelkScene.h"

namespace mokt {

class CatchMuslimGameScene : public Creatable<CatchMuslimGameScene, PelkScene> {
public:
    bool setUpScene();
    void enterScene() override;
    void startGame();

    catchMuslimGameLayer* game() const;
    CatchMuslimGameIntroLayer* intro() const { return intro_; }

private:
    Ref<CatchMuslimGameIntroLayer> intro_;
};

}  // namespace mokt
