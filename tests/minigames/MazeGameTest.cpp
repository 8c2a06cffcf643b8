// The maze chase played through its real inputs: taps on its buttons and on the maze, with the
// story's own flow around it (the loading scene, skip, next and replay).

#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "minigames/MazeStage.h"
#include "minigames/maze/PacmanResultLayer.h"

namespace mokt::test {
namespace {

using Dir = MZNavigationDirection;

// Plays the maze from the intro to the win or lose card by tapping where a player would. A test
// enters with startPlaying or enterMaze, and a playing loop then alternates between choosing a
// direction, tapping beside the sheep and stepping a frame. The choice rests on a fresh search for
// the nearest coin, so the helpers keep no state between frames. startPlaying can return null, so
// its result needs a check before use.
class MazeGameTest : public GameStage {
protected:
    // Returns null when the maze did not open; the EXPECT here does not stop the caller, which has
    // to assert on the result. The 0.7 s matter: the game is still waiting 0.5 s after the tap on
    // Play and runs by 0.7 s.
    PacmanScene* startPlaying() {
        PacmanScene* scene = enterMaze();
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return nullptr;
        }
        tapMenu(scene->intro()->playButton());
        advance(0.7f);
        EXPECT_TRUE(scene->maze()->isPlaying());
        return scene;
    }

    // Dogs far off the map at speed 0: they can catch nobody.
    static void parkDogs(PacManLevelLayer* maze) {
        for (const auto& dog : maze->dogs()) {
            dog->setSpeed(0);
            dog->setPosition(-500, -500);
        }
    }

    // Tiles from each corridor to the nearest coin (a large number where none is left).
    static std::map<std::pair<int, int>, int> coinDistances(PacManLevelLayer* maze) {
        std::map<std::pair<int, int>, int> distance;
        std::deque<Point> todo;
        const Size size = maze->tileMap()->mapSize();
        for (int row = 0; row < int(size.height); ++row) {
            for (int column = 0; column < int(size.width); ++column) {
                const Point tile{float(column), float(row)};
                if (maze->coinLayer()->tileGIDAt(tile) != 0) {
                    distance[{column, row}] = 0;
                    todo.push_back(tile);
                }
            }
        }
        while (!todo.empty()) {
            const Point tile = todo.front();
            todo.pop_front();
            for (Dir d : {Dir::Left, Dir::Right, Dir::Down, Dir::Up}) {
                const Point step = MZTravelGameObject::tileStep(d);
                const Point next{tile.x + step.x, tile.y + step.y};
                // The count test lets a tile into the queue once only, which keeps the first and
                // shortest distance and makes the loop end.
                if (maze->isTileNavigable(next) && !distance.count({int(next.x), int(next.y)})) {
                    distance[{int(next.x), int(next.y)}] = distance[{int(tile.x), int(tile.y)}] + 1;
                    todo.push_back(next);
                }
            }
        }
        return distance;
    }

    // The way a child would go: on to the tile ahead, or back when the nearest date lies
    // behind, measured from where the sheep is; at the tile ahead, towards the nearest date.
    static Dir chooseWay(PacManLevelLayer* maze) {
        const auto distance = coinDistances(maze);
        auto cost = [&](Point tile) {
            auto found = distance.find({int(tile.x), int(tile.y)});
            return found == distance.end() ? 1e6f : float(found->second);
        };
        MZPacManGameObject* sheep = maze->sheep();
        const Point ahead = maze->tileCoordForPosition(sheep->targetPosition());
        const Point p = sheep->position();
        const Dir current = sheep->currentDirection();
        const Point back = ahead - MZTravelGameObject::tileStep(current);
        const float forward = p.distance(sheep->targetPosition()) / 24 + cost(ahead);
        const float backward = p.distance(maze->positionForTileCoord(back)) / 24 + cost(back);
        const Dir reverse = current == Dir::Left    ? Dir::Right
                            : current == Dir::Right ? Dir::Left
                            : current == Dir::Up    ? Dir::Down
                                                    : Dir::Up;
        // Standing exactly on its target, the sheep is at a tile's centre, where the way back is a
        // choice like the others and needs no special treatment.
        const bool moving = !(p == sheep->targetPosition());
        if (moving && maze->isTileNavigable(back) && backward < forward) {
            return reverse;
        }
        Dir best = Dir::None;
        // The limit equals the cost of a tile without a route to a coin and the comparison below
        // is strict, so Dir::None comes back when no neighbour leads to a coin.
        float bestCost = 1e6f;
        // The current direction is tried first and a tie does not replace it, so the sheep goes
        // straight on between equally good ways instead of wavering. Its second turn in the list
        // changes nothing.
        for (Dir d : {current, Dir::Left, Dir::Right, Dir::Down, Dir::Up}) {
            const Point next = ahead + MZTravelGameObject::tileStep(d);
            // Asking for the way back turns the sheep at once, so it waits for the tile ahead.
            if (moving && d == reverse) {
                continue;
            }
            if (maze->isTileNavigable(next) && cost(next) < bestCost) {
                best = d;
                bestCost = cost(next);
            }
        }
        return best;
    }

