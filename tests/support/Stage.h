#pragma once
// A fixture that gives each test a fresh director at the design size, and steps frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace mokt::test {

class Stage : public ::testing::Test {
protected:
    Stage() {
        Director& director = Director::shared();
        director.reset();
        director.setDesignResolution({615, 384});
        director.setFrameSize({615, 384});
        director.setContentScaleFactor(1);
    }
    ~Stage() override { Director::shared().reset(); }

    // Runs a scene and lets its entry happen.
    Scene* show(Scene* scene) {
        Director::shared().runWithScene(scene);
        step();
        return scene;
    }
    // Lives as long as the director's scenes, for nodes that record what happens to them.
    std::vector<std::string> events;

    // A node's box in world points.
    static Rect worldBox(const Node* node) {
        const Rect box = node->boundingBox();
        const Node* parent = node->parent();
        if (!parent) {
            return box;
        }
        const Point low = parent->convertToWorldSpace(box.origin);
        const Point high = parent->convertToWorldSpace(
            {box.origin.x + box.size.width, box.origin.y + box.size.height});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    void step(float dt = 1.0f / 60) { Director::shared().mainLoop(dt, false); }
    void advance(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 1.0f / 60) {
            step();
        }
    }
};

}  // namespace mokt::test
