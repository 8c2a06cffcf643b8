// Tile maps as the games read them: layers by name, GIDs and tile properties, tiles removed,
// objects in points with y upward, tile positions on both kinds of map, and the tiles' quads.

#include <gtest/gtest.h>

#include <string>

#include "../files/LogRecorder.h"
#include "platform/scene/Director.h"
#include "platform/tilemap/TMXTiledMap.h"
#include "support/Stage.h"
#include "support/TestData.h"

namespace mokt {
namespace {

std::string dataFile(const std::string& name) { return test::testData() + "/tilemap/" + name; }

class TMXTiledMapTest : public test::Stage {
protected:
    TMXTiledMap* load(const std::string& name, float contentScale = 1) {
        Director::shared().setContentScaleFactor(contentScale);
        map_ = TMXTiledMap::create(dataFile(name));
        return map_.get();
    }
    test::LogRecorder log;

private:
    Ref<TMXTiledMap> map_;
};

TEST_F(TMXTiledMapTest, ReadsLayersTilesAndTheirProperties) {
    TMXTiledMap* map = load("orthogonal.tmx");
    ASSERT_TRUE(map) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_EQ(map->orientation(), TMXOrientation::Orthogonal);
    EXPECT_EQ(map->mapSize(), (Size{4, 3}));
    EXPECT_EQ(map->tileSize(), (Size{32, 32}));
    EXPECT_EQ(map->contentSize(), (Size{128, 96}));
    EXPECT_EQ(map->propertyNamed("Title").asString(), "Test maze");

    // Layers are the map's children in file order, whatever their encoding.
    ASSERT_EQ(map->children().size(), 4u);
    const char* names[] = {"Meta", "Coins", "Floor", "Plain"};
    for (int i = 0; i < 4; ++i) {
        TMXLayer* layer = map->layerNamed(names[i]);
        ASSERT_TRUE(layer) << names[i];
        EXPECT_EQ(layer->zOrder(), i);
        EXPECT_EQ(layer->layerSize(), (Size{4, 3}));
    }
    EXPECT_FALSE(map->layerNamed("Missing"));

    TMXLayer* meta = map->layerNamed("Meta");
    EXPECT_EQ(meta->propertyNamed("Kind").asString(), "walls");
    EXPECT_EQ(meta->tileGIDAt({0, 0}), 1u);
    EXPECT_EQ(meta->tileGIDAt({1, 1}), 0u);
    EXPECT_EQ(meta->tileGIDAt({2, 1}), 2u);
    EXPECT_EQ(map->propertiesForGID(meta->tileGIDAt({0, 0}))["Navigable"].asString(), "True");
    EXPECT_EQ(map->propertiesForGID(2)["Navigable"].asString(), "False");
    EXPECT_EQ(map->propertiesForGID(2)["Note"].asString(), "several\nlines");
    EXPECT_TRUE(map->propertiesForGID(3).isNull());
    EXPECT_TRUE(map->propertiesForGID(0).isNull());
    for (Point outside : {Point{-1, 0}, Point{4, 0}, Point{0, 3}, Point{0, -0.5f}}) {
        EXPECT_EQ(meta->tileGIDAt(outside), 0u) << outside.x << ", " << outside.y;
    }

    // The coins' tileset is a file of its own.
    TMXLayer* coins = map->layerNamed("Coins");
    EXPECT_EQ(coins->tileGIDAt({1, 0}), 5u);
    EXPECT_EQ(coins->tileGIDAt({3, 0}), 6u);
    EXPECT_EQ(map->propertiesForGID(5)["Collectable"].asString(), "True");
    EXPECT_EQ(map->propertiesForGID(5)["Points"].asInt(), 10);
    EXPECT_TRUE(map->propertiesForGID(6)["Collectable"].isNull());

    // Flip bits come apart from the GID, and properties ignore them.
    TMXLayer* floor = map->layerNamed("Floor");
    uint32_t flags = 0;
    EXPECT_EQ(floor->tileGIDAt({0, 0}, &flags), 3u);
    EXPECT_EQ(flags, kTMXFlippedHorizontally);
    EXPECT_EQ(floor->tileGIDAt({1, 1}, &flags), 3u);
    EXPECT_EQ(flags, kTMXFlippedDiagonally);
    EXPECT_EQ(floor->tileGIDAt({2, 0}, &flags), 3u);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(map->propertiesForGID(1 | kTMXFlippedVertically)["Navigable"].asString(), "True");

    TMXLayer* plain = map->layerNamed("Plain");
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->opacity(), 128);
    EXPECT_EQ(plain->position(), (Point{8, -4}));
    EXPECT_TRUE(meta->isVisible());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TMXTiledMapTest, TilesCanBeRemovedAndSetWithinTheLayerAndTheTilesets) {
    TMXTiledMap* map = load("orthogonal.tmx");
    ASSERT_TRUE(map);
    TMXLayer* coins = map->layerNamed("Coins");
    coins->removeTileAt({1, 0});
    EXPECT_EQ(coins->tileGIDAt({1, 0}), 0u);
    EXPECT_FALSE(coins->quadForTileAt({1, 0}));

    EXPECT_TRUE(coins->setTileGID(6 | kTMXFlippedVertically, {0, 2}));
    uint32_t flags = 0;
    EXPECT_EQ(coins->tileGIDAt({0, 2}, &flags), 6u);
    EXPECT_EQ(flags, kTMXFlippedVertically);

    EXPECT_FALSE(coins->setTileGID(7, {0, 0})) << "no tileset holds 7";
    EXPECT_FALSE(coins->setTileGID(5, {4, 0})) << "outside the layer";
    EXPECT_EQ(coins->tileGIDAt({0, 0}), 0u);
    coins->removeTileAt({-1, -1});
}

TEST_F(TMXTiledMapTest, ObjectsArePlacedWithYUpward) {
    // Scale 2: the points are half the pixels; the properties keep the map's pixels, flipped.
    TMXTiledMap* map = load("orthogonal.tmx", 2);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->contentSize(), (Size{64, 48}));
    const TMXObjectGroup* group = map->objectGroupNamed("Objects");
    ASSERT_TRUE(group);
    EXPECT_FALSE(map->objectGroupNamed("Missing"));
    ASSERT_EQ(group->objects.size(), 3u);

