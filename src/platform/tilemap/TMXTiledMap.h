#pragma once
// A TMX tile map as a node: its tile layers as child nodes (in file order, back to front),
// its object groups, tile properties and sizes. Added to a layer at the origin, the map's
// points and the layer's coincide; row 0 of the tiles is the top row.
//
//     TMXTiledMap* map = TMXTiledMap::create("Maps/Map01.tmx");
//     TMXLayer* meta = map->layerNamed("Meta");
//     const Value& tile = map->propertiesForGID(meta->tileGIDAt({3, 4}));
//     bool open = tile["Navigable"].asString() == "True";
//     const TMXObject* spawn = map->objectGroupNamed("Objects")->objectNamed("SpawnPoint");

#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/tilemap/TMXLayer.h"
#include "platform/tilemap/TMXMapInfo.h"

namespace mokt {

class TMXTiledMap : public Creatable<TMXTiledMap, Node> {
public:
    using Creatable::setUpNode;
    // A file found through the search paths; fails (create gives null) with one log line that
    // names the file and the reason when it is missing or malformed.
    bool setUpNode(const std::string& file);
    // A map already read, for maps made in memory.
    bool setUpNode(std::shared_ptr<const TMXMapInfo> map);

    TMXOrientation orientation() const { return map_->orientation; }
    // In tiles.
    Size mapSize() const { return {float(map_->width), float(map_->height)}; }
    // In pixels of the asset set, as the file has it; divide by the content scale for points.
    Size tileSize() const { return map_->tileSize; }
    const Value& properties() const { return map_->properties; }
    const Value& propertyNamed(const std::string& name) const { return map_->properties[name]; }

    // The first tile layer of that name, or null.
    TMXLayer* layerNamed(const std::string& name) const;
    // The first object group of that name, or null.
    const TMXObjectGroup* objectGroupNamed(const std::string& name) const;
    const std::vector<TMXObjectGroup>& objectGroups() const { return map_->objectGroups; }
    // The properties of the tile with that GID (flip bits ignored): a map, or null when the
    // tile has none.
    const Value& propertiesForGID(uint32_t gid) const { return map_->propertiesForGid(gid); }

    const TMXMapInfo& info() const { return *map_; }

private:
    std::shared_ptr<const TMXMapInfo> map_;
};

}  // namespace mokt
