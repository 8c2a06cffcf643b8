/*
 * Moves a figure across a tile grid frame by frame. While the figure is short of its target,
 * frameUpdate lets move bring it nearer and passes the distance left over to adjustWithAmount,
 * which sets out for the next tile; once it stands on the target, frameUpdate picks the next tile
 * itself. Both ask the delegate through mayEnter, for the future direction first and the current
 * one second. Delegate and data source have to be set before a figure can walk, and
 * startNavigating has to follow its placing, because it takes the position as the first target.
 */
#include "minigames/maze/MZTravelGameObject.h"

#include <cmath>
#include <cstdio>

#include "platform/actions/Actions.h"
#include "platform/render/SpriteFrame.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "Game_Pacman_sh01.plist";
constexpr const char* kSheetImage = "Game_Pacman_sh01.png";
constexpr int kBatchCapacity = 29;
constexpr int kWalkFrameCount = 5;
constexpr float kWalkFrameSeconds = 0.1f;
constexpr Size kFigureSize{24, 24};

}  // namespace

bool MZTravelGameObject::setUpNode() {
    if (!Node::setUpNode()) {
        return false;
    }
    currentDirection_ = MZNavigationDirection::Right;
    futureDirection_ = MZNavigationDirection::Right;
    targetPosition_ = position();
    speed_ = 0;
    return true;
}

bool MZTravelGameObject::setUpFigure(const std::string& framePattern) {
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    batch_ = SpriteBatchNode::create(kSheetImage, kBatchCapacity);
    if (!batch_) {
        return false;
    }
    addChild(batch_);
    setContentSize(kFigureSize);
    // The pattern takes the frame number: Game_Pacman_dog%.2d gives Game_Pacman_dog01 to
    // Game_Pacman_dog05, at 0.1 s each a loop of half a second.
    for (int n = 1; n <= kWalkFrameCount; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, framePattern.c_str(), n);
        walkFrames_.push_back(name);
    }
    walkAnimation_ = Animation::create(walkFrames_, kWalkFrameSeconds);
    sprite_ = Sprite::createWithSpriteFrameName(walkFrames_.front());
    if (!walkAnimation_ || !sprite_) {
        return false;
    }
    batch_->addChild(sprite_);
    return true;
}

bool MZTravelGameObject::MZNavigationDirectionOppositeToNavigationDirection(
    MZNavigationDirection a, MZNavigationDirection b) {
    if (a == MZNavigationDirection::None || b == MZNavigationDirection::None) {
        return false;
    }
    // Opposites are neighbours in the enum, 0 and 1 or 3 and 4. None is 2 and would pass as a
    // neighbour of both Right and Down, hence the test above.
    return std::abs(int(a) - int(b)) == 1;
}

Point MZTravelGameObject::tileStep(MZNavigationDirection direction) {
    switch (direction) {
    case MZNavigationDirection::Left:
        return {-1, 0};
    case MZNavigationDirection::Right:
        return {1, 0};
    case MZNavigationDirection::Down:
        return {0, 1};
    case MZNavigationDirection::Up:
        return {0, -1};
    case MZNavigationDirection::None:
        break;
    }
    return {0, 0};
}

void MZTravelGameObject::setFutureDirection(MZNavigationDirection direction) {
    futureDirection_ = direction;
    // Turning back happens at once, not at the end of the tile.
    if (MZNavigationDirectionOppositeToNavigationDirection(direction, currentDirection_)) {
        // Standing on its target, the figure chooses anew in the next frameUpdate instead of
        // finishing the way to the old tile.
        targetPosition_ = position();
    }
}

void MZTravelGameObject::setCurrentDirection(MZNavigationDirection direction) {
    currentDirection_ = direction;
}

void MZTravelGameObject::setDelegate(TravelObjectDelegate* delegate) { delegate_ = delegate; }

Point MZTravelGameObject::nextTileForDirection(MZNavigationDirection direction) {
    Point tile;
    if (TravelObjectDatasource* source = dataSource_.get()) {
        tile = source->currentTileForTraveller(this);
    }
    const Point step = tileStep(direction);
    return {tile.x + step.x, tile.y + step.y};
}

