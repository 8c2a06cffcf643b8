// Parallax nodes move their nodes by each displacement times the node's ratio.

#include "platform/level/ParallaxNode.h"

#include <gtest/gtest.h>

#include "platform/actions/Action.h"
#include "platform/scene/Scene.h"
#include "support/Stage.h"

namespace mokt {
namespace {

// Moves its target by a distance over a time, through setPosition, as the engine's moves do.
struct Slide : Creatable<Slide, ActionInterval> {
    Point distance;
    Point start;
    bool setUpNode(Point by, float seconds) {
        distance = by;
        return setUpInterval(seconds);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start = target->position();
    }
    void update(float t) override { target_->setPosition(start + distance * t); }
};

using ParallaxNodeTest = test::Stage;

TEST_F(ParallaxNodeTest, MovesEachNodeByTheDisplacementTimesItsRatioIncrementally) {
    ParallaxNode* parallax = ParallaxNode::create();
    Node* parent = Node::create();
    Node* ground = Node::create();
    Node* tree = Node::create();
    parent->addChild(ground);
    parent->addChild(tree);
    ground->setPosition(10, 10);
    tree->setPosition(0, 0);
    parallax->attach(ground, {0, 1});
    parallax->attach(tree, {1, 0.5f});
    EXPECT_EQ(ground->parent(), parent);  // attaching leaves the node where it is

    parallax->setPosition(0, 100);
    EXPECT_EQ(ground->position(), (Point{10, 110}));
    EXPECT_EQ(tree->position(), (Point{0, 50}));
    parallax->setPosition(20, 50);
    EXPECT_EQ(ground->position(), (Point{10, 60}));
    EXPECT_EQ(tree->position(), (Point{20, 25}));

    // A position set on a node directly is kept: later moves start from it.
    ground->setPosition(5, 5);
    parallax->setPosition(20, 60);
    EXPECT_EQ(ground->position(), (Point{5, 15}));

    // Attaching again changes the ratio only; a node without a parent moves as well.
    Node* loose = Node::create();
    parallax->attach(loose, {2, 2});
    parallax->attach(tree, {0, 1.5f});
    const auto nodes = parallax->nodes();
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].node, ground);
    EXPECT_EQ(nodes[1].node, tree);
    EXPECT_EQ(nodes[1].ratio, (Point{0, 1.5f}));
    EXPECT_EQ(nodes[2].node, loose);
    parallax->setPosition(21, 61);
    EXPECT_EQ(loose->position(), (Point{2, 2}));
    EXPECT_EQ(*parallax->ratioOf(tree), (Point{0, 1.5f}));
    parallax->detach(loose);
    EXPECT_FALSE(parallax->ratioOf(loose));
}

TEST_F(ParallaxNodeTest, FollowsAMoveActionRunOnItAndForgetsNodesThatAreGone) {
    Scene* scene = Scene::create();
    show(scene);
    ParallaxNode* parallax = ParallaxNode::create();
    scene->addChild(parallax);
    Node* tree = Node::create();
    scene->addChild(tree);
    tree->setPosition(80, 200);
    parallax->attach(tree, {0, 1.5f});
    {
        Ref<Node> gone = Node::create();
        parallax->attach(gone, {1, 1});
    }
    AutoreleasePool::shared().drain();
    EXPECT_EQ(parallax->nodes().size(), 1u);

    parallax->runAction(Slide::create(Point{0, 1182}, 1.0f));
    advance(0.5f);
    EXPECT_GT(tree->position().y, 200);
    EXPECT_LT(tree->position().y, 200 + 1182 * 1.5f);
    advance(1.0f);
    EXPECT_EQ(parallax->position(), (Point{0, 1182}));
    EXPECT_NEAR(tree->position().y, 200 + 1182 * 1.5f, 1e-2);
    EXPECT_EQ(tree->position().x, 80);
}

}  // namespace
}  // namespace mokt
