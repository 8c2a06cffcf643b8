// The escape walk played through its real inputs: touches on the map, the intro's and the
// card's buttons, and the story's own flow around the game (skip, next and replay).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "minigames/escape/CatchMuslimResultLayer.h"
#include "minigames/escape/EscapeStage.h"

namespace mokt::test {
namespace {

// Plays whole rounds of the escape walk and checks the man's position, the lives, the result card
// and the scene that follows. Most tests enter the game, start play, send the man by touches and
// let time run until he arrives, stops or is caught. Some put the man or a spot area in place by
// hand, to reach a situation without waiting for a patrol. The helpers of the fixture read the
// outcome from the layer's children and the recorded sounds, and the last test checks the
// direction rule without a stage.
constexpr int kExitColumn = 19;
// Wins are checked against this row alone, so the column in which the man arrives is left open.
constexpr int kExitRow = 29;

class EscapeGameTest : public EscapeStage {
protected:
    // Counts the result cards directly under the layer and tells through won whether a card shows
    // the winning background. Without a card won keeps its value, so callers set it beforehand to
    // the opposite of what they expect.
    static int cards(Node* layer, bool* won = nullptr) {
        int n = 0;
        for (const auto& child : layer->children()) {
            if (auto* card = dynamic_cast<CatchMuslimResultLayer*>(child.get())) {
                ++n;
                if (won) {
                    *won = card->background()->displayFrame() ==
                           SpriteFrameCache::shared().spriteFrameByName("CatchMuslimGame_winScree");
                }
            }
        }
        return n;
    }
    // Finds the first menu directly inside a result card, or gives nullptr while no card is up.
    // Item 0 replays the game and item 1 goes on with the story.
    static Menu* cardButtons(Node* layer) {
        for (const auto& child : layer->children()) {
            if (auto* card = dynamic_cast<CatchMuslimResultLayer*>(child.get())) {
                for (const auto& part : card->children()) {
                    if (auto* menu = dynamic_cast<Menu*>(part.get())) {
                        return menu;
                    }
                }
            }
        }
        return nullptr;
    }
    // Searches the whole record since it was last cleared, so a test has to clear host.calls
    // before the round it asks about, or an earlier win would count too.
    bool playedWinSound() const {
        for (const std::string& line : host.lines()) {
            if (line.find("Game_Pacman_win") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Walks the man down through the upper hedge's gap into the first watchman's lane and
    // leaves him there until the lamp comes by, as it does on every swing.
    void getCaught() {
        catchMuslimGameLayer* g = game();
        // Read before the first touch, since every wait below ends on a drop from this value. A
        // lamp that catches him early therefore cuts the remaining waits short.
        const int before = g->lives();
        const std::vector<Point> stops = way();
        for (Stop stop : {AboveTheGap, InTheLane}) {
            touchAt(stops[stop]);
            // The walk is over when the man has no action left. Without this second condition each
            // stop would use up its full ten seconds.
            until([&] { return g->lives() < before || g->man()->runningActionCount() == 0; }, 10);
        }
        until([&] { return g->lives() < before; }, 30);
        // Exactly one life may go for one catch. A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_EQ(g->lives(), before - 1);
        EXPECT_EQ(g->man()->position(), g->spawnPosition());
    }
    void getCaughtThreeTimes() {
        // The count bounds the loop even if a catch fails to happen, and hasEnded() stops it once
        // the game is over.
        for (int catches = 0; catches < 3 && !game()->hasEnded(); ++catches) {
            getCaught();
        }
    }
};

// Plays the same round at content scales 1, 2 and 4. Positions are kept in points, so the start
// must match exactly in all three sets, and the walking times within 0.05 seconds.
TEST_F(EscapeGameTest, WinsThroughTouchesAlikeInEveryAssetSet) {
    std::map<int, Point> spawn;
    std::map<int, float> seconds;
    for (int c : {1, 2, 4}) {
        useEscapeScale(c);
        ASSERT_NE(enterEscape(), nullptr) << "scale " << c;
        catchMuslimGameLayer* g = game();
        EXPECT_EQ(g->tileSize(), (Size{32, 16}));
        EXPECT_EQ(g->lives(), 3);
        EXPECT_FALSE(scene_->nextItem->isVisible());
        EXPECT_FALSE(scene_->textSlider->isVisible());
        spawn[c] = g->spawnPosition();
        EXPECT_EQ(g->isoTileCoordForPosition(g->spawnPosition()), (Point{14, 5}));

        // Before play the man does not answer touches.
        touchAt(tileCentre(14, 8));
        advance(0.5f);
        EXPECT_EQ(g->man()->position(), spawn[c]);

        play();
        // Drops the sounds recorded up to here, so that playedWinSound() speaks of this round
        // only.
        host.calls.clear();
        const Outcome walk = walkWatching(120);
        seconds[c] = walk.seconds;
        ASSERT_TRUE(g->isWon()) << "scale " << c << " lives " << g->lives();
        EXPECT_TRUE(g->hasArrived());
        EXPECT_EQ(g->lives(), 3);
        EXPECT_EQ(g->isoTileCoordForPosition(g->man()->position()).y, kExitRow);
        EXPECT_FALSE(g->isTouchEnabled());
        EXPECT_TRUE(playedWinSound());
        EXPECT_EQ(g->winZone()->currentSection(), "Active1");

        // He walks on toward the lower left, once, and nothing catches him any more.
        const Point atExit = g->man()->position();
        // Eight seconds leave room for a second ending or a late catch to show, which the life
        // count and the single card below rule out.
        advance(8);
        EXPECT_LT(g->man()->position().x, atExit.x - 20);
        EXPECT_LT(g->man()->position().y, atExit.y - 20);
        EXPECT_EQ(g->lives(), 3);
        bool won = false;
        EXPECT_EQ(cards(g, &won), 1);
        EXPECT_TRUE(won);
        // The shadow has to follow him on the walk off as well, not only while touches steer him.
        EXPECT_LT(g->shadow()->position().distance(g->man()->position()), 1.0f);
    }
    EXPECT_EQ(spawn[1], spawn[2]);
    EXPECT_EQ(spawn[1], spawn[4]);
    EXPECT_NEAR(seconds[1], seconds[2], 0.05f);
    EXPECT_NEAR(seconds[1], seconds[4], 0.05f);
}

TEST_F(EscapeGameTest, AWonGameIsNeverLostOnTheWayOff) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    walkWatching(120);
    ASSERT_TRUE(g->isWon());
    // Patrol 1's spot area put across his way off and left there.
    g->area1()->setPosition(g->man()->position() + Point{-30, -30});
    advance(10);
    EXPECT_EQ(g->lives(), 3);
    // A catch would have put him back at the spawn point, so this backs up the life count.
    EXPECT_NE(g->man()->position(), g->spawnPosition());
    EXPECT_EQ(cards(g), 1);
}

TEST_F(EscapeGameTest, TheFirstTouchAndTheFirstAfterAWallSendTheMan) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    // Frames pass between touch-down and touch-up, as under a real finger.
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    // The dispatcher takes world points while tileCentre() gives points of the layer, hence the
    // conversion before the raw touches.
    const Point free = g->convertToWorldSpace(tileCentre(14, 9));
    touches.touchesBegan({{1, free}});
    advance(0.2f);
    touches.touchesEnded({{1, free}});
    advance(0.5f);
    EXPECT_NE(g->man()->position(), g->spawnPosition());
    EXPECT_FALSE(g->isStopped());

    // Into the upper hedge (rows 11 and 12): he stops before it, in his stand frame.
    touchAt(tileCentre(12, 15));
    until([&] { return g->isStopped(); }, 10);
    ASSERT_TRUE(g->isStopped());
    // Stopping clears the target to the zero point, so no old goal is left to walk to.
    EXPECT_EQ(g->target(), Point());
    const Point tile = g->isoTileCoordForPosition(g->man()->position());
    // Tile number 0 in the meta layer means free ground: he has to stand before the hedge, not in
    // it.
    EXPECT_EQ(g->metaLayer()->tileGIDAt(tile), 0u);
    EXPECT_EQ(g->man()->displayFrame(),
              SpriteFrameCache::shared().spriteFrameByName(
                  g->facing() == 0 || g->facing() == 7 ? "muslimSWstand" : "muslimSEstand"));
    const Point stoppedAt = g->man()->position();
    advance(1);
    EXPECT_EQ(g->man()->position(), stoppedAt);

    // A slow touch after the wall sends him on.
    const Point back = g->convertToWorldSpace(tileCentre(14, 9));
    touches.touchesBegan({{1, back}});
    advance(0.2f);
    touches.touchesEnded({{1, back}});
    advance(0.5f);
    EXPECT_NE(g->man()->position(), stoppedAt);
}

// The catch must not depend on walking. At the hedge the man has neither a walk nor a target, and
// if the check ran only while he moved, standing there would shield him from the lamps.
TEST_F(EscapeGameTest, AManStandingAtAWallIsStillCaught) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    touchAt(tileCentre(12, 15));
    until([&] { return g->isStopped(); }, 10);
    ASSERT_TRUE(g->isStopped());
    ASSERT_EQ(g->target(), Point());
    // Bringing the spot area to him avoids waiting for the patrol, and the short advance lets the
    // game's own update find the overlap.
    g->area1()->setPosition(g->man()->position() + Point{10, 10});
    advance(0.1f);
    EXPECT_EQ(g->lives(), 2);
    EXPECT_EQ(g->man()->position(), g->spawnPosition());
}

TEST_F(EscapeGameTest, BlockedAndOffMapTouchesTurnTheManButDoNotMoveHim) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    const Point start = g->man()->position();
    touchAt(tileCentre(12, 12));  // the hedge
    advance(1);
    EXPECT_EQ(g->man()->position(), start);
    EXPECT_TRUE(g->isMetaTile(tileCentre(12, 12)));
    touchAt(g->tileMap()->position() + Point{-40, -40});  // beyond the map's corner
    advance(1);
    EXPECT_EQ(g->man()->position(), start);
}

TEST_F(EscapeGameTest, ASpawnPointFarOffTheMapOverflowsNothing) {
    // A damaged map may put the spawn point anywhere: the man's tiles are then reckoned far
    // beyond any integer, and a touch still only turns and sends him.
    const auto folder = std::filesystem::temp_directory_path() / "mokt-far-spawn";
    std::filesystem::create_directories(folder / "Maps" / "CatchMuslimGame");
    std::ifstream in(book() + "episodes/assets/sd/Maps/CatchMuslimGame/Map02.tmx");
    std::string map((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string spawn = R"(name="SpawnPoint" x="700" y="5")";
    // Without this check a changed map would hand npos to replace(), which throws instead of
    // giving a readable failure.
    ASSERT_NE(map.find(spawn), std::string::npos);
    // A float can hold 1e30, but an int cannot, and in C++ converting a float that is out of the
    // int's range is undefined. Tile reckoning has to cope with such values before it converts.
    map.replace(map.find(spawn), spawn.size(), R"(name="SpawnPoint" x="1e30" y="-1e30")");
    // The stream is a temporary, so it is closed and the map fully written at the end of this
    // statement, before the game loads it.
    std::ofstream(folder / "Maps" / "CatchMuslimGame" / "Map02.tmx") << map;
    // The folder goes in as an extra search path, so the altered map is found in place of the
    // book's while all other assets still come from the book.
    useEscapeScale(1, folder.string() + "/");

    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    touchAt(tileCentre(14, 9));
    advance(1);
    EXPECT_EQ(g->lives(), 3);
}

// The straight line from the start in row 5 to the exit in row 29 crosses the upper hedge in rows
// 11 and 12. A single tap must therefore not be enough; the player has to steer through the gaps.
TEST_F(EscapeGameTest, OneTapOnTheExitEndsAtTheHedge) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    touchAt(tileCentre(kExitColumn, kExitRow));
    // Waits for either ending, so that a wrongly won or lost game fails at the check below without
    // using up the time.
    until([&] { return g->isStopped() || g->hasEnded(); }, 12);
    ASSERT_TRUE(g->isStopped());
    EXPECT_FALSE(g->hasEnded());
    const Point tile = g->isoTileCoordForPosition(g->man()->position());
    EXPECT_LT(tile.y, 11) << "above the upper hedge";
    advance(3);
    EXPECT_FALSE(g->hasEnded());
}

TEST_F(EscapeGameTest, WalksLastWholeSeconds) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    const Point start = g->man()->position();
    // 100 points up-left over free grass: 2 s; 20 points: 1 s.
    const struct {
        // Offsets from where the man stands: (-80, 60) is 100 points long and (-16, 12) is 20. At
        // the first walk's 50 points a second the second would take 0.4 seconds, yet it has to
        // last a whole one.
        Point by;
        float seconds;
    } walks[] = {{{-80, 60}, 2}, {{-16, 12}, 1}};
    Point from = start;
    for (const auto& walk : walks) {
        touchAt(from + walk.by);
        // The exact comparison holds only once the walk has set its end point, so t is the full
        // length of the walk. If he never arrived, t would run to the limit of 4 and fail the next
        // check.
        const float t = until([&] { return g->man()->position() == from + walk.by; }, 4);
        EXPECT_NEAR(t, walk.seconds, 0.05f);
        from = from + walk.by;
    }
}

TEST_F(EscapeGameTest, ThreeCatchesLoseAndReplayStartsAfresh) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    host.calls.clear();
    getCaughtThreeTimes();
    ASSERT_TRUE(g->hasEnded());
    EXPECT_FALSE(g->isWon());
    EXPECT_EQ(g->lives(), 0);
    // The strip's sections count the lives lost: Idle1 with all three left, Idle2 after one catch,
    // Idle4 when none is left.
    EXPECT_EQ(g->livesStrip()->currentSection(), "Idle4");
    EXPECT_FALSE(playedWinSound());
    EXPECT_FALSE(g->isTouchEnabled());
    advance(1);
    // Starts as true, so that only a card with another background can turn it to false.
    bool won = true;
    EXPECT_EQ(cards(g, &won), 1);
    EXPECT_FALSE(won);