    // A tap 30 points from the sheep on the side it should take.
    void steer(PacManLevelLayer* maze, Dir d) {
        const Point step = MZTravelGameObject::tileStep(d);
        const Point s = maze->sheep()->convertToWorldSpace({0, 0});
        tap({s.x + 30 * step.x, s.y - 30 * step.y});
    }

    // Plays to the win card; the number of frames it took.
    int playToWin(PacmanScene* scene) {
        PacManLevelLayer* maze = scene->maze();
        parkDogs(maze);
        int frames = 0;
        for (; frames < 60 * 300 && !maze->hasEnded(); ++frames) {
            MZPacManGameObject* sheep = maze->sheep();
            const Dir want = chooseWay(maze);
            // A tap is sent only when the wanted direction is not already pending, so a direction
            // is asked for once and not again in each frame.
            if (want != Dir::None && want != sheep->futureDirection()) {
                steer(maze, want);
            }
            step();
        }
        return frames;
    }

    // A child with three lives and the dogs let loose: every quarter of a second he picks the
    // way to the nearest date; one who watches the dogs also keeps off tiles a dog is near,
    // turning back when one comes his way. The seconds played, and whether he won.
    std::pair<bool, float> playChild(PacmanScene* scene, bool watchesDogs) {
        PacManLevelLayer* maze = scene->maze();
        // The penalty for a tile by its distance, in steps across and down, to the closest dog.
        // Both the tile a dog is on and the one it is heading for count, so a dog about to arrive
        // is feared as much as one already there.
        auto near = [&](Point tile) {
            int closest = 99;
            for (const auto& dog : maze->dogs()) {
                for (Point at : {maze->tileCoordForPosition(dog->position()),
                                 maze->tileCoordForPosition(dog->targetPosition())}) {
                    closest =
                        std::min(closest, int(std::abs(at.x - tile.x) + std::abs(at.y - tile.y)));
                }
            }
            return closest <= 1 ? 1000.0f : closest == 2 ? 40.0f : closest == 3 ? 8.0f : 0.0f;
        };
        int frames = 0;
        for (; frames < 60 * 300 && !maze->hasEnded(); ++frames) {
            step();
            MZPacManGameObject* sheep = maze->sheep();
            // Frames 0, 15, 30 and so on are the moments of decision. A sheep that has stopped, as
            // after a catch, gets no taps, but the frames still count towards the time.
            if (frames % 15 != 0 || !sheep->isNavigating()) {
                continue;
            }
            const auto distance = coinDistances(maze);
            auto coin = [&](Point tile) {
                auto found = distance.find({int(tile.x), int(tile.y)});
                return found == distance.end() ? 1e6f : float(found->second);
            };
            const Point ahead = maze->tileCoordForPosition(sheep->targetPosition());
            const Dir current = sheep->currentDirection();
            const Point back = ahead - MZTravelGameObject::tileStep(current);
            const bool moving = !(sheep->position() == sheep->targetPosition());
            Dir best = Dir::None;
            // Higher than any cost that can arise below, where a missing route adds 1e6 and dogs
            // at most 2000. Unlike chooseWay, this child therefore still picks an open way when no
            // coin can be reached.
            float bestCost = 1e9f;
            for (Dir d : {current, Dir::Left, Dir::Right, Dir::Down, Dir::Up}) {
                const Point next = ahead + MZTravelGameObject::tileStep(d);
                if ((moving && next == back) || !maze->isTileNavigable(next)) {
                    continue;
                }
                // The tile ahead is charged along with the one after it because the sheep has to
                // cross it first. With a coin 3 tiles from the next tile, a dog 3 steps from the
                // tile ahead and 2 from the next, the cost is 3 + 8 + 40 = 51, so a free way of up
                // to 50 tiles is preferred.
                const float cost = coin(next) + (watchesDogs ? near(ahead) + near(next) : 0);
                if (cost < bestCost) {
                    best = d;
                    bestCost = cost;
                }
            }
            // Turning back is weighed last and apart from the rest, since it avoids the tile ahead
            // and so leaves out that tile's penalty. This is what turns a watching child round
            // when a dog comes towards him. The extra 1 stands for the way back, and a tie goes to
            // the direction already found.
            if (moving && maze->isTileNavigable(back)) {
                const float cost = coin(back) + (watchesDogs ? near(back) : 0) + 1;
                if (cost < bestCost) {
                    best = current == Dir::Left    ? Dir::Right
                           : current == Dir::Right ? Dir::Left
                           : current == Dir::Up    ? Dir::Down
                                                   : Dir::Up;
                }
            }
            if (best != Dir::None && best != sheep->futureDirection()) {
                steer(maze, best);
            }
        }
        // The frame count becomes seconds at 60 frames a second, the same rate the limit of the
        // loop is based on.
        return {maze->coinsLeft() == 0, frames / 60.0f};
    }

