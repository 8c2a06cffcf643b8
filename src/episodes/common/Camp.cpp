#include "episodes/common/Camp.h"

#include "platform/actions/Actions.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/render/BlendFunc.h"
#include "platform/scene/Layer.h"

namespace mokt {
namespace {

constexpr Point kFront01Out{200, -200};
constexpr Point kFront02Out{-200, -200};
constexpr float kOutScale = 2;

// A multiplying dusk tint over the whole picture.
constexpr Color4B kDusk{247, 183, 181, 247};
constexpr BlendFunc kMultiply{BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha};
constexpr int kTintZ = 10;
constexpr float kTintScale = 2;
// The fade to black covers the view at any zoom.
constexpr int kFadeZ = 29;
constexpr float kFadeScale = 100;

constexpr float kCloseSeconds = 5;
constexpr float kCloseScale = 0.668f;
constexpr Point kCloseRise{0, 40};
constexpr float kFadeWait = 2;
constexpr float kFadeSeconds = 3;

}  // namespace

void stillJar(AnimationNode& jar) {
    jar.play("Idle1", Loop::No);
    jar.pause();
}

bool CampFronts::find(const LevelLoader& loader) {
    front01_ = loader.sprite("E01S01C01_front01");
    front02_ = loader.sprite("E01S01C01_front02");
    if (!front01_ || !front02_) {
        return false;
    }
    front01Position_ = front01_->position();
    front02Position_ = front02_->position();
    return true;
}

void CampFronts::setOut() {
    front02_->setPosition(front02_->position() + kFront02Out);
    front01_->setPosition(front01_->position() + kFront01Out);
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(kOutScale);
        front->setColor(colors::kBlack);
    }
}

void CampFronts::moveOut(float seconds, const Runner& run) {
    run(front02_, moveBy(seconds, kFront02Out));
    run(front01_, moveBy(seconds, kFront01Out));
    for (Sprite* front : {front01_, front02_}) {
        run(front, scaleTo(seconds, kOutScale));
        run(front, tintTo(seconds, colors::kBlack));
    }
}

void CampFronts::moveBack(float seconds, const Runner& run) {
    run(front02_, moveBy(seconds, -kFront02Out));
    run(front01_, moveBy(seconds, -kFront01Out));
    for (Sprite* front : {front01_, front02_}) {
        run(front, scaleTo(seconds, 1));
        run(front, tintTo(seconds, colors::kWhite));
    }
}

void CampFronts::reset() {
    front01_->setPosition(front01Position_);
    front02_->setPosition(front02Position_);
    for (Sprite* front : {front01_, front02_}) {
        front->setScale(1);
        front->setColor(colors::kWhite);
    }
}

void CampDusk::setUp(Node& main, Node& layer) {
    tint_ = ColorLayer::create(kDusk);
    main.addChild(tint_, kTintZ);
    tint_->setScale(kTintScale);
    tint_->setBlendFunc(kMultiply);
    fade_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    layer.addChild(fade_, kFadeZ);
    fade_->setScale(kFadeScale);
}

void CampDusk::clearFade() { fade_->setOpacity(0); }

void CampDusk::closeUp(Node& layer, CampFronts& fronts, const CampFronts::Runner& run,
                       Callback<> closed) {
    fade_->setOpacity(0);
    run(&layer, scaleTo(kCloseSeconds, kCloseScale));
    run(&layer, moveBy(kCloseSeconds, kCloseRise));
    fronts.moveBack(kCloseSeconds, run);
    run(fade_, sequence({delay(kFadeWait), fadeIn(kFadeSeconds), call(std::move(closed))}));
}

void CampDusk::remove() {
    fade_->removeFromParent();
    tint_->removeFromParent();
}

}  // namespace mokt
