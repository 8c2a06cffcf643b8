#pragma once
// The card after the maze chase: won or lost, with replay and next.

#include "minigames/GameFrame.h"

namespace mokt {

class PacmanResultLayer : public Creatable<PacmanResultLayer, GameResultLayer> {
public:
    bool setUpLayer(bool won);
};

}  // namespace mokt