    // The result card is added as a child of the maze layer, so it is found by its type there;
    // null means that no card has been shown yet. The pointer is borrowed from the maze.
    static PacmanResultLayer* cardOf(PacManLevelLayer* maze) {
        for (const auto& child : maze->children()) {
            if (auto* card = dynamic_cast<PacmanResultLayer*>(child.get())) {
                return card;
            }
        }
        return nullptr;
    }
};

// Positions and speeds are in points, so the spawn point, the number of coins and the length of a
// game have to come out the same whichever asset scale is loaded. With the dogs parked, the
// steering depends only on the map and the sheep.
TEST_F(MazeGameTest, WinsThroughTapsAlikeInEveryAssetSet) {
    std::map<int, int> framesToWin;
    for (int c : {1, 2, 4}) {
        useScale(c);
        PacmanScene* scene = startPlaying();
        ASSERT_NE(scene, nullptr);
        PacManLevelLayer* maze = scene->maze();
        EXPECT_EQ(maze->spawnPosition(), (Point{252, 204})) << "c=" << c;
        const int coins = maze->coinsLeft();
        EXPECT_EQ(coins, 150) << "a date on every path but the start";
        // Stored before the assertion so that a game cut off at the frame limit reports how far it
        // came.
        framesToWin[c] = playToWin(scene);
        ASSERT_TRUE(maze->hasEnded())
            << "c=" << c << " frames " << framesToWin[c] << " coins left " << maze->coinsLeft();
        EXPECT_EQ(maze->coinsLeft(), 0);
        EXPECT_FALSE(maze->sheep()->isNavigating());
        EXPECT_FALSE(maze->exitButton()->isEnabled());
        auto* card = cardOf(maze);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->title()->string(),
                  SceneManager::sharedManager()->getMenuText("Game_Pacman_YouWin"));
        // The sound is checked through the lines the host recorded: one of them has to name the
        // win music.
        const auto lines = host.lines();
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) {
                                   return l.find("Game_Pacman_win.mp3") != std::string::npos;
                               }),
                  lines.end());
    }
    // The same taps walk the same path at the same speed in every set.
    EXPECT_EQ(framesToWin[1], framesToWin[2]);
    // Equality to the frame is meant: a rounding difference in movement or in the place of a tap
    // would change the path and show up here.
    EXPECT_EQ(framesToWin[1], framesToWin[4]);
}

