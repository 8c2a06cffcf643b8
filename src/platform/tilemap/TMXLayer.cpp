/*
 * Keeps an editable copy of one layer's GIDs beside the shared, read-only map data, and turns grid
 * cells into textured quads. Setting up the node must succeed before tiles are placed or drawn,
 * since that work reads the map through map_. Drawing finds the tileset of a cell, has
 * quadForTileAt build the quad in the layer's points, then moves it to world space and colours it.
 * The file's y runs downward and the node's upward, so the conversions between them flip it.
 */
#include "platform/tilemap/TMXLayer.h"

#include <cmath>
#include <utility>

#include "platform/render/Texture.h"
#include "platform/scene/Director.h"

namespace mokt {
namespace {

// Pixels are divided by this to give points, so a factor of 0 or less is replaced by 1.
float contentScale() {
    const float scale = Director::shared().contentScaleFactor();
    return scale > 0 ? scale : 1;
}

}  // namespace

// The tileset image to draw with, from the texture cache, with its size in pixels; a missing
// image leaves its tiles undrawn (the cache has logged why).
TMXLayer::TilesetImage TMXLayer::loadImage(const TMXTileset& tileset) {
    Texture* texture = TextureCache::shared().addImage(tileset.imagePath);
    if (!texture) {
        return {};
    }
    return {texture, texture, Size{float(texture->pixelsWide()), float(texture->pixelsHigh())}};
}

bool TMXLayer::setUpNode(std::shared_ptr<const TMXMapInfo> map, size_t layerIndex) {
    if (!map || layerIndex >= map->layers.size()) {
        return false;
    }
    const TMXLayerInfo& layer = map->layers[layerIndex];
    // `layer` stays valid after the move: it refers into the map object, and only the pointer to
    // that object changes hands.
    map_ = std::move(map);
    name_ = layer.name;
    setName(name_);
    width_ = layer.width;
    height_ = layer.height;
    // The layer works on its own copy, so setTileGID does not alter the map data that other layers
    // share.
    tiles_ = layer.tiles;
    properties_ = layer.properties;
    setVisible(layer.visible);
    setOpacity(layer.opacity);
    const float scale = contentScale();
    setContentSize(
        {width_ * map_->tileSize.width / scale, height_ * map_->tileSize.height / scale});
    setPosition(layer.offset.x / scale, -layer.offset.y / scale);
    return true;
}

int64_t TMXLayer::indexOf(Point tileCoordinate) const {
    const float column = std::floor(tileCoordinate.x);
    const float row = std::floor(tileCoordinate.y);
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // also counts as outside.
    if (!(column >= 0 && column < width_ && row >= 0 && row < height_)) {
        return -1;
    }
    // Cells are stored row by row from the top: with a width of 10, coordinate (3.7, 2) is index
    // 23.
    return int64_t(row) * width_ + int64_t(column);
}

uint32_t TMXLayer::tileGIDAt(Point tileCoordinate, uint32_t* flags) const {
    const int64_t index = indexOf(tileCoordinate);
    const uint32_t tile = index < 0 ? 0 : tiles_[size_t(index)];
    if (flags) {
        *flags = tile & kTMXFlipMask;
    }
    return tile & kTMXGidMask;
}

bool TMXLayer::setTileGID(uint32_t gid, Point tileCoordinate) {
    const int64_t index = indexOf(tileCoordinate);
    // GID 0 counts as valid, which is how removeTileAt empties a cell.
    if (index < 0 || !map_->isValidGid(gid)) {
        return false;
    }
    // An empty cell is stored as plain 0, so flip bits given without a tile are dropped.
    tiles_[size_t(index)] = (gid & kTMXGidMask) == 0 ? 0 : gid;
    return true;
}

Point TMXLayer::positionAt(Point tileCoordinate) const {
    const float column = std::floor(tileCoordinate.x);
    const float row = std::floor(tileCoordinate.y);
    const Size tile = map_->tileSize;
    Point pixels;
    if (map_->orientation == TMXOrientation::Isometric) {
        // Going one column right moves half a tile right and down, and one row down moves half a
        // tile left and down. On a 10 by 10 map of 64 by 32 tiles, (0, 0) lands at (288, 288) and
        // (9, 9) at (288, 0).
        pixels = {tile.width / 2 * (width_ + column - row - 1),
                  tile.height / 2 * (height_ * 2 - column - row - 2)};
    } else {
        pixels = {column * tile.width, (height_ - row - 1) * tile.height};
    }
    const float scale = contentScale();
    return {pixels.x / scale, pixels.y / scale};
}

std::optional<Quad> TMXLayer::quadForTileAt(Point tileCoordinate, Size imagePixels) const {
    const int64_t index = indexOf(tileCoordinate);
    if (index < 0 || (tiles_[size_t(index)] & kTMXGidMask) == 0) {
        return std::nullopt;
    }
    const uint32_t tile = tiles_[size_t(index)];
    const TMXTileset* tileset = map_->tilesetForGid(tile);
    if (!tileset) {
        return std::nullopt;
    }
    const float scale = contentScale();
    // A tile taller or wider than the grid stands on its cell's lower-left corner and grows
    // up and to the right; the tileset's offset moves it (y downward in the file).
    const Point corner = positionAt(tileCoordinate) +
                         Point{tileset->tileOffset.x / scale, -tileset->tileOffset.y / scale};
    const Size size = tileset->tileSize / scale;
    const Rect rect = tileset->rectForGid(tile);
    // The tile's rectangle is in pixels, so it is divided by the size of the image actually drawn
    // when the caller knows it, otherwise by the size in the file. If a dimension is 0 in both,
    // the quad spans the whole image that way.
    const Size image = imagePixels.width > 0 ? imagePixels : tileset->imageSize;
    const float u0 = image.width > 0 ? rect.origin.x / image.width : 0;
    const float u1 = image.width > 0 ? (rect.origin.x + rect.size.width) / image.width : 1;
    const float v0 = image.height > 0 ? rect.origin.y / image.height : 0;
    const float v1 = image.height > 0 ? (rect.origin.y + rect.size.height) / image.height : 1;

    Quad quad;
    // The lower corners take v1, the larger value, because v grows downward in the image while y
    // grows upward in the layer.
    quad.bottomLeft = {corner.x, corner.y, u0, v1, 255, 255, 255, 255};
    quad.bottomRight = {corner.x + size.width, corner.y, u1, v1, 255, 255, 255, 255};
    quad.topLeft = {corner.x, corner.y + size.height, u0, v0, 255, 255, 255, 255};
    quad.topRight = {corner.x + size.width, corner.y + size.height, u1, v0, 255, 255, 255, 255};
    // The editor flips the diagonal first (which swaps x and y), then across, then down.
    const auto swapUv = [](QuadVertex& a, QuadVertex& b) {
        std::swap(a.u, b.u);
        std::swap(a.v, b.v);
    };
    if (tile & kTMXFlippedDiagonally) {
        swapUv(quad.topRight, quad.bottomLeft);
    }
    if (tile & kTMXFlippedHorizontally) {
        swapUv(quad.topLeft, quad.topRight);
        swapUv(quad.bottomLeft, quad.bottomRight);
    }
    if (tile & kTMXFlippedVertically) {
        swapUv(quad.topLeft, quad.bottomLeft);
        swapUv(quad.topRight, quad.bottomRight);
    }
    return quad;
}

void TMXLayer::draw(Renderer& renderer, const Transform& nodeToWorld) {
    // Once, on the first frame that draws the layer, so that a map can be made without GL and
    // a missing image is reported once and not every frame.
    if (images_.empty()) {
        // A tileset without an image, or whose image failed to load, still gets an entry, so that
        // images_ keeps the same indices as the map's tilesets.
        for (const TMXTileset& tileset : map_->tilesets) {
            images_.push_back(tileset.imagePath.empty() ? TilesetImage{} : loadImage(tileset));
        }
    }
    const unsigned alpha = displayedOpacity();
    const Color3B color = displayedColor();
    const auto premultiplied = [alpha](uint8_t channel) {
        return uint8_t((channel * alpha + 127) / 255);
    };
    // Rows from the top, which on an isometric map also draws the farther tiles first.
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const Point coordinate{float(column), float(row)};
            const TMXTileset* tileset = map_->tilesetForGid(tileGIDAt(coordinate));
            if (!tileset) {
                continue;
            }
            // tilesetForGid returns a pointer into map_->tilesets, so its distance from the start
            // is the tileset's index.
            const TilesetImage& image = images_[size_t(tileset - map_->tilesets.data())];
            if (!image.texture) {
                continue;
            }
            std::optional<Quad> quad = quadForTileAt(coordinate, image.pixels);
            if (!quad) {
                continue;
            }
            for (QuadVertex* vertex :
                 {&quad->bottomLeft, &quad->bottomRight, &quad->topLeft, &quad->topRight}) {
                const Point world = nodeToWorld.apply({vertex->x, vertex->y});
                vertex->x = world.x;
                vertex->y = world.y;
                vertex->r = premultiplied(color.r);
                vertex->g = premultiplied(color.g);
                vertex->b = premultiplied(color.b);
                vertex->a = uint8_t(alpha);
            }
            renderer.drawQuad(image.texture, *quad, BlendFunc::alphaPremultiplied());
        }
    }
}

}  // namespace mokt