    Menu* buttons = cardButtons(g);
    ASSERT_NE(buttons, nullptr);
    CatchMuslimGameScene* first = scene_;
    tapMenu(buttons, 0);  // replay
    ASSERT_NE(waitForScene<CatchMuslimGameScene>(), nullptr);
    // scene_ still names the lost game's scene, so it is set to the running one before the fresh
    // game is looked at.
    scene_ = dynamic_cast<CatchMuslimGameScene*>(Director::shared().runningScene());
    EXPECT_NE(scene_, first);
    EXPECT_EQ(game()->lives(), 3);
    EXPECT_EQ(game()->livesStrip()->currentSection(), "Idle1");
    EXPECT_EQ(cards(game()), 0);

    // Next on a won card goes on with the story.
    play();
    walkWatching(120);
    ASSERT_TRUE(game()->isWon());
    // Gives the card time to appear, as its buttons are needed next.
    advance(0.5f);
    ASSERT_NE(cardButtons(game()), nullptr);
    tapMenu(cardButtons(game()), 1);
    EXPECT_NE(waitForScene<AfterGameScene>(), nullptr);
}

// The same exit button has to lead on to the next scene whether or not play has begun. Each pass
// sets the stage up afresh, because the one before has left the game.
TEST_F(EscapeGameTest, ExitSkipsTheGameBeforeAndDuringPlay) {
    for (bool playing : {false, true}) {
        useEscapeScale(1);
        ASSERT_NE(enterEscape(), nullptr);
        if (playing) {
            play();
        }
        tapMenu(scene_->intro()->exitButton());
        EXPECT_NE(waitForScene<AfterGameScene>(), nullptr) << "playing=" << playing;
    }
}

