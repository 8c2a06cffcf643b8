/*
 * Builds a node tree from a parsed map: the file overload parses and hands over to the other,
 * which stores the shared map, sizes the node and adds one TMXLayer per tile layer. Name lookups
 * then search the children for layers, but the map data for object groups.
 */
#include "platform/tilemap/TMXTiledMap.h"

#include "platform/scene/Director.h"

namespace mokt {

bool TMXTiledMap::setUpNode(const std::string& file) {
    std::unique_ptr<TMXMapInfo> map = TMXMapInfo::parseFile(file);
    return map && setUpNode(std::shared_ptr<const TMXMapInfo>(std::move(map)));
}

bool TMXTiledMap::setUpNode(std::shared_ptr<const TMXMapInfo> map) {
    if (!map) {
        return false;
    }
    map_ = std::move(map);
    const float scale = Director::shared().contentScaleFactor();
    // Pixels become points: 20 tiles of 32 pixels at scale 2 give 320. A scale of 0 or less counts
    // as 1.
    setContentSize({map_->width * map_->tileSize.width / (scale > 0 ? scale : 1),
                    map_->height * map_->tileSize.height / (scale > 0 ? scale : 1)});
    for (size_t i = 0; i < map_->layers.size(); ++i) {
        TMXLayer* layer = TMXLayer::create(map_, i);
        if (!layer) {
            return false;
        }
        // The file index is the z order, so later layers draw over earlier ones.
        addChild(layer, int(i));
    }
    return true;
}

TMXLayer* TMXTiledMap::layerNamed(const std::string& name) const {
    // The children, so that a layer a game has taken out is not found any more.
    for (const Ref<Node>& child : children()) {
        auto* layer = dynamic_cast<TMXLayer*>(child.get());
        if (layer && layer->layerName() == name) {
            return layer;
        }
    }
    return nullptr;
}

const TMXObjectGroup* TMXTiledMap::objectGroupNamed(const std::string& name) const {
    for (const TMXObjectGroup& group : map_->objectGroups) {
        if (group.name == name) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace mokt
