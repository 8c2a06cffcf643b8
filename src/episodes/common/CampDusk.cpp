/*
 * Tints the closing camp and ends it by fading to black while the camera pulls back. setUp must
 * come first, since the other methods use the two layers it creates without a check.
 */
#include "episodes/common/CampDusk.h"

#include "platform/actions/Actions.h"
#include "platform/render/BlendFunc.h"
#include "platform/scene/Layer.h"

namespace mokt {
namespace {

// A multiplying dusk tint over the whole picture.
constexpr Color4B kDusk{247, 183, 181, 247};
// The tint's colour multiplies the picture, and the share of the picture left by the tint's alpha,
// here 8/255, is added to the product.
constexpr BlendFunc kMultiply{BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha};
constexpr int kTintZ = 10;
constexpr float kTintScale = 2;
// The veil covers the view at any zoom.
constexpr int kVeilZ = 29;
constexpr float kVeilScale = 100;

constexpr float kPullBackSeconds = 5;
constexpr float kPullBackScale = 0.668f;
constexpr Point kPullBackRise{0, 40};
// The wait and the fade add up to the 5 s of the pull-back, so the veil is full, and `done` runs,
// as the camera stops.
constexpr float kVeilWait = 2;
constexpr float kVeilSeconds = 3;

}  // namespace

void CampDusk::setUp(Node& mainLayer, Node& layer) {
    tint_ = ColorLayer::create(kDusk);
    mainLayer.addChild(tint_, kTintZ);
    tint_->setScale(kTintScale);
    tint_->setBlendFunc(kMultiply);
    veil_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    layer.addChild(veil_, kVeilZ);
    veil_->setScale(kVeilScale);
}

void CampDusk::clearVeil() { veil_->setOpacity(0); }

void CampDusk::pullBack(Node& layer, CampFronts& fronts, const CampFronts::Runner& run,
                        Callback<> done) {
    veil_->setOpacity(0);
    run(&layer, scaleTo(kPullBackSeconds, kPullBackScale));
    run(&layer, moveBy(kPullBackSeconds, kPullBackRise));
    fronts.moveBack(kPullBackSeconds, run);
    run(veil_, sequence({delay(kVeilWait), fadeIn(kVeilSeconds), call(std::move(done))}));
}

void CampDusk::remove() {
    veil_->removeFromParent(true);
    tint_->removeFromParent(true);
}

}  // namespace mokt
