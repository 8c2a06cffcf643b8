// The tile walkers on a grid of their own: a corridor along row 2 with one opening upward.

#include <set>

#include "minigames/MazeStage.h"
#include "minigames/maze/MZGhostGameObject.h"
#include "minigames/maze/MZPacManGameObject.h"

namespace mokt::test {
namespace {

using Dir = MZNavigationDirection;

// Moves a sheep and a dog over a small grid node and checks where given stretches of time leave
// them. The grid serves the sheep in two roles: as data source it turns tiles into points and
// back, and as delegate it says which tile may be entered. The fixture shows the grid in a scene
// and puts the sheep on tile (1, 2) at 100 points a second; the walking tests then start it and
// run the clock by hand, so the expected positions follow by plain sums.
constexpr float kTile = 24;
constexpr float kGridHeight = 10 * kTile;

class Grid : public Creatable<Grid, Node>,
             public TravelObjectDatasource,
             public TravelObjectDelegate {
public:
    std::set<std::pair<int, int>> open;

    // Rows count down from the top while y grows upward, hence the subtraction: tile (1, 2) has
    // its centre at x = 12 + 24 = 36 and y = 240 - (12 + 48) = 180.
    static Point centre(int column, int row) {
        return {kTile / 2 + kTile * float(column), kGridHeight - (kTile / 2 + kTile * float(row))};
    }
    Point coordinateForTile(Point tile) override { return centre(int(tile.x), int(tile.y)); }
    // The inverse of centre(): dividing and cutting off the fraction gives the same tile for any
    // point inside it, so (36, 180) gives 1.5 and 2.5, which is tile (1, 2).
    Point currentTileForTraveller(MZTravelGameObject* walker) override {
        const Point p = walker->position();
        return {float(int(p.x / kTile)), float(int((kGridHeight - p.y) / kTile))};
    }
    // A tile is allowed only if it is open and the walker shares its centre's x or y exactly. This
    // keeps turns on the tile centres: the opening at column 5 can be entered from the corridor
    // only at x = 132.
    bool traveler(MZTravelGameObject* walker, Point tile) override {
        const Point c = coordinateForTile(tile);
        const Point p = walker->position();
        return open.count({int(tile.x), int(tile.y)}) && (p.x == c.x || p.y == c.y);
    }
};

class TileWalkerTest : public GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        // GTEST_SKIP leaves only the SetUp it stands in, so the skip has to be asked for again
        // here before the stage is used.
        if (IsSkipped()) {
            return;
        }
        Scene* scene = Scene::create();
        grid = Grid::create();
        scene->addChild(grid);
        for (int column = 1; column <= 9; ++column) {
            grid->open.insert({column, 2});
        }
        grid->open.insert({5, 1});
        grid->open.insert({5, 0});
        show(scene);
        sheep = MZPacManGameObject::create();
        // The sheep hangs in the grid itself because centre() gives points in the grid's own
        // space.
        grid->addChild(sheep);
        sheep->setPosition(Grid::centre(1, 2));
        sheep->setSpeed(100);
        sheep->setDelegate(static_cast<TravelObjectDelegate*>(grid.get()));
        sheep->setDataSource(grid);
    }

    Ref<Grid> grid;
    Ref<MZPacManGameObject> sheep;
};

TEST_F(TileWalkerTest, CarriesTheDistanceLeftAtATileCentreIntoTheNextTile) {
    sheep->startNavigating();
    step(0.12f);
    EXPECT_EQ(sheep->position(), (Point{48, 180}));
    // 30 points: 12 to the centre of tile 2, 18 on into tile 3 in the same frame.
    step(0.3f);
    EXPECT_EQ(sheep->position(), (Point{78, 180}));
    EXPECT_EQ(sheep->targetPosition(), Grid::centre(3, 2));
    // A long frame applies the whole remainder at once, past the next centre; the following
    // frames bring the walker back onto its target.
    step(0.6f);
    // The frame is worth 60 points: 6 reach the centre at 84 and the other 54 carry on to 138,
    // which is 30 past the new target at 108. The thirty frames below are worth one point each,
    // just enough to come back.
    EXPECT_FLOAT_EQ(sheep->position().x, 84 + 54);
    EXPECT_EQ(sheep->targetPosition(), Grid::centre(4, 2));
    for (int n = 0; n < 30; ++n) {
        step(0.01f);
    }
    EXPECT_TRUE(sheep->isWalkAnimationRunning());
}

