/*
 * Moves the camp's two front sprites out of the picture, enlarged and black, and brings them back.
 * find must have returned true before the other CampFronts methods run, since they use its sprites
 * unchecked.
 */
#include "episodes/common/Camp.h"

#include "platform/actions/Actions.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"

namespace mokt {
namespace {

constexpr Point kFront01Out{200, -200};
constexpr Point kFront02Out{-200, -200};
constexpr float kOutScale = 2;

}  // namespace

void stillJar(AnimationNode& jar) {
    // The animation has to be started before pause can hold it.
    jar.play("Idle1", Loop::No);
    jar.pause();
}

bool CampFronts::find(const LevelLoader& loader) {
    front01_ = loader.sprite("E01S01C01_front01");
    front02_ = loader.sprite("E01S01C01_front02");
    if (!front01_ || !front02_) {
        return false;
    }
    // The loaded places are the base for placeOut and reset.
    front01Position_ = front01_->position();
    front02Position_ = front02_->position();
    return true;
}

void CampFronts::setOut() {
    // Relative to the current place, so a second call shifts further: (100, 300) becomes (300,
    // 100) for front01.
    front02_->setPosition(front02_->position() + kFront02Out);
    front01_->setPosition(front01_->position() + kFront01Out);
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(kOutScale);
        front->setColor(colors::kBlack);
    }
}

void CampFronts::moveBack(float seconds, const Runner& run) {
    // Also relative: it undoes exactly one shift out.
    run(front02_, moveBy(seconds, -kFront02Out));
    run(front01_, moveBy(seconds, -kFront01Out));
    for (Sprite* front : {front01_, front02_}) {
        run(front, scaleTo(seconds, 1));
        run(front, tintTo(seconds, colors::kWhite));
    }
}

// Starts from the remembered places, so repeating it changes nothing; scale and colour stay.
void CampFronts::placeOut() {
    front01_->setPosition(front01Position_ + kFront01Out);
    front02_->setPosition(front02Position_ + kFront02Out);
}

void CampFronts::reset() {
    front01_->setPosition(front01Position_);
    front02_->setPosition(front02Position_);
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(1);
        front->setColor(colors::kWhite);
    }
}

}  // namespace mokt
