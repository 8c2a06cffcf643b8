#pragma once
// What a TMX tile map holds, as read from its file: orientation, sizes, tilesets with their
// tile properties, tile layers as GIDs, and object groups. TMXTiledMap makes nodes of it.
//
// Units: tile sizes, image rectangles and offsets are in pixels of the asset set, as the file
// has them; object positions are given both ways (see TMXObject). Tile coordinates are
// (column, row) with row 0 the top row, as in the file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/files/Value.h"

namespace mokt {

enum class TMXOrientation { Orthogonal, Isometric };

// A GID's top bits say how its tile is flipped; the rest is the tile.
inline constexpr uint32_t kTMXFlippedHorizontally = 0x80000000u;
inline constexpr uint32_t kTMXFlippedVertically = 0x40000000u;
inline constexpr uint32_t kTMXFlippedDiagonally = 0x20000000u;
inline constexpr uint32_t kTMXFlipMask = 0xE0000000u;
inline constexpr uint32_t kTMXGidMask = ~kTMXFlipMask;

// Bounds that no map of ours comes near; a file that declares more is refused before anything
// is allocated for it.
inline constexpr int kTMXMaxSide = 4096;
inline constexpr int64_t kTMXMaxTilesPerLayer = int64_t(1) << 22;
inline constexpr int64_t kTMXMaxTilesPerMap = int64_t(1) << 24;
inline constexpr int kTMXMaxTileSide = 4096;
inline constexpr uint64_t kTMXMaxFileSize = 32ull << 20;

struct TMXTileset {
    std::string name;
    uint32_t firstGid = 1;
    uint32_t tileCount = 0;
    int columns = 0;
    Size tileSize;  // pixels
    int spacing = 0;
    int margin = 0;
    Point tileOffset;       // pixels, x to the right and y downward, as in the file
    std::string imagePath;  // the image beside the file that names it; "" for none
    Size imageSize;         // pixels; zero when the file does not say

    uint32_t lastGid() const { return firstGid + tileCount - 1; }
    bool holds(uint32_t gid) const { return gid >= firstGid && gid - firstGid < tileCount; }
    // The tile's rectangle in the image, in pixels with y downward from the top edge.
    Rect rectForGid(uint32_t gid) const;
};

struct TMXLayerInfo {
    std::string name;
    int width = 0;                // tiles
    int height = 0;               // tiles
    std::vector<uint32_t> tiles;  // row by row from the top row; GIDs with their flip bits
    bool visible = true;
    uint8_t opacity = 255;
    Point offset;  // pixels, x to the right and y downward
    Value properties;
};

struct TMXObject {
    std::string name;
    std::string type;
    // The lower-left corner and the size in points, y upward from the bottom edge of the map.
    // On an isometric map this is the map's own object plane, not a place on the screen.
    Point position;
    Size size;
    uint32_t gid = 0;  // the tile of a tile object; 0 for others
    // As the engine hands objects to games: "name", "type", "x", "y", "width", "height" (and
    // "gid" for a tile object) with x, y and the sizes in pixels of the map, y upward (so y is
    // the map's height in pixels less the file's y and the object's height), then every custom
    // property of the object as a string.
    Value properties;
};

struct TMXObjectGroup {
    std::string name;
    Point offset;  // pixels, x to the right and y downward
    Value properties;
    std::vector<TMXObject> objects;

    // The first object of that name, or null.
    const TMXObject* objectNamed(const std::string& name) const;
};

struct TMXMapInfo {
    TMXOrientation orientation = TMXOrientation::Orthogonal;
    int width = 0;   // tiles
    int height = 0;  // tiles
    Size tileSize;   // pixels
    Value properties;
    std::vector<TMXTileset> tilesets;  // by ascending first GID
    std::vector<TMXLayerInfo> layers;  // in file order, back to front
    std::vector<TMXObjectGroup> objectGroups;
    std::unordered_map<uint32_t, Value> tileProperties;  // by GID

    // The tileset that holds the GID (flip bits ignored), or null.
    const TMXTileset* tilesetForGid(uint32_t gid) const;
    // 0 (no tile) or a tile of some tileset.
    bool isValidGid(uint32_t gid) const;
    // The properties of the tile, a map; null when it has none.
    const Value& propertiesForGid(uint32_t gid) const;

    // The map from its file's text. `directory` (ending with a slash, or empty) is where
    // external tilesets and images are found; `contentScale` turns pixels into points for the
    // objects. Null, with the reason, when the text is no map that can be used.
    static std::unique_ptr<TMXMapInfo> parse(std::string_view xml, const std::string& directory,
                                             float contentScale, std::string* reason);
    // A file found through the search paths, with the director's content scale. Null and one
    // log line that names the file and the reason when it is missing or malformed.
    static std::unique_ptr<TMXMapInfo> parseFile(const std::string& file);
};

// The tile data of one layer, as its <data> element holds it: exactly `count` GIDs, or
// nothing with the reason. Separate from the parser so that each encoding can be tried alone.
bool decodeTMXCsv(std::string_view text, size_t count, std::vector<uint32_t>& tiles,
                  std::string& reason);
bool decodeTMXBase64(std::string_view text, std::string_view compression, size_t count,
                     std::vector<uint32_t>& tiles, std::string& reason);

}  // namespace mokt
