#include "episodes/episode04/E04S10C01.h"

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

constexpr float kStartScale = 0.5f;
constexpr float kCloudSeconds = 200;
constexpr Point kCloudDrift{-500, 0};
constexpr float kZoomSeconds = 40;
constexpr float kZoomRate = 3;

// A quarter of the window to the left and up: where the picture starts, and how far the
// parallax travels during the zoom.
Point quarterShift() {
    const Size win = Director::shared().winSize();
    return {-win.width / 4, win.height / 4};
}

}  // namespace

bool E04S10C01Layer::setUpLayer() {
    if (!SceneLayer::setUpLayer() || !buildScene("E04S10C01.plhs", "Episode04/Scene10", {}, 0)) {
        return false;
    }
    parallax_ = loader->parallaxNode("Parallax");
    Sprite* cloud01 = loader->sprite("E04S10C01_cloud01");
    Sprite* cloud02 = loader->sprite("E04S10C01_cloud02");
    if (!parallax_ || !cloud01 || !cloud02) {
        log("error: E04S10C01.plhs lacks the parallax node or a cloud");
        return false;
    }
    setScale(kStartScale);
    setPosition(position() + quarterShift());
    // The clouds drift across for the scene's whole life, whatever the chapter does.
    for (Sprite* cloud : {cloud01, cloud02}) {
        cloud->runAction(moveBy(kCloudSeconds, kCloudDrift));
    }
    return true;
}

void E04S10C01Layer::startChapter() {
    SceneLayer::startChapter();
    if (chapter() == 0) {
        narrate(&E04S10C01Layer::onNext);
        zoomIn();
    }
}

// Not bound to the chapter: the zoom runs on after the narration has moved the story on.
void E04S10C01Layer::zoomIn() {
    runAction(easeInOut(scaleTo(kZoomSeconds, 1), kZoomRate));
    parallax_->runAction(easeInOut(moveBy(kZoomSeconds, quarterShift()), kZoomRate));
}

}  // namespace mokt
