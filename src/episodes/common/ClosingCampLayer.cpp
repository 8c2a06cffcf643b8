/*
 * Builds the closing camp on its level and runs it from the reset picture to the fade to black.
 * Both ways of setting up meet in setUpCamp, which makes the tint and the fade that the later
 * steps use, so it must have succeeded before a chapter is reset or closed. Only buildClosingCamp
 * stores a cast, and the prop steps look at it first. A bird's tap passes through the layer to
 * bird_, which calls back to have the layer listen again, while the jar is handled here.
 */
#include "episodes/common/ClosingCampLayer.h"

#include <algorithm>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/ParallaxNode.h"
#include "platform/render/BlendFunc.h"
#include "platform/scene/Layer.h"

namespace mokt {
namespace {

// A multiplying dusk tint, scaled to cover the level at every camera state.
constexpr Color4B kDusk{247, 183, 181, 247};
// Each pixel becomes the picture times the tint plus the picture times one minus the tint's alpha;
// with alpha 247 the second term keeps 8/255 of the picture, about 3%.
constexpr BlendFunc kMultiply{BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha};
constexpr float kTintScale = 2;
// The fade to black covers the view at any zoom.
constexpr int kFadeZ = 29;
constexpr float kFadeScale = 100;
// Everything rides the parallax node, which stands still in the closing camps.
constexpr Point kRideAlong{0, 1};

// The camera draws back for 5 s; the fade starts 2 s in and lasts 3 s.
constexpr ClosingCampLayer::ClosingMove kClosingMove{
    .seconds = 5, .scale = 0.668f, .rise = {0, 40}, .fadeWait = 2, .fadeSeconds = 3};

}  // namespace

// The cast is not known yet, so the bird starts with a rest that plays once and is replaced in
// buildClosingCamp.
ClosingCampLayer::ClosingCampLayer() : bird_(birdWhoseRestPlays(Loop::No)) {}

CampBird ClosingCampLayer::birdWhoseRestPlays(Loop rest) {
    return CampBird([this](AnimationNode& bird) { listen(bird, &ClosingCampLayer::onBirdTouched); },
                    rest);
}

// The rows' ids serve twice: sorted, they give the order of the saved nodes, and they are the
// riders handed to setUpCamp.
bool ClosingCampLayer::buildClosingCamp(const char* folder, std::span<const NodeRow> rows,
                                        int arrows, const Cast& cast, int tintZ) {
    cast_ = cast;
    bird_ = birdWhoseRestPlays(cast.birdRest);
    if (!buildScene("E01S11C01.plhs", folder, rows, arrows)) {
        return false;
    }
    std::vector<int> ids;
    for (const NodeRow& row : rows) {
        ids.push_back(row.id);
    }
    // buildScene saved the nodes in row order, so the list is emptied and filled again by id: rows
    // 3, 1, 2 are saved as 1, 2, 3.
    std::sort(ids.begin(), ids.end());
    savedAnimations.clear();
    for (int id : ids) {
        savedAnimations.push_back(&node(id));
    }
    return setUpCamp(ids, tintZ);
}

// The span only points into the caller's list, so setUpCamp may read it during the call but must
// not keep it.
bool ClosingCampLayer::setUpClosingCamp(std::initializer_list<int> riders, int tintZ) {
    return setUpCamp(std::span<const int>(riders.begin(), riders.size()), tintZ);
}

bool ClosingCampLayer::setUpCamp(std::span<const int> riders, int tintZ) {
    parallax_ = loader->parallaxNode("Parallax");
    // Checked before anything is attached, so a level that lacks a part gets neither tint nor
    // fade.
    if (!parallax_ || !fronts_.find(*loader)) {
        log("error: E01S11C01.plhs lacks the parallax node or a foreground sprite");
        return false;
    }
    for (int id : riders) {
        rideAlong(node(id));
    }
    tint_ = ColorLayer::create(kDusk);
    mainLayer()->addChild(tint_, tintZ);
    tint_->setScale(kTintScale);
    tint_->setBlendFunc(kMultiply);
    zoom();
    // Alpha 0 keeps the black unseen until closeCamp fades it in. As a child of this layer it
    // shrinks with the closing move, but 100 times 0.668 still leaves it 66.8 times its own size.
    fade_ = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(fade_, kFadeZ);
    fade_->setScale(kFadeScale);
    return true;
}

void ClosingCampLayer::rideAlong(Node& rider) { parallax_->attach(&rider, kRideAlong); }

void ClosingCampLayer::zoom() { fronts_.setOut(); }

void ClosingCampLayer::clearFade() { fade_->setOpacity(0); }

void ClosingCampLayer::placeFrontsOut() { fronts_.placeOut(); }

void ClosingCampLayer::initAnimations() {
    if (!cast_) {
        return;
    }
    const Cast& cast = *cast_;
    // Undoes an earlier closing move. Its rise is relative, so without this a second run would end
    // 80 up instead of 40.
    setScale(1);
    setPosition(0, 0);
    for (int id : cast.children) {
        node(id).play("Idle1", Loop::Yes);
    }
    node(cast.bird).play("Idle0", Loop::Yes);
    node(cast.jar).play("Idle1", Loop::No);
    node(cast.tent).play("idle1", Loop::Yes);
    for (int id : cast.children) {
        node(id).pause();
    }
    for (int id : {cast.bird, cast.jar, cast.tent}) {
        node(id).pause();
    }
    clearFade();
}

void ClosingCampLayer::startAnimations() {
    if (!cast_) {
        return;
    }
    const Cast& cast = *cast_;
    wake(cast.children);
    node(cast.tent).resume();
    node(cast.bird).resume();
}

void ClosingCampLayer::listenToProps() {
    if (!cast_) {
        return;
    }
    const Cast& cast = *cast_;
    listen(node(cast.jar), &ClosingCampLayer::onJaraTouched);
    listen(node(cast.bird), &ClosingCampLayer::onBirdTouched);
}

bool ClosingCampLayer::propSectionEnded(int id, const std::string& section) {
    if (!cast_) {
        return false;
    }
    const Cast& cast = *cast_;
    if (id == cast.bird) {
        bird_.onSectionEnd(node(id), section, *this);
        return true;
    }
    if (id == cast.jar) {
        // A tap plays "Idle1" once and drops the touch in react; this end of it is where the jar
        // can be tapped again.
        if (section == "Idle1") {
            stillJar(node(id));
            listen(node(id), &ClosingCampLayer::onJaraTouched);
        }
        return true;
    }
    return false;
}

void ClosingCampLayer::onJaraTouched(AnimationNode& jar) { react(jar, "Idle1", "E01S01C01_pot"); }

void ClosingCampLayer::onBirdTouched(AnimationNode& bird) { bird_.onTouched(bird); }

// The fade is cleared first so that it starts from nothing. Scale, rise, fronds and fade then run
// side by side, all through inChapter.
void ClosingCampLayer::closeCamp(const ClosingMove& move, Callback<> faded) {
    clearFade();
    inChapter(this, scaleTo(move.seconds, move.scale));
    inChapter(this, moveBy(move.seconds, move.rise));
    fronts_.moveBack(move.seconds, [this](Node* front, Action* a) { inChapter(front, a); });
    // With kClosingMove the fade ends at 2 + 3 = 5 s, just as the 5 s camera move does, and
    // `faded` follows it.
    inChapter(fade_,
              sequence({delay(move.fadeWait), fadeIn(move.fadeSeconds), call(std::move(faded))}));
}

void ClosingCampLayer::zoomOut() {
    closeCamp(kClosingMove, Callback<>(this, &ClosingCampLayer::afterZoomOut));
}

void ClosingCampLayer::afterZoomOut() { SceneManager::sharedManager()->goToFinishEpisodeScene(); }

void ClosingCampLayer::leaveScene() {
    // Either layer is null when set-up stopped before making it.
    if (fade_) {
        fade_->removeFromParent(true);
    }
    if (tint_) {
        tint_->removeFromParent(true);
    }
    SceneLayer::leaveScene();
}

}  // namespace mokt
