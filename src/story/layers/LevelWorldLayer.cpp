#include "story/layers/LevelWorldLayer.h"

#include <box2d/box2d.h>

namespace mokt {

LevelWorldLayer::LevelWorldLayer() : world(std::make_unique<b2World>(b2Vec2(0, -10))) {
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    setAnchorPoint({0.5f, 0.5f});
}

LevelWorldLayer::~LevelWorldLayer() {
    // The loader's bodies live in the world: the loader goes first.
    loader = nullptr;
}

bool LevelWorldLayer::loadLevel(const std::string& file) {
    Ref<LevelLoader> level = LevelLoader::create(file);
    if (!level || !level->loadInto(world.get(), this)) {
        return false;
    }
    loader = level;
    return true;
}

bool LevelWorldLayer::isLevelLayer(const Node* node) const {
    return loader && loader->isLevelLayer(node);
}

void LevelWorldLayer::stepWorld(float dt) {
    constexpr float kPointsPerMetre = 32;
    world->Step(dt, 8, 1);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        // The loader keeps each body's sprite in the body's user data, which is an integer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        if (auto* node = reinterpret_cast<Node*>(body->GetUserData().pointer)) {
            const b2Vec2 p = body->GetPosition();
            node->setPosition(p.x * kPointsPerMetre, p.y * kPointsPerMetre);
            node->setRotation(-body->GetAngle() * 180 / float(M_PI));
        }
    }
}

}  // namespace mokt
