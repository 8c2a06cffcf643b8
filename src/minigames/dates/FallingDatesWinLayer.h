#pragma once
// The card after a won falling-dates game: the title, the text and the thanks, replay and next.

#include "minigames/GameFrame.h"

namespace mokt {

class FallingDatesWinLayer : public Creatable<FallingDatesWinLayer, GameResultLayer> {
public:
    bool setUpLayer();
};

}  // namespace mokt
