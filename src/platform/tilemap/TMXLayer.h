#pragma once
// One tile layer of a map as a node: its GIDs (which a game may change), the place of each
// tile in points, and the drawing of its tiles. Made by TMXTiledMap, which shares its map
// data (tilesets, tile properties) with every layer it makes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/tilemap/TMXMapInfo.h"

namespace mokt {

class Texture;

class TMXLayer : public Creatable<TMXLayer, Node> {
public:
    using Creatable::setUpNode;
    bool setUpNode(std::shared_ptr<const TMXMapInfo> map, size_t layerIndex);

    const std::string& layerName() const { return name_; }
    // In tiles.
    Size layerSize() const { return {float(width_), float(height_)}; }
    // The map's tile size in pixels.
    Size mapTileSize() const { return map_->tileSize; }
    TMXOrientation orientation() const { return map_->orientation; }
    const Value& properties() const { return properties_; }
    const Value& propertyNamed(const std::string& name) const { return properties_[name]; }

    // The GID at a tile coordinate (column, row from the top), without its flip bits, which go
    // to `flags` when asked for; 0 for no tile and for a coordinate outside the layer.
    uint32_t tileGIDAt(Point tileCoordinate, uint32_t* flags = nullptr) const;
    // Puts a tile (its flip bits may come with it); false, changing nothing, for a coordinate
    // outside the layer or a GID in no tileset.
    bool setTileGID(uint32_t gid, Point tileCoordinate);
    void removeTileAt(Point tileCoordinate) { setTileGID(0, tileCoordinate); }

    // The lower-left corner of the tile's cell in the layer's points (for an isometric map, of
    // the cell's bounding box), whether or not a tile is there.
    Point positionAt(Point tileCoordinate) const;

    // The quad of the tile in the layer's points, white and opaque, with texture coordinates
    // in the tileset image (v downward, as images are stored from the top row) of the given
    // size in pixels, or of the size the file gives. Nothing for an empty cell or one outside
    // the layer.
    std::optional<Quad> quadForTileAt(Point tileCoordinate, Size imagePixels = {}) const;

    void draw(Renderer& renderer, const Transform& nodeToWorld) override;

private:
    struct TilesetImage {
        Ref<Object> owner;  // keeps the texture
        const Texture* texture = nullptr;
        Size pixels;
    };
    static TilesetImage loadImage(const TMXTileset& tileset);

    // The cell index, or -1 outside the layer.
    int64_t indexOf(Point tileCoordinate) const;

    std::shared_ptr<const TMXMapInfo> map_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> tiles_;
    Value properties_;
    std::vector<TilesetImage> images_;  // by tileset; loaded when first drawn
};

}  // namespace mokt