// The exit button and the intro's transparent one stand over the maze's top left corner: a
// tap that steers the sheep along a path there would skip the game instead.
TEST_F(MazeGameTest, NoSteeringTapLandsOnTheExitButton) {
    // Goes through every open tile and every open neighbour of it, puts the sheep there and taps
    // for that direction. No frame runs between the taps, so the sheep stays where it is put.
    PacmanScene* scene = startPlaying();
    ASSERT_NE(scene, nullptr);
    PacManLevelLayer* maze = scene->maze();
    parkDogs(maze);
    MZPacManGameObject* sheep = maze->sheep();
    const Size size = maze->tileMap()->mapSize();
    int taps = 0;
    for (int row = 0; row < int(size.height); ++row) {
        for (int column = 0; column < int(size.width); ++column) {
            const Point tile{float(column), float(row)};
            if (!maze->isTileNavigable(tile)) {
                continue;
            }
            for (Dir d : {Dir::Left, Dir::Right, Dir::Down, Dir::Up}) {
                if (!maze->isTileNavigable(tile + MZTravelGameObject::tileStep(d))) {
                    continue;
                }
                // Both directions are cleared first; otherwise one left over from the tap before
                // could pass for the result of this one.
                sheep->setPosition(maze->positionForTileCoord(tile));
                sheep->setCurrentDirection(Dir::None);
                sheep->setFutureDirection(Dir::None);
                steer(maze, d);
                ++taps;
                ASSERT_EQ(sheep->futureDirection(), d)
                    << "the tap to go " << int(d) << " from " << column << "," << row
                    << " did not reach the maze";
                // Leaving the game moves the scene index to 1, so an index still at 0 shows that
                // the tap skipped nothing.
                ASSERT_EQ(EpisodeManager::sharedManager()->sceneIndex, 0);
            }
        }
    }
    // Guards against a loop that finds no corridors and so tests nothing. Two neighbouring tiles
    // count twice, once in each direction.
    EXPECT_GT(taps, 300);
    // One frame gives a scene change asked for by a tap the chance to show before the running
    // scene is compared.
    step();
    EXPECT_EQ(Director::shared().runningScene(), scene);
}

// Follows the lives through three catches: 3 while the first blink runs, then 2, 1 and 0, with the
// strip moving through Idle2, Idle3 and Idle4. Only the first two catches bring the sheep back to
// play.
TEST_F(MazeGameTest, ThreeCatchesLoseOneLifeEachAndThenTheGame) {
    for (int c : {1, 4}) {
        useScale(c);
        PacmanScene* scene = startPlaying();
        ASSERT_NE(scene, nullptr);
        PacManLevelLayer* maze = scene->maze();
        MZPacManGameObject* sheep = maze->sheep();
        const char* strip[] = {"Idle2", "Idle3", "Idle4"};
        for (int catchNumber = 0; catchNumber < 3; ++catchNumber) {
            // Two dogs on the sheep at once in the first catch: it counts once.
            const int onSheep = catchNumber == 0 ? 2 : 1;
            for (int n = 0; n < onSheep; ++n) {
                maze->dogs()[size_t(n)]->setPosition(sheep->position());
            }
            // A single frame is enough for the catch to be noticed and the sheep to stop; the life
            // goes only after the blink, which the 2.2 s below cover.
            step();
            EXPECT_FALSE(sheep->isNavigating());
            EXPECT_EQ(sheep->lives, 3 - catchNumber) << "the blink comes first";
            advance(2.2f);
            EXPECT_EQ(sheep->lives, 2 - catchNumber);
            EXPECT_EQ(maze->livesStrip()->currentSection(), strip[catchNumber]);
            if (catchNumber < 2) {
                EXPECT_TRUE(sheep->isNavigating());
                // The sheep may already have walked on since it came back, so half a tile of 12
                // points is allowed around the spawn point.
                EXPECT_LT(sheep->position().distance(maze->spawnPosition()), 12);
                for (const auto& dog : maze->dogs()) {
                    // The dogs are moved away too: one left beside the spawn point would catch the
                    // sheep again at once.
                    EXPECT_GT(dog->position().distance(sheep->position()), 150);
                }
            }
        }
        EXPECT_TRUE(maze->hasEnded());
        advance(1);
        EXPECT_FALSE(sheep->isNavigating()) << "the game stays stopped under the card";
        auto* card = cardOf(maze);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->title()->string(),
                  SceneManager::sharedManager()->getMenuText("Game_Pacman_YouLose"));
    }
}