// More than a question: the delegate may also turn the figure and start or stop its walk
// animation, so the last call decides how it looks. Without a delegate no tile is open.
bool MZTravelGameObject::mayEnter(Point tile) {
    TravelObjectDelegate* delegate = delegate_.get();
    return delegate && delegate->traveler(this, tile);
}

void MZTravelGameObject::startNavigating() {
    targetPosition_ = position();
    navigating_ = true;
    scheduleUpdate();
    startAnimation();
}

void MZTravelGameObject::stopNagivating() {
    navigating_ = false;
    unscheduleUpdate();
    stopAnimation();
}

void MZTravelGameObject::startAnimation() {
    // walkAction_ doubles as the running flag, so repeated calls do not stack a second loop on the
    // sprite.
    if (walkAction_ || !sprite_ || !walkAnimation_) {
        return;
    }
    walkAction_ = sprite_->runAction(repeatForever(Animate::create(walkAnimation_.get())));
}

void MZTravelGameObject::stopAnimation() {
    if (!walkAction_) {
        return;
    }
    if (sprite_) {
        sprite_->stopAction(walkAction_);
    }
    walkAction_.reset();
}

void MZTravelGameObject::frameUpdate(float dt) {
    Ref<MZTravelGameObject> keep = this;
    if (!(targetPosition_ == position())) {
        adjustWithAmount(move(dt));
        return;
    }
    TravelObjectDatasource* source = dataSource_.get();
    if (!source) {
        return;
    }
    Point tile = source->currentTileForTraveller(this);
    const Point ahead = nextTileForDirection(futureDirection_);
    if (mayEnter(ahead)) {
        tile = ahead;
        currentDirection_ = futureDirection_;
    } else if (const Point onward = nextTileForDirection(currentDirection_); mayEnter(onward)) {
        tile = onward;
    } else if (!mayEnter(tile)) {
        // Neither way nor the figure's own tile is open. When just its own tile is, that tile's
        // centre becomes the target, which lines up a figure standing off centre.
        return;
    }
    targetPosition_ = source->coordinateForTile(tile);
    // The walker has just set out from a tile centre: no distance is carried over here.
    move(dt);
}

float MZTravelGameObject::move(float dt) {
    Point at = position();
    const float step = dt * speed_;
    float remainder = 0;
    // A step that reaches the target stops on it exactly, so that tile centres compare equal.
    auto advance = [&](float& coordinate, float target) {
        const float length = std::fabs(target - coordinate);
        // With 3 points to go and a step of 5, the figure lands on the target and 2 points are
        // returned. An exact hit returns 0, and the choice of the next tile then waits for the
        // next frame.
        if (step >= length) {
            remainder = step - length;
            coordinate = target;
        } else {
            coordinate += target < coordinate ? -step : step;
        }
    };
    // x first: a walker off the grid in both axes lines up in x, then in y.
    if (at.x != targetPosition_.x) {
        advance(at.x, targetPosition_.x);
    } else if (at.y != targetPosition_.y) {
        advance(at.y, targetPosition_.y);
    }
    setPosition(at);
    return remainder;
}

void MZTravelGameObject::adjustWithAmount(float amount) {
    if (amount == 0) {
        return;
    }
    if (mayEnter(nextTileForDirection(futureDirection_))) {
        currentDirection_ = futureDirection_;
    }
    const Point onward = nextTileForDirection(currentDirection_);
    if (!mayEnter(onward)) {
        // Both ways are shut: the rest of the step is dropped and the figure stays where it is.
        return;
    }
    if (TravelObjectDatasource* source = dataSource_.get()) {
        targetPosition_ = source->coordinateForTile(onward);
    }
    const Point step = tileStep(currentDirection_);
    // Tile rows grow downward, points upward.
    const Point at = position();
    setPosition(at.x + step.x * amount, at.y - step.y * amount);
}

void MZTravelGameObject::leaveScene() {
    Ref<MZTravelGameObject> keep = this;
    // With the animation gone, a later startAnimation does nothing.
    walkAnimation_.reset();
    walkAction_.reset();
    removeAllChildren();
    Node::leaveScene();
}

}  // namespace mokt
