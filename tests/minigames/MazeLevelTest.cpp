// The maze level's rules beyond play by hand: coins, dog starts on a map without far tiles,
// the last coin against a dog, and the lives strip.

#include <fstream>

#include "minigames/GameFrame.h"
#include "minigames/MazeStage.h"
#include "minigames/maze/PacmanResultLayer.h"

namespace mokt::test {
namespace {

// A corridor of four tiles, the text of its map around the spawn point's x.
constexpr const char* kSmallMazeHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" width="6" height="3" tilewidth="24" tileheight="24" infinite="0">
 <tileset firstgid="1" name="tiles" tilewidth="24" tileheight="24" tilecount="2" columns="2">
  <image source="none.png" width="48" height="24"/>
  <tile id="1"><properties><property name="Navigable" value="True"/></properties></tile>
 </tileset>
 <layer id="1" name="Meta" width="6" height="3"><data encoding="csv">
1,1,1,1,1,1,
1,2,2,2,2,1,
1,1,1,1,1,1
</data></layer>
 <layer id="2" name="Coins" width="6" height="3"><data encoding="csv">
0,0,0,0,0,0,
0,0,0,0,0,0,
0,0,0,0,0,0
</data></layer>
 <objectgroup id="3" name="Objects"><object id="1" name="SpawnPoint" x=")";
// Closes the map after the spawn point's x. Its y stays at 28, which lies in the middle row of
// tiles, so x alone decides whether the point is on the map.
constexpr const char* kSmallMazeTail = R"(" y="28"/></objectgroup>
</map>
)";

// Shows the maze layer by itself, without intro or story, so that a rule can be checked from a
// state set up by hand. Tests either use the real map or write a tiny one with smallMaze and hand
// its folder to useScale before showMaze builds the layer. From there they move the sheep and dogs
// directly and run single frames to see what the maze makes of it.
class MazeLevelTest : public GameStage {
protected:
    // Passes on null when the layer refuses its map, which one test expects; the others have to
    // assert on it. The game does not run until startGame is called.
    PacManLevelLayer* showMaze() {
        Scene* scene = Scene::create();
        PacManLevelLayer* maze = PacManLevelLayer::create();
        if (!maze) {
            return nullptr;
        }
        scene->addChild(maze);
        show(scene);
        return maze;
    }

