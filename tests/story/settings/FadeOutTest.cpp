// The overlay's leaving fade: the node over its own duration, every descendant, however deep,
// over 0.3 s.

#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "story/settings/SceneManager.h"
#include "support/Stage.h"

namespace mokt::test {
namespace {

class FadeOutTest : public Stage {};

TEST_F(FadeOutTest, DescendantsFadeInAFixedTimeTheNodeInItsOwn) {
    Ref<Scene> scene = Scene::create();
    Director::shared().runWithScene(scene);
    ColorLayer* overlay = ColorLayer::create(Color4B{0, 0, 0, 200});
    ColorLayer* child = ColorLayer::create(Color4B{0, 0, 0, 255});
    ColorLayer* grandchild = ColorLayer::create(Color4B{0, 0, 0, 255});
    // Nested one level deeper, so a fade that reached only direct children would leave this one at
    // 255.
    child->addChild(grandchild);
    overlay->addChild(child);
    scene->addChild(overlay);

    SceneManager::sharedManager()->fadeOutAllChild(overlay, 1);
    // Past the descendants' 0.3 s but only about a third of the overlay's 1 s, so the two
    // durations can be told apart.
    advance(0.35f);
    EXPECT_EQ(child->opacity(), 0);
    EXPECT_EQ(grandchild->opacity(), 0);
    EXPECT_GT(overlay->opacity(), 0);
    // Brings the total to 1.05 s, just over the overlay's own second.
    advance(0.7f);
    EXPECT_EQ(overlay->opacity(), 0);
    // A null node must be tolerated; returning without a crash is the whole check.
    SceneManager::sharedManager()->fadeOutAllChild(nullptr, 1);
}

}  // namespace
}  // namespace mokt::test
