#pragma once
// A dog of the maze: a tile walker that draws a new direction every second, from its creation
// on, whether or not it is walking.

#include "minigames/maze/MZTravelGameObject.h"

namespace mokt {

class MZGhostGameObject : public Creatable<MZGhostGameObject, MZTravelGameObject> {
public:
    bool setUpNode();

    // Left, right, down or up with even odds, taken at the dog's next tile centre.
    void updateNavigationDirection(float dt);
};

}  // namespace mokt
