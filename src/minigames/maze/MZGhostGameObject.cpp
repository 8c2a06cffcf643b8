#include "minigames/maze/MZGhostGameObject.h"

#include "platform/core/Chance.h"

namespace mokt {
namespace {

constexpr float kDirectionInterval = 1.0f;
constexpr int kDirectionCount = 5;

}  // namespace

bool MZGhostGameObject::setUpNode() {
    if (!MZTravelGameObject::setUpNode() || !setUpFigure("Game_Pacman_dog%.2d")) {
        return false;
    }
    // The first draw comes a second after the dog's creation, then one every second.
    schedule(Callback<float>(this, &MZGhostGameObject::updateNavigationDirection),
             kDirectionInterval, kRepeatForever, kDirectionInterval);
    return true;
}

void MZGhostGameObject::updateNavigationDirection(float) {
    Chance& chance = Chance::shared();
    long draw = chance.next48() % kDirectionCount;
    while (draw == long(MZNavigationDirection::None)) {
        draw = long(chance.nextUnseeded() % kDirectionCount);
    }
    // Straight into the future direction: a dog turns back only at its next tile centre.
    storeFutureDirection(MZNavigationDirection(draw));
}

}  // namespace mokt
