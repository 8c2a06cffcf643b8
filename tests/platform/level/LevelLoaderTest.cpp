// Building a level into a layer and a physics world, finding its parts, and damaged levels.

#include "platform/level/LevelLoader.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <numbers>

#include "platform/animation/Fixtures.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Scene.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::dataPath;
using test::plist;

// Loads level files in plist form into a Layer and a Box2D world, then looks up what was built by
// name or tag and checks drawing, physics, parallax and touch. The fixture registers the frames
// its level needs and creates a loader, but leaves loadInto to each test, as the lookups need a
// loaded level. The tests share the sprite frame cache, which is emptied on both sides of each
// one. Later tests write their own level files to scratch directories, to cover sheets listed in
// the level and damage that must leave both layer and world empty.
class LevelLoaderTest : public test::Stage {
protected:
    // Frames go in before any loadInto, since a sprite whose frame is in no sheet makes the whole
    // load fail. Their sizes also feed the expectations below: "front" at 40 x 20 gives front01
    // its content size and the size of its body.
    LevelLoaderTest() {
        SpriteFrameCache::shared().removeAll();
        test::addFrame("sky", {615, 384});
        test::addFrame("front", {40, 20});
        test::addFrame("tree", {30, 60});
        test::addFrame("hill", {100, 50});
        layer = Layer::create();
        loader = LevelLoader::create(dataPath("level/Camp.plhs"));
    }
    // The cache outlives the fixture, so frames left here would be visible to whatever test runs
    // next.
    ~LevelLoaderTest() override { SpriteFrameCache::shared().removeAll(); }

    // Declared before the references because members are destroyed in reverse: loader and layer
    // let go of theirs while the world still exists.
    b2World world{b2Vec2{0, -10}};
    Ref<Layer> layer;
    Ref<LevelLoader> loader;
};

TEST_F(LevelLoaderTest, BuildsMarkedLevelLayersWithTheirSprites) {
    ASSERT_TRUE(loader->loadInto(&world, layer));
    EXPECT_TRUE(loader->isLoaded());
    ASSERT_EQ(layer->children().size(), 2u);
    LevelLayer* back = loader->levelLayer("BACK");
    LevelLayer* main = loader->levelLayer("MAIN_LAYER");
    ASSERT_TRUE(back && main);
    EXPECT_EQ(back->parent(), layer.get());
    EXPECT_EQ(back->zOrder(), -1);
    EXPECT_EQ(main->zOrder(), 0);
    // A level layer takes the size of the window, not that of the sprites in it.
    EXPECT_EQ(main->contentSize(), Director::shared().winSize());

    // The story layer keeps these when it leaves, and only these.
    Node* other = Node::create();
    layer->addChild(other);
    EXPECT_TRUE(LevelLayer::isLevelLayer(main));
    EXPECT_TRUE(loader->isLevelLayer(back));
    EXPECT_FALSE(LevelLayer::isLevelLayer(other));
    EXPECT_FALSE(loader->isLevelLayer(other));
    // The host layer that received the level does not count as a level layer itself.
    EXPECT_FALSE(loader->isLevelLayer(layer));

    LevelSprite* front01 = loader->sprite("front01");
    LevelSprite* front02 = loader->sprite("front02");
    ASSERT_TRUE(front01 && front02);
    EXPECT_EQ(front01->parent(), main);
    EXPECT_EQ(front01->position(), (Point{300, 60}));
    // Content size stays that of the frame; the horizontal scale of 2 checked below is not folded
    // into it.
    EXPECT_EQ(front01->contentSize(), (Size{40, 20}));
    EXPECT_EQ(front01->zOrder(), 5);
    EXPECT_EQ(front01->tag(), 3);
    EXPECT_EQ(front01->scaleX(), 2);
    EXPECT_EQ(front01->scaleY(), 1);
    EXPECT_TRUE(front01->isVisible());
    EXPECT_EQ(front02->rotation(), 90);
    EXPECT_EQ(front02->opacity(), 128);
    EXPECT_EQ(front02->color(), (Color3B{0, 10, 20}));
    EXPECT_TRUE(front02->isFlipX());
    EXPECT_FALSE(front02->isVisible());
    EXPECT_EQ(loader->sprite("sky")->tag(), kNoTag);

    // The tag search does not answer in drawing order: front01 comes first here, though front02
    // sorts before it in the layer.
    EXPECT_EQ(loader->spritesWithTag(3), (std::vector<LevelSprite*>{front01, front02}));
    EXPECT_TRUE(loader->spritesWithTag(99).empty());

    // Recording starts here so that only the failed lookups count, one line each. "main_layer"
    // differs from a real name in case alone and "Parallax2" by one added character, so names must
    // match exactly.
    test::LogRecorder log;
    EXPECT_EQ(loader->sprite("front03"), nullptr);
    EXPECT_EQ(loader->levelLayer("main_layer"), nullptr);
    EXPECT_EQ(loader->parallaxNode("Parallax2"), nullptr);
    EXPECT_EQ(log.lines.size(), 3u);

    // Loading twice builds nothing more.
    EXPECT_FALSE(loader->loadInto(&world, layer));
    // The three failed lookups plus one line for the refused second load.
    EXPECT_EQ(log.lines.size(), 4u);
    // Two level layers and the plain node added above; a second build would have raised this.
    EXPECT_EQ(layer->children().size(), 3u);
}