// Loses once to reach the card's replay button, then wins in the new game to reach its next
// button. Calling loose and win directly keeps the test to what the buttons do.
TEST_F(MazeGameTest, ReplayBuildsTheGameAnewAndNextGoesOn) {
    PacmanScene* scene = startPlaying();
    ASSERT_NE(scene, nullptr);
    PacManLevelLayer* maze = scene->maze();
    const int coins = maze->coinsLeft();
    // The sheep eats coins on its own path without a tap. Some have to be gone before the replay,
    // or a full count afterwards would not prove that the maze was built anew.
    advance(2);
    ASSERT_LT(maze->coinsLeft(), coins);
    maze->loose();
    advance(0.5f);
    auto* card = cardOf(maze);
    ASSERT_NE(card, nullptr);
    Menu* buttons = nullptr;
    for (const auto& child : card->children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) {
            buttons = menu;
        }
    }
    ASSERT_NE(buttons, nullptr);
    tapMenu(buttons, 0);  // replay
    PacmanScene* again = waitForScene<PacmanScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, scene);
    EXPECT_EQ(again->maze()->coinsLeft(), coins);
    EXPECT_EQ(again->maze()->sheep()->lives, 3);
    EXPECT_EQ(EpisodeManager::sharedManager()->chapterIndex, 0);
    // The replayed game has to hide the story's own next, previous and text controls as well,
    // since they would lie over the maze.
    EXPECT_FALSE(again->nextItem->isVisible());
    EXPECT_FALSE(again->prevItem->isVisible());
    EXPECT_FALSE(again->textSlider->isVisible());

    tapMenu(again->intro()->playButton());
    advance(0.7f);
    again->maze()->win();
    advance(0.5f);
    auto* won = cardOf(again->maze());
    ASSERT_NE(won, nullptr);
    for (const auto& child : won->children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) {
            tapMenu(menu, 1);  // next
        }
    }
    EXPECT_NE(waitForScene<AfterGameScene>(), nullptr);
    EXPECT_EQ(EpisodeManager::sharedManager()->sceneIndex, 1);
}

// Both exits have to lead to the same place: the scene after the game, at index 1.
TEST_F(MazeGameTest, ExitSkipsTheGameBeforeAndDuringPlay) {
    for (bool playing : {false, true}) {
        useScale(2);
        PacmanScene* scene = playing ? startPlaying() : enterMaze();
        ASSERT_NE(scene, nullptr);
        // During play the transparent intro's exit button lies over the maze's own.
        tapMenu(scene->intro()->exitButton());
        EXPECT_NE(waitForScene<AfterGameScene>(), nullptr) << "playing=" << playing;
        EXPECT_EQ(EpisodeManager::sharedManager()->sceneIndex, 1);
    }
}

// Walks along the boy's timeline, which the checks meet at 0.2, 1.2, 3.9 and 4.5 s after the maze
// has opened. The sections pass from Idle1 into the talk and back, and Play then replaces them
// with Active2.
TEST_F(MazeGameTest, IntroBoyTalksThenPlaySendsHimOff) {
    PacmanScene* scene = enterMaze();
    ASSERT_NE(scene, nullptr);
    PacmanIntroLayer* intro = scene->intro();
    ASSERT_NE(intro->bubble(), nullptr);
    EXPECT_EQ(intro->boy()->currentSection(), "Idle1") << "until the bubble has grown";
    advance(0.2f);
    EXPECT_EQ(intro->boy()->currentSection(), "ActiveToIdle2");
    advance(1);
    EXPECT_EQ(intro->boy()->currentSection(), "Idle2");
    advance(2.7f);
    EXPECT_EQ(intro->boy()->currentSection(), "ActiveFromIdle2") << "the talk ends at 4 s";
    advance(0.6f);
    EXPECT_EQ(intro->boy()->currentSection(), "Idle1");
    EXPECT_FALSE(scene->maze()->isPlaying());
    tapMenu(intro->playButton());
    EXPECT_EQ(intro->boy()->currentSection(), "Active2");
    EXPECT_FALSE(intro->hand()->isVisible());
    advance(0.5f);
    EXPECT_FALSE(scene->maze()->isPlaying()) << "the game waits for the button to sink";
    advance(0.2f);
    EXPECT_TRUE(scene->maze()->isPlaying());
    // Long enough for the boy to finish leaving and the intro to fade out. The intro stays in the
    // scene with opacity 0 and is not removed.
    advance(3);
    EXPECT_TRUE(intro->boy()->isPaused());
    EXPECT_EQ(intro->opacity(), 0);
}

