#pragma once
// A story layer whose level file the level loader puts into the layer and into a physics
// world. The world is never stepped: the bodies stay where the level puts them.

#include <memory>

#include "platform/level/LevelLoader.h"
#include "story/layers/PelkDefaultLayer.h"

class b2World;

namespace mokt {

class LevelWorldLayer : public Creatable<LevelWorldLayer, PelkDefaultLayer> {
public:
    LevelWorldLayer();
    ~LevelWorldLayer() override;

    std::unique_ptr<b2World> world;
    Ref<LevelLoader> loader;

    // Loads the level into the layer and the world; false (with a log line from the loader)
    // when the file cannot be read.
    bool loadLevel(const std::string& file);
    bool isLevelLayer(const Node* node) const override;
    // Steps the world and copies the bodies to their sprites. Nothing schedules it.
    void stepWorld(float dt);
};

}  // namespace mokt