TEST_F(LevelLoaderTest, LevelSpritesShareOneZOrderWithNodesAddedToTheirLayer) {
    ASSERT_TRUE(loader->loadInto(&world, layer));
    LevelLayer* main = loader->levelLayer("MAIN_LAYER");
    Node* added = Node::create();
    main->addChild(added, 3);
    // The list is read without drawing a frame, so the pending sort is asked for explicitly; the
    // node added last must move ahead of front01, whose z is 5.
    main->sortChildrenIfNeeded();
    std::vector<std::string> order;
    for (const auto& child : main->children()) {
        order.push_back(child == added ? "added" : child->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"front02", "tree01", "Parallax", "hill", "added",
                                               "front01"}));
}

TEST_F(LevelLoaderTest, ParallaxNodeListsTheLevelsNodesWithTheirRatios) {
    ASSERT_TRUE(loader->loadInto(&world, layer));
    ParallaxNode* parallax = loader->parallaxNode("Parallax");
    ASSERT_TRUE(parallax);
    LevelSprite* tree = loader->sprite("tree01");
    LevelSprite* hill = loader->sprite("hill");
    // The parallax node only refers to the sprites it moves; they stay children of the level layer
    // and keep their place in its z order.
    EXPECT_EQ(tree->parent(), loader->levelLayer("MAIN_LAYER"));
    const auto nodes = parallax->nodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].node, tree);
    EXPECT_EQ(nodes[0].ratio, (Point{0, 1.3f}));
    EXPECT_EQ(nodes[1].node, hill);
    EXPECT_EQ(nodes[1].ratio, (Point{1, 1}));

    // Ratios apply to each axis separately. A displacement of (10, 100) moves the tree by (10 x 0,
    // 100 x 1.3) = (0, 130) and the hill, at ratio (1, 1), by the full (10, 100).
    parallax->setPosition(10, 100);
    EXPECT_FLOAT_EQ(tree->position().x, 80);
    EXPECT_FLOAT_EQ(tree->position().y, 330);
    EXPECT_EQ(hill->position(), (Point{310, 200}));
}