TEST_F(TileWalkerTest, TurnsBackAtOnceAndKeepsABlockedRequestUntilTheWayOpens) {
    sheep->startNavigating();
    step(0.1f);
    step(0.05f);  // 15 points into tile 2, heading right
    ASSERT_EQ(sheep->position(), (Point{51, 180}));
    sheep->setFutureDirection(Dir::Left);
    // Checked before another frame runs: the reversal drops the old target at once instead of
    // finishing the tile.
    EXPECT_EQ(sheep->targetPosition(), sheep->position()) << "turns back mid-tile";
    step(0.05f);
    EXPECT_LT(sheep->position().x, 51);
    EXPECT_EQ(sheep->currentDirection(), Dir::Left);

    // Up is walled until column 5: the request waits there.
    sheep->setFutureDirection(Dir::Right);
    step(0.01f);
    sheep->setFutureDirection(Dir::Up);
    // Half a second is worth 50 points, which takes the sheep from about 47 to about 97, still
    // short of the opening at 132.
    advance(0.5f);
    EXPECT_EQ(sheep->futureDirection(), Dir::Up);
    EXPECT_EQ(sheep->currentDirection(), Dir::Right);
    EXPECT_EQ(sheep->position().y, 180);
    // The 200 points of two seconds are more than the rest of the corridor and the two tiles
    // upward need, so the sheep has time left to run into the closed row above.
    advance(2);
    EXPECT_EQ(sheep->currentDirection(), Dir::Up);
    EXPECT_EQ(sheep->position(), Grid::centre(5, 0)) << "and stops at the wall";
}

TEST_F(TileWalkerTest, StopsOnTheLastCentreBeforeAWall) {
    sheep->startNavigating();
    // The way from 36 to the last centre at 228 is 192 points, or 1.92 seconds, so the sheep has
    // stood at the wall for about a second.
    advance(3);
    EXPECT_EQ(sheep->position(), Grid::centre(9, 2));
    sheep->stopNagivating();
    EXPECT_FALSE(sheep->isWalkAnimationRunning());
    advance(1);
    EXPECT_EQ(sheep->position(), Grid::centre(9, 2));
}

TEST_F(TileWalkerTest, OppositeDirectionsAreLeftRightAndDownUp) {
    // All 25 ordered pairs are tried, so the rule is checked both ways round, and None must be
    // opposite to nothing, itself included.
    const Dir all[] = {Dir::Left, Dir::Right, Dir::None, Dir::Down, Dir::Up};
    for (Dir a : all) {
        for (Dir b : all) {
            const bool opposite =
                (a == Dir::Left && b == Dir::Right) || (a == Dir::Right && b == Dir::Left) ||
                (a == Dir::Down && b == Dir::Up) || (a == Dir::Up && b == Dir::Down);
            EXPECT_EQ(MZTravelGameObject::MZNavigationDirectionOppositeToNavigationDirection(a, b),
                      opposite)
                << int(a) << " " << int(b);
        }
    }
}

TEST_F(TileWalkerTest, ADogDrawsAWayEverySecondAndNeverNone) {
    MZGhostGameObject* dog = MZGhostGameObject::create();
    grid->addChild(dog);
    // lrand48 gives 2 (none), arc4random then 7 (2 again) and 13 (3, down).
    Chance::shared().script({2, 7, 13});
    // The dog is never started and gets no delegate or data source: its draw needs only time.
    // These 0.9 seconds stay below the first draw, and the next 0.15 pass it.
    advance(0.9f);
    EXPECT_EQ(dog->futureDirection(), Dir::Right) << "the first draw comes after a second";
    advance(0.15f);
    EXPECT_EQ(dog->futureDirection(), Dir::Down);
    EXPECT_FALSE(dog->isNavigating()) << "the draw runs while the dog stands";
}

TEST_F(TileWalkerTest, ACaughtSheepBlinksForTwoSecondsWithTheDeathSound) {
    sheep->startNavigating();
    step(0.05f);
    sheep->die();
    EXPECT_FALSE(sheep->isNavigating());
    // The log is read before any more time passes, so its last line is the sound that die() itself
    // asked for.
    const auto lines = host.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("playAudio"), std::string::npos);
    EXPECT_NE(lines.back().find("pacman_death.wav false"), std::string::npos) << lines.back();
    // One second falls inside the blink, and the 2.2 seconds reached below lie past its end, where
    // full opacity must be back.
    advance(1.0f);
    EXPECT_LT(sheep->sprite()->opacity(), 255);
    advance(1.2f);
    EXPECT_EQ(sheep->sprite()->opacity(), 255);
    EXPECT_EQ(sheep->futureDirection(), Dir::Right);
}

}  // namespace
}  // namespace mokt::test
