#pragma once
// A figure of the maze that walks at a constant speed from tile centre to tile centre. It does
// not know the grid: its data source converts between tiles and points, and its delegate says
// whether it may enter a tile (and turns it to face its way). It goes on in its current
// direction, turns into the future direction at the first tile centre where that is open, stops
// at walls, and carries the distance left over at a tile centre into the next tile, so that its
// speed does not depend on the frame time.
//
// The walker owns its batch node and sprite; delegate and data source are held weakly.

#include <string>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/render/Animate.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

namespace mokt {

// Tile rows grow downward, so down is row + 1 and a step of -d in y.
enum class MZNavigationDirection : int { Left = 0, Right = 1, None = 2, Down = 3, Up = 4 };

class MZTravelGameObject;

class TravelObjectDelegate {
public:
    virtual ~TravelObjectDelegate() = default;
    // May the walker enter the tile now?
    virtual bool traveler(MZTravelGameObject* walker, Point tile) = 0;
};

class TravelObjectDatasource {
public:
    virtual ~TravelObjectDatasource() = default;
    // The centre of the tile in the walker's parent's points.
    virtual Point coordinateForTile(Point) { return {}; }
    // The tile under the walker's position.
    virtual Point currentTileForTraveller(MZTravelGameObject*) { return {}; }
};

class MZTravelGameObject : public Creatable<MZTravelGameObject, Node> {
public:
    bool setUpNode();

    static bool MZNavigationDirectionOppositeToNavigationDirection(MZNavigationDirection a,
                                                                   MZNavigationDirection b);
    // The tile step of a direction (column, row).
    static Point tileStep(MZNavigationDirection direction);

    virtual void setFutureDirection(MZNavigationDirection direction);
    virtual void setCurrentDirection(MZNavigationDirection direction);
    virtual void startNavigating();
    virtual void stopNagivating();  // so spelt
    virtual void setDelegate(TravelObjectDelegate* delegate);

    void setDataSource(TravelObjectDatasource* source) { dataSource_ = source; }
    float speed() const { return speed_; }
    void setSpeed(float pointsPerSecond) { speed_ = pointsPerSecond; }
    MZNavigationDirection currentDirection() const { return currentDirection_; }
    MZNavigationDirection futureDirection() const { return futureDirection_; }
    Point targetPosition() const { return targetPosition_; }
    Sprite* sprite() const { return sprite_; }
    bool isWalkAnimationRunning() const { return walkAction_ != nullptr; }
    bool isNavigating() const { return navigating_; }

    Point nextTileForDirection(MZNavigationDirection direction);
    void startAnimation();
    void stopAnimation();

    void frameUpdate(float dt) override;
    void leaveScene() override;

protected:
    // Without the turn-back rule of setFutureDirection.
    void storeFutureDirection(MZNavigationDirection direction) { futureDirection_ = direction; }
    // The figure's sheet, its five walk frames and the frame it starts on.
    bool setUpFigure(const std::string& framePattern);

private:
    float move(float dt);
    void adjustWithAmount(float amount);
    bool mayEnter(Point tile);

    float speed_ = 0;
    MZNavigationDirection currentDirection_ = MZNavigationDirection::Right;
    MZNavigationDirection futureDirection_ = MZNavigationDirection::Right;
    WeakRef<TravelObjectDelegate> delegate_;
    WeakRef<TravelObjectDatasource> dataSource_;
    Ref<Sprite> sprite_;
    Point targetPosition_;
    Ref<Action> walkAction_;
    Ref<SpriteBatchNode> batch_;
    std::vector<std::string> walkFrames_;
    Ref<Animation> walkAnimation_;
    bool navigating_ = false;
};

}  // namespace mokt
