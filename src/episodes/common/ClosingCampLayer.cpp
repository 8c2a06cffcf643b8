#include "episodes/common/ClosingCampLayer.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/ParallaxNode.h"
#include "platform/render/BlendFunc.h"
#include "platform/scene/Layer.h"

namespace mokt {
namespace {

// A multiplying dusk tint, scaled to cover the level at every camera state.
constexpr Color4B kDusk{247, 183, 181, 247};
constexpr BlendFunc kMultiply{BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha};
constexpr float kTintScale = 2;
// The fade to black covers the view at any zoom.
constexpr int kFadeZ = 29;
constexpr float kFadeScale = 100;

}  // namespace

bool ClosingCampLayer::setUpClosingCamp(std::initializer_list<int> riders, int tintZ) {
    parallax_ = loader->parallaxNode("Parallax");
    if (!parallax_ || !fronts_.find(*loader)) {
        log("error: the closing camp's level lacks the parallax node or a foreground sprite");
        return false;
    }
    for (int id : riders) {
        parallax_->attach(&node(id), {0, 1});
    }
    ColorLayer* tint = ColorLayer::create(kDusk);
    mainLayer()->addChild(tint, tintZ);
    tint->setScale(kTintScale);
    tint->setBlendFunc(kMultiply);
    fronts_.setOut();
    fade_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(fade_, kFadeZ);
    fade_->setScale(kFadeScale);
    return true;
}

void ClosingCampLayer::clearFade() { fade_->setOpacity(0); }

void ClosingCampLayer::closeCamp(const ClosingMove& move, Callback<> faded) {
    clearFade();
    inChapter(this, scaleTo(move.seconds, move.scale));
    inChapter(this, moveBy(move.seconds, move.rise));
    fronts_.moveBack(move.seconds, [this](Node* front, Action* a) { inChapter(front, a); });
    inChapter(fade_,
              sequence({delay(move.fadeWait), fadeIn(move.fadeSeconds), call(std::move(faded))}));
}

}  // namespace mokt