TEST_F(LevelLoaderTest, BodiesFitTheirSpritesAtThirtyTwoPointsAMetre) {
    ASSERT_TRUE(loader->loadInto(&world, layer));
    // The count covers the whole level: front01 and front02 have bodies, so no other sprite does.
    EXPECT_EQ(world.GetBodyCount(), 2);
    LevelSprite* front01 = loader->sprite("front01");
    LevelSprite* front02 = loader->sprite("front02");
    EXPECT_EQ(loader->sprite("sky")->body(), nullptr);

    b2Body* box = front01->body();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(box->GetPosition().x, 300 / 32.0f);
    EXPECT_FLOAT_EQ(box->GetPosition().y, 60 / 32.0f);
    // The body carries the plain address of its sprite, which leads from physics back to the scene
    // but does not keep the sprite alive.
    EXPECT_EQ(box->GetUserData().pointer, reinterpret_cast<uintptr_t>(front01));
    const b2Fixture* boxFixture = box->GetFixtureList();
    ASSERT_TRUE(boxFixture);
    ASSERT_EQ(boxFixture->GetType(), b2Shape::e_polygon);
    b2AABB bounds;
    // An identity transform gives the bounds about the body's own origin, so upperBound is half
    // the box: 80 x 20 points become 40 / 32 = 1.25 and 10 / 32 = 0.3125 metres. Box2D also widens
    // polygon bounds by a thin skin, which the tolerance has to allow for.
    boxFixture->GetShape()->ComputeAABB(&bounds, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    // Fitted to the drawn size: 40 x 20 points scaled (2, 1).
    EXPECT_NEAR(bounds.upperBound.x, 40 / 32.0f, 1e-2);
    EXPECT_NEAR(bounds.upperBound.y, 10 / 32.0f, 1e-2);

    b2Body* ball = front02->body();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->GetType(), b2_dynamicBody);
    // Node rotation is in degrees clockwise and Box2D angles are in radians counterclockwise, so
    // the sprite's 90 becomes minus half pi.
    EXPECT_NEAR(ball->GetAngle(), -std::numbers::pi / 2, 1e-5);
    ASSERT_EQ(ball->GetFixtureList()->GetType(), b2Shape::e_circle);
    EXPECT_NEAR(ball->GetFixtureList()->GetShape()->m_radius, 20 / 32.0f, 1e-5);
}