    const struct {
        const char* name;
        const char* type;
        double x, y, width, height;  // pixels, y upward
        Point position;              // points
        Size size;
    } cases[] = {
        {"SpawnPoint", "", 48, 56, 0, 0, {24, 28}, {0, 0}},
        // 96 pixels high, less y 0, less its own 16.
        {"Exit", "Zone", 64, 80, 32, 16, {32, 40}, {16, 8}},
        // A tile object stands on its y.
        {"Coin", "", 10.5, 32, 32, 48, {5.25f, 16}, {16, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMXObject* object = group->objectNamed(c.name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->type, c.type);
        EXPECT_EQ(object->properties["name"].asString(), c.name);
        EXPECT_EQ(object->properties["type"].asString(), c.type);
        EXPECT_EQ(object->properties["x"].asDouble(), c.x);
        EXPECT_EQ(object->properties["y"].asDouble(), c.y);
        EXPECT_EQ(object->properties["width"].asDouble(), c.width);
        EXPECT_EQ(object->properties["height"].asDouble(), c.height);
        EXPECT_EQ(object->position, c.position);
        EXPECT_EQ(object->size, c.size);
    }
    // Whole numbers read as the integers the games take them for.
    EXPECT_EQ(group->objectNamed("SpawnPoint")->properties["x"].asString(), "48");
    EXPECT_EQ(group->objectNamed("Exit")->properties["Kind"].asString(), "door");
    EXPECT_EQ(group->objectNamed("Coin")->gid, 5u);
    EXPECT_FALSE(group->objectNamed("Nobody"));
}

TEST_F(TMXTiledMapTest, TilePositionsOnBothKindsOfMap) {
    const struct {
        const char* file;
        float scale;
        Point tile;
        Point position;
    } cases[] = {
        // Orthogonal: columns to the right, rows down from the top row.
        {"orthogonal.tmx", 1, {0, 0}, {0, 64}},
        {"orthogonal.tmx", 1, {3, 2}, {96, 0}},
        {"orthogonal.tmx", 2, {1, 0}, {16, 32}},
        // Isometric: the top tile (0, 0) at the centre top, columns down to the right, rows
        // down to the left.
        {"isometric.tmx", 1, {0, 0}, {96, 96}},
        {"isometric.tmx", 1, {3, 0}, {192, 48}},
        {"isometric.tmx", 1, {0, 3}, {0, 48}},
        {"isometric.tmx", 1, {3, 3}, {96, 0}},
        {"isometric.tmx", 2, {3, 0}, {96, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.tile.x) + ", " +
                     std::to_string(c.tile.y) + " at scale " + std::to_string(c.scale));
        TMXTiledMap* map = load(c.file, c.scale);
        ASSERT_TRUE(map);
        TMXLayer* layer = static_cast<TMXLayer*>(map->children().front().get());
        EXPECT_EQ(layer->positionAt(c.tile), c.position);
    }
}

TEST_F(TMXTiledMapTest, ReadsAnIsometricMap) {
    TMXTiledMap* map = load("isometric.tmx");
    ASSERT_TRUE(map) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_EQ(map->orientation(), TMXOrientation::Isometric);
    EXPECT_EQ(map->mapSize(), (Size{4, 4}));
    EXPECT_EQ(map->tileSize(), (Size{64, 32}));
    TMXLayer* meta = map->layerNamed("Meta");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->tileGIDAt({2, 1}), 2u);
    EXPECT_EQ(meta->tileGIDAt({1, 2}), 0u);
    EXPECT_EQ(map->layerNamed("Grass")->tileGIDAt({3, 3}), 1u);
    // The escape game turns these pixels into its own plane.
    const TMXObject* spawn = map->objectGroupNamed("Objects")->objectNamed("SpawnPoint");
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->properties["x"].asFloat(), 32);
    EXPECT_EQ(spawn->properties["y"].asFloat(), 4 * 32 - 48);
}

