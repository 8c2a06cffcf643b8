#pragma once
// The card after the escape walk: won (with stars) or lost, with replay and next.

#include "minigames/GameFrame.h"

namespace mokt {

class CatchMuslimResultLayer : public Creatable<CatchMuslimResultLayer, GameResultLayer> {
public:
    bool setUpLayer(bool won);
};

}  // namespace mokt