TEST_F(LevelLoaderTest, LoadsTheSheetsItListsBeforeBuilding) {
    test::ScratchDir dir;
    FileUtils& files = FileUtils::shared();
    const std::vector<std::string> searchPaths = files.searchPaths();
    // Lets the level be opened by its bare name. The path list belongs to the shared FileUtils,
    // hence the copy taken above.
    files.addSearchPath(dir.path(""));
    // The fixture does not register this frame, so the sprite below can be built only if the sheet
    // named in the level is loaded first.
    const std::string sheet = test::writeSheet(dir, "Dates_sh01", "FallingDates_ground", 64, 32);
    dir.write(
        "FallingDates.plhs",
        plist("<dict><key>sheets</key><array><string>" + sheet +
              "</string></array><key>layers</key><array><dict><key>name</key><string>MAIN_LAYER"
              "</string><key>children</key><array>"
              "<dict><key>kind</key><string>sprite</string><key>name</key>"
              "<string>FallingDates_ground</string><key>frame</key>"
              "<string>FallingDates_ground</string><key>position</key><array><real>307.5</real>"
              "<real>16</real></array><key>body</key><dict><key>type</key><string>static"
              "</string><key>shape</key><string>box</string></dict></dict>"
              "</array></dict></array></dict>"));
    Ref<LevelLoader> dates = LevelLoader::create("FallingDates.plhs");
    EXPECT_TRUE(dates->loadInto(&world, layer));
    // Restored before the ASSERT below, which leaves the test at once on failure and would
    // otherwise skip this step.
    files.setSearchPaths(searchPaths);
    LevelSprite* ground = dates->sprite("FallingDates_ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->contentSize(), (Size{64, 32}));
    EXPECT_TRUE(ground->body());
    EXPECT_EQ(dates->levelLayer("MAIN_LAYER")->children().size(), 1u);
}

TEST_F(LevelLoaderTest, LoadsWithoutAWorld) {
    ASSERT_TRUE(loader->loadInto(nullptr, layer));
    // front01 has a body when a world is given; without one the sprite is still built and only the
    // body is left out.
    EXPECT_EQ(loader->sprite("front01")->body(), nullptr);
}

// Keeps every reported location, so a test can check both how often it was called and with which
// point.
struct Observer : Creatable<Observer, Object> {
    bool setUpNode() { return true; }
    std::vector<Point> touches;
    void onTouched(LevelSprite& sprite, Point at) {
        EXPECT_EQ(sprite.name(), "front01");
        touches.push_back(at);
    }
};

TEST_F(LevelLoaderTest, SpriteObserverGetsTheTouchLocationUntilSwitchedOffOrRemoved) {
    ASSERT_TRUE(loader->loadInto(&world, layer));
    Scene* scene = Scene::create();
    scene->addChild(layer);
    show(scene);
    LevelSprite* sprite = loader->sprite("front01");  // 80 x 20 drawn about (300, 60)
    // Held to the end of the test, so the observer is alive for every call and its record can be
    // read afterwards.
    Ref<Observer> observer = Observer::create();
    // The sprite covers x 260 to 340 and y 50 to 70. At its unscaled width it would end at x 320,
    // so a hit at 335 also shows that the scale is taken into account; 345 lies just past the
    // edge.
    Touch inside(1, {335, 65});
    Touch outside(2, {345, 65});

    EXPECT_FALSE(sprite->touchBegan(&inside));  // no observer: claims nothing
    sprite->setTouchBeganObserver(observer.get(), &Observer::onTouched);
    // touchBegan is called directly in this test, so priority and swallowing are only set and read
    // back; they have no part in which touches are claimed.
    sprite->setTouchPriority(-5);
    EXPECT_EQ(sprite->touchPriority(), -5);
    EXPECT_TRUE(sprite->swallowsTouches());
    sprite->setSwallowsTouches(false);
    EXPECT_FALSE(sprite->swallowsTouches());
    EXPECT_TRUE(sprite->touchBegan(&inside));
    EXPECT_FALSE(sprite->touchBegan(&outside));
    // One entry: the touch outside was neither claimed nor reported.
    EXPECT_EQ(observer->touches, std::vector<Point>{(Point{335, 65})});

    // Disabling, hiding and removing the observer are tried one at a time, each of the first two
    // undone before the next, so every refusal has a single cause.
    sprite->setTouchesDisabled(true);
    EXPECT_FALSE(sprite->touchBegan(&inside));
    sprite->setTouchesDisabled(false);
    sprite->setVisible(false);
    EXPECT_FALSE(sprite->touchBegan(&inside));
    sprite->setVisible(true);

    sprite->removeTouchBeganObserver();
    EXPECT_FALSE(sprite->hasTouchBeganObserver());
    EXPECT_FALSE(sprite->touchBegan(&inside));
    // Still the one touch from before, so none of the refused touches reached the observer.
    EXPECT_EQ(observer->touches.size(), 1u);
}

struct Damage {
    const char* what;
    std::string text;
};

// Wraps one or more children in an otherwise valid level, so a failure can come only from the
// children.
std::string withChild(const std::string& child) {
    return plist(
        "<dict><key>layers</key><array><dict><key>name</key><string>MAIN_LAYER</string>"
        "<key>children</key><array>" +
        child + "</array></dict></array></dict>");
}

// A minimal valid sprite using a registered frame. The extra text lands inside its dictionary, so
// it must consist of whole key and value pairs.
std::string sprite(const std::string& extra, const std::string& name = "s") {
    return "<dict><key>kind</key><string>sprite</string><key>name</key><string>" + name +
           "</string><key>frame</key><string>front</string><key>position</key><array><real>1"
           "</real><real>2</real></array>" +
           extra + "</dict>";
}

TEST_F(LevelLoaderTest, EachDamageBuildsNothingAndLogsOneLineNamingTheFile) {
    const std::string good = withChild(sprite(""));
    // The cases run from unreadable files through wrong structure to wrong values. Values are not
    // converted: a z of "1" as text or a visible of 1 as a number is refused. With two sprites of
    // one name the first is valid by itself, yet it must not remain in the layer.
    const Damage cases[] = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() - 30)},
        {"root is a string", plist("<string>level</string>")},
        {"no layers", plist("<dict/>")},
        {"empty layers", plist("<dict><key>layers</key><array/></dict>")},
        {"sheets not a list", plist("<dict><key>sheets</key><string>a</string></dict>")},
        {"layer without name", plist("<dict><key>layers</key><array><dict/></array></dict>")},
        {"layer z as text",
         plist("<dict><key>layers</key><array><dict><key>name</key><string>L</string>"
               "<key>z</key><string>1</string></dict></array></dict>")},
        {"two layers of one name",
         plist("<dict><key>layers</key><array><dict><key>name</key><string>L</string></dict>"
               "<dict><key>name</key><string>L</string></dict></array></dict>")},
        {"unknown kind", withChild("<dict><key>kind</key><string>light</string></dict>")},
        {"child without kind", withChild("<dict><key>name</key><string>x</string></dict>")},
        {"sprite without frame",
         withChild("<dict><key>kind</key><string>sprite</string><key>name</key><string>s</string>"
                   "<key>position</key><array><real>1</real><real>2</real></array></dict>")},
        {"position of one number",
         withChild("<dict><key>kind</key><string>sprite</string><key>name</key><string>s</string>"
                   "<key>frame</key><string>front</string><key>position</key><array><real>1"
                   "</real></array></dict>")},
        {"opacity out of range", withChild(sprite("<key>opacity</key><integer>300</integer>"))},
        {"visible as a number", withChild(sprite("<key>visible</key><integer>1</integer>"))},
        {"huge scale", withChild(sprite("<key>scale</key><array><real>1e30</real><real>1</real>"
                                        "</array>"))},
        {"unknown body type",
         withChild(sprite("<key>body</key><dict><key>type</key><string>ghost</string>"
                          "<key>shape</key><string>box</string></dict>"))},
        {"unknown body shape",
         withChild(sprite("<key>body</key><dict><key>type</key><string>static</string>"
                          "<key>shape</key><string>star</string></dict>"))},
        {"two sprites of one name", withChild(sprite("") + sprite(""))},
        {"frame in no sheet",
         withChild("<dict><key>kind</key><string>sprite</string><key>name</key><string>s</string>"
                   "<key>frame</key><string>nowhere</string><key>position</key><array><real>1"
                   "</real><real>2</real></array></dict>")},
        {"parallax holding a parallax",
         withChild("<dict><key>kind</key><string>parallax</string><key>name</key><string>P"
                   "</string><key>position</key><array><real>0</real><real>0</real></array>"
                   "<key>children</key><array><dict><key>kind</key><string>parallax</string>"
                   "</dict></array></dict>")},
        {"ratio of text",
         withChild("<dict><key>kind</key><string>parallax</string><key>name</key><string>P"
                   "</string><key>position</key><array><real>0</real><real>0</real></array>"
                   "<key>children</key><array>" +
                   sprite("<key>ratio</key><string>fast</string>") + "</array></dict>")},
    };
    test::ScratchDir dir;
    int index = 0;
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // The index gives each case its own file name, so the name sought in the log can come only
        // from this case.
        const std::string file =
            dir.write("damaged" + std::to_string(index++) + ".plhs", damage.text);
        Ref<LevelLoader> damaged = LevelLoader::create(file);
        Ref<Layer> into = Layer::create();
        // A new layer and world for each case keep anything left by one from hiding or causing a
        // failure in the next.
        b2World empty{b2Vec2{0, -10}};
        test::LogRecorder log;
        EXPECT_FALSE(damaged->loadInto(&empty, into));
        EXPECT_TRUE(into->children().empty());
        EXPECT_EQ(empty.GetBodyCount(), 0);
        // An ASSERT, because the next line reads the first entry; a failure here ends the test and
        // the remaining cases do not run.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
    }
    // The undamaged text must load, which shows that the cases above fail through their damage and
    // not through the helpers.
    Ref<LevelLoader> fine = LevelLoader::create(dir.write("good.plhs", good));
    EXPECT_TRUE(fine->loadInto(&world, layer));
}

TEST_F(LevelLoaderTest, MissingFileOrSheetGivesFalseAndOneLine) {
    test::ScratchDir dir;
    // The layer in this level is valid; the sheet that does not exist is its only fault.
    const std::string withSheet =
        plist("<dict><key>sheets</key><array><string>" + dir.path("none_sh01.plist") +
              "</string></array><key>layers</key><array><dict><key>name</key><string>L</string>"
              "</dict></array></dict>");
    // The first path is never written, while the second file exists but lists the missing sheet.
    // Both load into the same layer, which has to stay empty throughout.
    for (const std::string& file : {dir.path("missing.plhs"), dir.write("sheet.plhs", withSheet)}) {
        Ref<LevelLoader> level = LevelLoader::create(file);
        test::LogRecorder log;
        EXPECT_FALSE(level->loadInto(&world, layer));
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(layer->children().empty());
    }
}

}  // namespace
}  // namespace mokt
