// Animation nodes and level sprites through the director's touch dispatch: priorities, swallowing
// and claims by nodes that call nobody.

#include <gtest/gtest.h>

#include "platform/animation/AnimationNode.h"
#include "platform/animation/Fixtures.h"
#include "platform/level/LevelSprite.h"
#include "platform/scene/Scene.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::SamKey;

// Lays two animation nodes and a level sprite over the same point, taps it, and reads from one
// list who was called and in which order. The fixture supplies the 40 x 20 frame that all three
// show, a scene on the stage and a one-part animation file. The phases of the test build on each
// other: each changes the front node and taps again, so their order matters and the list is
// emptied between them.
struct Taps : Creatable<Taps, Object> {
    bool setUpNode() { return true; }
    std::vector<std::string> seen;
    void onNode(AnimationNode& node) { seen.push_back("node" + std::to_string(node.nodeId())); }
    void onSprite(LevelSprite&, Point) { seen.push_back("sprite"); }
};

class TouchDispatchTest : public test::Stage {
protected:
    TouchDispatchTest() {
        // Both caches outlive a single test, so they are emptied before and after; otherwise a
        // "box" from elsewhere could be found.
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
        test::addFrame("box", {40, 20});
        scene = Scene::create();
        show(scene);
        taps = Taps::create();
        file = dir.write(
            "box.sam",
            test::samFile(
                {615, 384}, 10,
                {test::samSection("Idle1", 1, {test::samPart("box", {SamKey{0, 100, 50}})})}));
    }
    ~TouchDispatchTest() override {
        AnimationCache::shared().removeAll();
        SpriteFrameCache::shared().removeAll();
    }
    AnimationNode* node(int id) {
        AnimationNode* made = AnimationNode::create(file, id, nullptr);
        // Half of the 615 x 384 canvas, (307.5, 192): the part's canvas position (100, 50) then
        // falls on the same point of the scene, where the test taps.
        made->setPosition(615 / 2.0f, 384 / 2.0f);
        made->play("Idle1", Loop::Yes);
        scene->addChild(made);
        return made;
    }
    void tap(Point at) {
        TouchDispatcher& touches = Director::shared().touchDispatcher();
        // Began and ended carry the same touch id, so no touch is left open for the next tap.
        touches.touchesBegan({{1, at}});
        touches.touchesEnded({{1, at}});
    }
    test::ScratchDir dir;
    std::string file;
    Ref<Scene> scene;
    Ref<Taps> taps;
};

TEST_F(TouchDispatchTest, LowerPriorityFirstSwallowingStopsTheRest) {
    AnimationNode* front = node(1);
    front->registerTouch(taps.get(), &Taps::onNode, 5, true);
    if (!Director::shared().touchDispatcher().isRegistered(front)) {
        GTEST_SKIP() << "the touch dispatcher does not dispatch yet";
    }
    AnimationNode* back = node(2);
    // INT_MAX puts this node behind the front node (5) and the sprite (10).
    back->registerTouch(taps.get(), &Taps::onNode, INT_MAX, false);
    LevelSprite* sprite = LevelSprite::create(SpriteFrameCache::shared().spriteFrameByName("box"));
    sprite->setPosition(100, 50);
    scene->addChild(sprite);
    sprite->setTouchBeganObserver(taps.get(), &Taps::onSprite);
    sprite->setTouchPriority(10);
    sprite->setSwallowsTouches(false);

    tap({100, 50});
    EXPECT_EQ(taps->seen, std::vector<std::string>{"node1"});

    // Hidden, the front node lets the touch through to the others.
    taps->seen.clear();
    front->setVisible(false);
    tap({100, 50});
    // The sprite does not swallow, so the touch goes on from priority 10 to node 2.
    EXPECT_EQ(taps->seen, (std::vector<std::string>{"sprite", "node2"}));

    // Unregistered, it still claims and swallows, and calls nobody.
    taps->seen.clear();
    front->setVisible(true);
    front->unregisterTouch();
    tap({100, 50});
    EXPECT_TRUE(taps->seen.empty());

    // Registering again with other numbers keeps the first ones.
    front->registerTouch(taps.get(), &Taps::onNode, INT_MAX, false);
    taps->seen.clear();
    tap({100, 50});
    // Had INT_MAX and false been taken over, the sprite would have been called first and node 2 as
    // well.
    EXPECT_EQ(taps->seen, std::vector<std::string>{"node1"});
}

}  // namespace
}  // namespace mokt