// Steps frame by frame instead of calling enterMaze, so that Play is tapped in the first frame in
// which the bubble is found.
TEST_F(MazeGameTest, ABoyWhoLeftBeforeTheBubbleGrewStaysGone) {
    EpisodeManager::sharedManager()->goToEpisode(0, 0, 0, 0);
    PacmanScene* scene = nullptr;
    // Play is touched in the 0.3 s in which the bubble grows.
    for (int n = 0; n < 600 && !scene; ++n) {
        step();
        auto* running = dynamic_cast<PacmanScene*>(Director::shared().runningScene());
        if (running && running->intro()->bubble()) {
            scene = running;
        }
    }
    ASSERT_NE(scene, nullptr);
    tapMenu(scene->intro()->playButton());
    // Reaches past the end of the talk at 4 s, so any step of the talk that still ran after the
    // tap would have replaced Active2 by now.
    advance(4.5f);
    EXPECT_EQ(scene->intro()->boy()->currentSection(), "Active2");
    EXPECT_TRUE(scene->intro()->boy()->isPaused());
}

TEST_F(MazeGameTest, SteeringFollowsTheSideOfTheTap) {
    PacmanScene* scene = startPlaying();
    ASSERT_NE(scene, nullptr);
    MZPacManGameObject* sheep = scene->maze()->sheep();
    struct Case {
        Point offset;
        Dir expected;
    };
    // The longer offset decides: 5 across and -60 up means Down. Equal offsets and a tap right on
    // the sheep go Right, even towards the lower left, so these cases pin down the tie.
    const Case cases[] = {
        {{0, 60}, Dir::Up},    {{5, -60}, Dir::Down},  {{-60, 5}, Dir::Left},
        {{60, 5}, Dir::Right}, {{40, 40}, Dir::Right}, {{-40, -40}, Dir::Right},
        {{0, 0}, Dir::Right},
    };
    for (const Case& c : cases) {
        // Starts from a direction other than the expected one, so the check can pass only if the
        // tap changed it.
        sheep->setFutureDirection(Dir::Left == c.expected ? Dir::Up : Dir::Left);
        const Point s = sheep->convertToWorldSpace({0, 0});
        tap({s.x + c.offset.x, s.y + c.offset.y});
        EXPECT_EQ(sheep->futureDirection(), c.expected) << c.offset.x << "," << c.offset.y;
    }
}

// Measures how hard the dogs are by playing 20 seeded games for each kind of child. The limits are
// loose on purpose: the watcher needs at least 10 wins, and the other only has to win fewer games
// than he does.
TEST_F(MazeGameTest, AChildWhoWatchesTheDogsMostlyWinsAndOneWhoDoesNotMostlyLoses) {
    constexpr int kSeeds = 20;
    int wins[2] = {0, 0};
    float seconds[2] = {0, 0};
    for (bool watches : {true, false}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            useScale(1);
            // Both of the random sources are seeded before the maze is entered, so a seed gives
            // the same dogs to either child and the same result on a new run.
            Chance::shared().seed48(seed);
            Chance::shared().reseedUnseeded(uint64_t(seed));
            PacmanScene* scene = startPlaying();
            ASSERT_NE(scene, nullptr);
            const auto [won, played] = playChild(scene, watches);
            // The flag serves as the index, 1 for the child who watches and 0 for the other, and a
            // win adds 1. Only the seconds of won games are summed, so the average printed is the
            // time a win takes.
            wins[watches] += won;
            if (won) {
                seconds[watches] += played;
            }
        }
    }
    std::printf(
        "maze: a child who watches the dogs won %d of %d, %.1f s on average; "
        "one who does not won %d of %d\n",
        wins[1], kSeeds, wins[1] ? seconds[1] / wins[1] : 0.0f, wins[0], kSeeds);
    EXPECT_GE(wins[1], kSeeds / 2);
    EXPECT_LT(wins[0], wins[1]);
}

}  // namespace
}  // namespace mokt::test