TEST_F(EscapeGameTest, AfterACatchTheManWaitsAtTheSpawnPointForATouch) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    getCaught();
    ASSERT_EQ(g->lives(), 2);
    // The mark of a catch stays until the next touch sends him off, as the last check shows.
    EXPECT_TRUE(g->hasCollided());
    EXPECT_EQ(g->livesStrip()->currentSection(), "Idle2");
    // If the walk that was cut short still ran, it would carry him away from the spawn point in
    // these two seconds.
    advance(2);
    EXPECT_EQ(g->man()->position(), g->spawnPosition());
    touchAt(tileCentre(14, 9));
    advance(0.5f);
    EXPECT_NE(g->man()->position(), g->spawnPosition());
    EXPECT_FALSE(g->hasCollided());
}

TEST_F(EscapeGameTest, PatrolTwoIsHarmlessWhileItsAreaIsOut) {
    ASSERT_NE(enterEscape(), nullptr);
    catchMuslimGameLayer* g = game();
    play();
    // Forward 5 s, rest 3 s, back 5 s: then the area fades out for 9 s.
    advance(13.2f);
    EXPECT_FALSE(g->isArea2Active());
    g->man()->setPosition(g->area2()->position());
    // Called by hand with no frame in between, so the answer belongs to exactly the position set
    // above.
    EXPECT_FALSE(g->checkCollision());
    advance(9);
    EXPECT_TRUE(g->isArea2Active());
    // He is put there again because he or the area may have moved in the nine seconds.
    g->man()->setPosition(g->area2()->position());
    EXPECT_TRUE(g->checkCollision());
    EXPECT_EQ(g->man()->position(), g->spawnPosition());
}

