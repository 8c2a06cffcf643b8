/*
 * Sizes a scene to the director's window and places it by its corner despite the centred anchor.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace mokt {

Scene::Scene() {
    setIgnoresAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

bool Scene::setUpScene() {
    setContentSize(Director::shared().winSize());
    return true;
}

}  // namespace mokt
