#pragma once
// Builds a ".plhs" level (docs/formats.md) into a layer and a physics world: its level layers
// (full-size engine layers), its sprites, its parallax nodes and the bodies of sprites that
// have one, 32 points to the metre. The loader keeps what it built, so that a layer can find
// it by name afterwards, and tells its level layers apart from other children of the layer
// (they are LevelLayer nodes, and isLevelLayer answers for them).
//
// Ownership: the layer owns the nodes as their parent and the loader holds them as well; the
// world owns the bodies, which the loader never deletes.

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/level/LevelSprite.h"
#include "platform/level/ParallaxNode.h"
#include "platform/scene/Layer.h"

class b2World;

namespace mokt {

// A layer made by a level loader. Everything a level holds sits in one of these, sprites and
// the nodes a scene adds alike, sharing one z order.
class LevelLayer : public Creatable<LevelLayer, Layer> {
public:
    // True for a layer that a level loader made; what the story layer keeps when it leaves.
    static bool isLevelLayer(const Node* node) {
        return dynamic_cast<const LevelLayer*>(node) != nullptr;
    }
};

class LevelLoader : public Creatable<LevelLoader, Object> {
public:
    static constexpr float kPointsPerMetre = 32;

    // Only remembers the file; loadInto reads it.
    bool setUpNode(const std::string& file);
    const std::string& fileName() const { return file_; }

    // Reads the level and builds it: sheets into the frame cache, level layers as children of
    // `layer`, bodies into `world` (none when it is null). A missing or damaged file, or a
    // second load, builds nothing and gives false with one log line naming the file and the
    // reason.
    bool loadInto(b2World* world, Node* parent);
    bool isLoaded() const { return loaded_; }

    // By unique name; null, and a log line, when the level has none.
    LevelLayer* levelLayer(const std::string& name) const;
    LevelSprite* sprite(const std::string& name) const;
    ParallaxNode* parallaxNode(const std::string& name) const;
    // In the order of the file.
    std::vector<LevelSprite*> spritesWithTag(int tag) const;
    const std::vector<Ref<LevelLayer>>& levelLayers() const { return layers_; }
    const std::vector<Ref<LevelSprite>>& sprites() const { return sprites_; }
    // Whether the node is one of the level layers this loader made.
    bool isLevelLayer(const Node* node) const;

private:
    std::string file_;
    bool loaded_ = false;
    std::vector<Ref<LevelLayer>> layers_;
    std::vector<Ref<LevelSprite>> sprites_;
    std::vector<Ref<ParallaxNode>> parallaxNodes_;
};

}  // namespace mokt
