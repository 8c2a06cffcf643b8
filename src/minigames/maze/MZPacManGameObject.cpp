/*
 * Sets up the sheep's figure and runs its death: die halts the walk and blinks, and the end of the
 * blink resets both directions to Right and hands over to the maze delegate, which decides whether
 * play goes on.
 */
#include "minigames/maze/MZPacManGameObject.h"

#include "platform/actions/Actions.h"
#include "platform/audio/SimpleAudioEngine.h"

namespace mokt {
namespace {

constexpr int kBlinks = 3;
constexpr float kBlinkFade = 0.2f;
constexpr float kBlinkRest = 0.15f;

}  // namespace

bool MZPacManGameObject::setUpNode() {
    return MZTravelGameObject::setUpNode() && setUpFigure("Game_Pacman_sheep%.2d");
}

void MZPacManGameObject::setDelegate(PacmanObjectDelegate* delegate) {
    MZTravelGameObject::setDelegate(delegate);
    mazeDelegate_ = delegate;
}

void MZPacManGameObject::die() {
    unscheduleUpdate();
    // The one sound of the book that the story's audio channels do not carry.
    SimpleAudioEngine::sharedEngine().playEffect("pacman_death.wav");
    stopNagivating();
    sprite()->runAction(sequence(repeat(sequence(fadeOut(kBlinkFade), delay(kBlinkRest),
                                                 fadeIn(kBlinkFade), delay(kBlinkRest)),
                                        kBlinks),
                                 call(this, &MZPacManGameObject::afterDie)));
}

void MZPacManGameObject::afterDie() {
    // The current direction goes first: setFutureDirection compares with it, and once Right is
    // stored, Right is no turn back, so the target stays as it was.
    setCurrentDirection(MZNavigationDirection::Right);
    setFutureDirection(MZNavigationDirection::Right);
    if (PacmanObjectDelegate* delegate = mazeDelegate_.get()) {
        delegate->pacmanDidDie(this);
    }
}

}  // namespace mokt
