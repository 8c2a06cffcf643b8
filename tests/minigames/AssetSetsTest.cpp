// The games read their maps, sheets and level from the asset set of the screen; a set's tiles
// and pictures have c pixels a point. Whatever the set, every place and size that play depends
// on must come out the same in points: the walkable tiles, the coins, the hedges, the spawn
// points, the spot areas and their watchmen, the basket and the zone that catches.

#include <sstream>

#include "minigames/escape/EscapeStage.h"

namespace mokt::test {
namespace {

std::string put(Point p) {
    std::ostringstream out;
    out << p.x << "," << p.y;
    return out.str();
}
// Where a node's picture starts: an animation node at scale 1 / c shows its canvas point for
// point from there, whatever the set.
std::string drawnAt(Node* node) {
    const Point a = node->anchorPoint();
    const Size size = node->contentSize();
    return put(node->position() -
               Point{a.x * size.width * node->scaleX(), a.y * size.height * node->scaleY()});
}
std::string put(Size s) {
    std::ostringstream out;
    out << s.width << "x" << s.height;
    return out.str();
}

class AssetSetsTest : public EscapeStage {
public:
    // The maze: each tile as wall ("#"), corridor (".") or corridor with a date ("o").
    std::vector<std::string> mazeFacts() {
        PacmanScene* scene = enterMaze();
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return {};
        }
        PacManLevelLayer* maze = scene->maze();
        const Size m = maze->tileMap()->mapSize();
        std::vector<std::string> facts = {
            "tile " + put(maze->tileMap()->tileSize() / Director::shared().contentScaleFactor()),
            "map " + put(m),
            "spawn " + put(maze->spawnPosition()),
            "sheep " + put(maze->sheep()->contentSize()),
            "exit " + put(maze->exitButton()->position()),
            "lives " + drawnAt(maze->livesStrip())};
        for (int row = 0; row < int(m.height); ++row) {
            std::string line;
            for (int column = 0; column < int(m.width); ++column) {
                const Point tile{float(column), float(row)};
                line += !maze->isTileNavigable(tile)             ? '#'
                        : maze->coinLayer()->tileGIDAt(tile) > 0 ? 'o'
                                                                 : '.';
            }
            facts.push_back(line);
        }
        return facts;
    }

    // The escape walk: the hedges and bushes tile by tile, and what catches and where.
    std::vector<std::string> escapeFacts() {
        EXPECT_NE(enterEscape(), nullptr);
        catchMuslimGameLayer* g = game();
        if (!g) {
            return {};
        }
        const Size m = g->tileMap()->mapSize();
        std::vector<std::string> facts = {
            "tile " + put(g->tileSize()),
            "map " + put(m),
            "map at " + put(g->tileMap()->position()),
            "spawn " + put(g->spawnPosition()),
            "spawn tile " + put(g->isoTileCoordForPosition(g->spawnPosition())),
            "man " + put(g->man()->contentSize()),
            "area 1 " + put(g->area1()->position()) + " " + put(g->area1()->contentSize()),
            "area 2 " + put(g->area2()->position()) + " " + put(g->area2()->contentSize()),
            "patrol 1 " + put(g->patrol1()->position()),
            "patrol 2 " + put(g->patrol2()->position()),
            "lives " + drawnAt(g->livesStrip()),
        };
        for (int row = 0; row < int(m.height); ++row) {
            std::string line;
            for (int column = 0; column < int(m.width); ++column) {
                const Point centre = tileCentre(column, row);
                // The tile under the centre must be the tile itself, in every set.
                const bool own =
                    g->isoTileCoordForPosition(centre) == Point{float(column), float(row)};
                line += !own                                                         ? '?'
                        : g->metaLayer()->tileGIDAt({float(column), float(row)}) > 0 ? '#'
                                                                                     : '.';
            }
            facts.push_back(line);
        }
        return facts;
    }

    // The falling dates, once the basket has come: its place, its size and the catch zone.
    std::vector<std::string> datesFacts() {
        FallingDatesIntroScene* scene = enterDates();
        EXPECT_NE(scene, nullptr);
        if (!scene) {
            return {};
        }
        FallingDatesIntroLayer* dates = scene->game();
        tapMenu(dates->playButton());
        advance(3);
        dates->moveBacket(0);
        return {
            "basket " + put(dates->basket()->position()) + " drawn at " + drawnAt(dates->basket()),
            "zone " + put(dates->catchZone()->position()) + " " +
                put(dates->catchZone()->contentSize()),
            "play " + put(dates->playButton()->position()),
            "exit " + put(dates->exitButton()->position())};
    }
};

TEST_F(AssetSetsTest, TheGamesStandTheSameInEverySet) {
    struct Game {
        const char* name;
        std::vector<std::string> (AssetSetsTest::*facts)();
        bool escape = false;
    };
    for (const Game& g : {Game{"maze", &AssetSetsTest::mazeFacts},
                          Game{"escape", &AssetSetsTest::escapeFacts, true},
                          Game{"dates", &AssetSetsTest::datesFacts}}) {
        std::vector<std::string> sd;
        for (int c : {1, 2, 4}) {
            if (g.escape) {
                useEscapeScale(c);
            } else {
                useScale(c);
            }
            const std::vector<std::string> facts = (this->*g.facts)();
            ASSERT_FALSE(facts.empty()) << g.name << " at scale " << c;
            if (c == 1) {
                sd = facts;
            } else {
                EXPECT_EQ(facts, sd) << g.name << " at scale " << c << " against sd";
            }
        }
    }
}

}  // namespace
}  // namespace mokt::test