    // The small maze with its spawn point at (`spawnX`, 28), in a folder of its own.
    std::string smallMaze(const std::string& spawnX) {
        // One folder a test: ctest runs the tests side by side, and each writes its own map.
        const auto folder =
            std::filesystem::temp_directory_path() /
            ("mokt-small-maze-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An existing folder is no error and the map is overwritten, so a test can call this
        // several times with different points. The stream is a temporary that closes at the end of
        // its statement, so the map is complete on disk before the folder is returned.
        std::filesystem::create_directories(folder / "Maps");
        std::ofstream(folder / "Maps" / "Map01.tmx") << kSmallMazeHead << spawnX << kSmallMazeTail;
        return folder.string() + "/";
    }
};

TEST_F(MazeLevelTest, ASheepCarriedOffTheMapEatsNothingThere) {
    PacManLevelLayer* maze = showMaze();
    ASSERT_NE(maze, nullptr);
    maze->startGame();
    for (const auto& dog : maze->dogs()) {
        dog->setPosition(-500, -500);
        dog->setSpeed(0);
    }
    const int coins = maze->coinsLeft();
    // One point beyond each side of the map: left, top, right and bottom. These have no tile, so
    // the coin check must neither count one nor read outside the layer.
    for (Point off : {Point{-40, 200}, Point{300, 420}, Point{700, 100}, Point{300, -30}}) {
        // A walking sheep would move on during the step, so it is stopped again before each
        // placing.
        maze->sheep()->stopNagivating();
        maze->sheep()->setPosition(off);
        step();
        EXPECT_EQ(maze->coinsLeft(), coins) << off.x << "," << off.y;
    }
}

// A coin and a catch fall into the same frame here, and the coin has to win. The sheep eats its
// way to that point by being set on the coins one after another.
TEST_F(MazeLevelTest, TheLastCoinWinsEvenUnderADog) {
    PacManLevelLayer* maze = showMaze();
    ASSERT_NE(maze, nullptr);
    maze->startGame();
    maze->sheep()->stopNagivating();
    for (const auto& dog : maze->dogs()) {
        dog->setPosition(-500, -500);
        dog->setSpeed(0);
    }
    // Every coin but one is gone; the sheep stands on it with a dog.
    TMXLayer* coins = maze->coinLayer();
    const Size size = maze->tileMap()->mapSize();
    Point last{-1, -1};
    for (int row = 0; row < int(size.height); ++row) {
        for (int column = 0; column < int(size.width); ++column) {
            if (coins->tileGIDAt({float(column), float(row)}) == 0) {
                continue;
            }
            // The first coin met is kept for the end and the sheep skips it. The others need a
            // frame each, because the maze eats what lies under the sheep when it updates.
            if (last.x < 0) {
                last = {float(column), float(row)};
            } else {
                maze->sheep()->setPosition(maze->positionForTileCoord({float(column), float(row)}));
                step();
            }
        }
    }
    ASSERT_EQ(maze->coinsLeft(), 1);
    maze->sheep()->setPosition(maze->positionForTileCoord(last));
    maze->dogs().front()->setPosition(maze->sheep()->position());
    step();
    EXPECT_TRUE(maze->hasEnded());
    EXPECT_EQ(maze->sheep()->lives, 3);
    // Longer than the blink after a catch, so a death begun in the winning frame would have cost
    // its life by now.
    advance(3);
    EXPECT_EQ(maze->sheep()->lives, 3) << "no death follows the win";
}

TEST_F(MazeLevelTest, DogsStartOnTheFarthestPathWhenNoneLiesFarEnough) {
    // Nothing is 150 points from the sheep, nothing off the last row and column would even be
    // drawn.
    useScale(1, smallMaze("30"));
    PacManLevelLayer* maze = showMaze();
    ASSERT_NE(maze, nullptr);
    // The point (30, 28) lies in column 1 of row 1, and the sheep is set on that tile's centre: 1
    // * 24 + 12 = 36 both ways.
    EXPECT_EQ(maze->spawnPosition(), (Point{36, 36}));
    ASSERT_EQ(maze->dogs().size(), 3u);
    for (const auto& dog : maze->dogs()) {
        // The corridor covers columns 1 to 4, so its far end is at 4 * 24 + 12 = 108, only 72
        // points from the sheep. All three dogs share that tile, as there is no better one.
        EXPECT_EQ(dog->position(), (Point{108, 36}));
    }
}

TEST_F(MazeLevelTest, ASpawnPointOffTheMapIsRefused) {
    // The first is just left of the map. The other two are about 4 * 10^10 tiles away, more than a
    // 32-bit int can hold, so they also try the conversion to a tile number.
    for (const char* x : {"-30", "1e12", "-1e12"}) {
        SCOPED_TRACE(x);
        useScale(1, smallMaze(x));
        EXPECT_EQ(showMaze(), nullptr);
    }
}

TEST_F(MazeLevelTest, TheLivesStripShowsOnePictureForEachCount) {
    PacManLevelLayer* maze = showMaze();
    ASSERT_NE(maze, nullptr);
    // Counts from 3 down to 0 go to Idle1 up to Idle4. Any other count, above or below, falls back
    // to the full strip Idle1. The strip is paused so that it stands still on its picture.
    const std::pair<int, const char*> cases[] = {{3, "Idle1"}, {2, "Idle2"}, {1, "Idle3"},
                                                 {0, "Idle4"}, {7, "Idle1"}, {-1, "Idle1"}};
    for (const auto& [lives, section] : cases) {
        maze->updateLivesWithValue(lives);
        EXPECT_EQ(maze->livesStrip()->currentSection(), section) << lives;
        EXPECT_TRUE(maze->livesStrip()->isPaused());
    }
}

TEST_F(MazeLevelTest, TheCardsSayTheOutcomeInBothLanguages) {
    for (int lang : {0, 1}) {
        language = lang;
        useScale(2);
        Scene* scene = Scene::create();
        show(scene);
        SceneManager* words = SceneManager::sharedManager();
        for (bool won : {true, false}) {
            PacmanResultLayer* card = PacmanResultLayer::create(won);
            ASSERT_NE(card, nullptr);
            scene->addChild(card);
            // The labels are gathered in the order they were added and compared as a whole, so a
            // missing, extra or swapped text fails too.
            std::vector<std::string> texts;
            bool stars = false;
            for (const auto& child : card->children()) {
                if (auto* label = dynamic_cast<Label*>(child.get())) {
                    texts.push_back(label->string());
                } else if (auto* sprite = dynamic_cast<Sprite*>(child.get());
                           sprite && sprite != card->background()) {
                    // Any picture besides the background counts as the stars, which belong on the
                    // win card only.
                    stars = true;
                }
            }
            const std::vector<std::string> expected =
                won ? std::vector<std::string>{words->getMenuText("Game_Pacman_YouWin"),
                                               words->getMenuText("Game_Pacman_Good"),
                                               words->getMenuText("Game_Pacman_WinDesc")}
                    : std::vector<std::string>{words->getMenuText("Game_Pacman_YouLose"),
                                               words->getMenuText("Game_Pacman_TryAgain"),
                                               words->getMenuText("Game_Pacman_LoseDesc")};
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(stars, won);
            const float cardTop = card->background()->position().y +
                                  card->background()->boundingBox().size.height / 2;
            const float titleTop =
                card->title()->position().y + card->title()->boundingBox().size.height / 2;
            // The gap between the card's top edge and the title's, in points. Both stand on their
            // centres, so half the height is added to the position. The title sits 4 points higher
            // in the second language.
            EXPECT_FLOAT_EQ(cardTop - titleTop, lang == 1 ? 7 : 11);
        }
    }
}

}  // namespace
}  // namespace mokt::test
