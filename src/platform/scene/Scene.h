#pragma once
// The root of what the director shows. It covers the design size and stands by its corner.

#include "platform/scene/Node.h"

namespace mokt {

class Scene : public Creatable<Scene, Node> {
public:
    Scene();
    bool setUpScene();
};

}  // namespace mokt