// In the slanted cases the facing follows the signs of the two differences: 0 when both fall, 1
// when only the first grows, 2 when only the second grows, 3 when both grow. The direction equals
// it in the cases with a difference of 10. In the shorter slanted ones it is one of the straight
// values 4 to 7: from (5, 5) to (10, 9) the differences are 5 and 4, and the result is direction 6
// with facing 3.
TEST(EscapeDirectionRule, GivesTheWayAndTheFacing) {
    const struct {
        Point from, to;
        int direction, facing;
    } cases[] = {
        {{5, 5}, {5, 5}, -1, -1},  // same cell: unchanged
        {{5, 5}, {5, 9}, 4, 4},   {{5, 5}, {5, 1}, 5, 5},  {{5, 5}, {9, 5}, 6, 6},
        {{5, 5}, {1, 5}, 7, 7},   {{5, 5}, {1, 0}, 7, 0},  {{5, 5}, {0, 1}, 5, 0},
        {{5, 5}, {9, 0}, 6, 1},   {{5, 5}, {0, 9}, 4, 2},  {{5, 5}, {9, 9}, 4, 3},
        {{5, 5}, {10, 9}, 6, 3},  {{5, 5}, {15, 7}, 3, 3}, {{5, 5}, {0, 15}, 2, 2},
        {{5, 5}, {15, 0}, 1, 1},  {{5, 5}, {0, -5}, 0, 0},
    };
    for (const auto& c : cases) {
        // Both values start at -1 for each case, so the case with equal cells can show that
        // nothing was written, and no result carries over from the case before.
        int direction = -1;
        int facing = -1;
        catchMuslimGameLayer::directionFor(c.from, c.to, direction, facing);
        EXPECT_EQ(direction, c.direction) << c.to.x << "," << c.to.y;
        EXPECT_EQ(facing, c.facing) << c.to.x << "," << c.to.y;
    }
}

}  // namespace
}  // namespace mokt::test