TEST_F(TMXTiledMapTest, QuadsCoverTheirCellsWithTheirPartOfTheImage) {
    TMXTiledMap* map = load("orthogonal.tmx");
    ASSERT_TRUE(map);
    // GID 3 is the first tile of the walls' second row: 1 pixel of margin, 2 of spacing.
    const std::optional<Quad> floor = map->layerNamed("Floor")->quadForTileAt({2, 0});
    ASSERT_TRUE(floor);
    EXPECT_EQ((Point{floor->bottomLeft.x, floor->bottomLeft.y}), (Point{64, 64}));
    EXPECT_EQ((Point{floor->topRight.x, floor->topRight.y}), (Point{96, 96}));
    EXPECT_FLOAT_EQ(floor->topLeft.u, 1.0f / 68);
    EXPECT_FLOAT_EQ(floor->topLeft.v, 35.0f / 68);
    EXPECT_FLOAT_EQ(floor->bottomRight.u, 33.0f / 68);
    EXPECT_FLOAT_EQ(floor->bottomRight.v, 67.0f / 68);

    // Flipped across: left and right change places in the image.
    const std::optional<Quad> flipped = map->layerNamed("Floor")->quadForTileAt({0, 0});
    ASSERT_TRUE(flipped);
    EXPECT_FLOAT_EQ(flipped->topLeft.u, 33.0f / 68);
    EXPECT_FLOAT_EQ(flipped->topRight.u, 1.0f / 68);
    EXPECT_FLOAT_EQ(flipped->topLeft.v, 35.0f / 68);

    // A coin is taller than its cell and moved by its tileset's offset (x right, y down).
    const std::optional<Quad> coin = map->layerNamed("Coins")->quadForTileAt({1, 0});
    ASSERT_TRUE(coin);
    EXPECT_EQ((Point{coin->bottomLeft.x, coin->bottomLeft.y}), (Point{34, 60}));
    EXPECT_EQ((Point{coin->topRight.x, coin->topRight.y}), (Point{66, 108}));
    EXPECT_FLOAT_EQ(coin->topRight.u, 0.5f);
    EXPECT_FLOAT_EQ(coin->bottomLeft.v, 1.0f);
    EXPECT_FALSE(map->layerNamed("Coins")->quadForTileAt({0, 0}));
}

TEST_F(TMXTiledMapTest, AMissingOrBrokenFileGivesNullAndOneLineNamingIt) {
    EXPECT_FALSE(load("missing.tmx"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("missing.tmx: not found"), std::string::npos) << log.lines[0];

    log.lines.clear();
    EXPECT_FALSE(load("coins.tsx")) << "a tileset is no map";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("coins.tsx: no <map>"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace mokt
