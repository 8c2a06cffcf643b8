#pragma once
// The player's sheep in the maze: a tile walker steered by touches, with its lives, that blinks
// and tells the maze when a dog has caught it.

#include "minigames/maze/MZTravelGameObject.h"

namespace mokt {

class MZPacManGameObject;

class PacmanObjectDelegate : public TravelObjectDelegate {
public:
    // The sheep's death blink has ended.
    virtual void pacmanDidDie(MZPacManGameObject* sheep) = 0;
};

class MZPacManGameObject : public Creatable<MZPacManGameObject, MZTravelGameObject> {
public:
    bool setUpNode();

    int lives = 0;

    using MZTravelGameObject::setDelegate;
    // Both the walking delegate and the one told of the death.
    void setDelegate(PacmanObjectDelegate* delegate);

    // Stops, plays the death sound and blinks for 2.1 s, then tells the maze delegate.
    void die();

private:
    void afterDie();

    WeakRef<PacmanObjectDelegate> mazeDelegate_;
};

}  // namespace mokt
