// What the renderer puts on screen, read back from an offscreen framebuffer: where sprites
// land, their colour, the no-border fit, blending, clipping, batching and a lost context.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/SheetAssets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/OffscreenGl.h"
#include "support/Stage.h"

namespace mokt {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// Colours match within what rounding in the blend leaves.
bool near(Color4B a, Color4B b) {
    constexpr int kTolerance = 3;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

// Cuts what it holds to a rectangle of world points.
class ClipNode : public Creatable<ClipNode, Node> {
public:
    bool setUpNode(Rect clip) {
        clip_ = clip;
        return true;
    }
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        renderer.pushClip(clip_);
        Node::visit(renderer, parentToWorld);
        renderer.popClip();
    }

private:
    Rect clip_;
};

// Multiplies what it holds by the alpha of a part of a texture laid over a rectangle.
class MaskNode : public Creatable<MaskNode, Node> {
public:
    bool setUpNode(Texture* mask, Rect world, Rect uv) {
        mask_ = mask;
        world_ = world;
        uv_ = uv;
        return true;
    }
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        renderer.pushMask(mask_.get(), world_, uv_);
        Node::visit(renderer, parentToWorld);
        renderer.popMask();
    }

private:
    Ref<Texture> mask_;
    Rect world_, uv_;
};

class RenderPixelsTest : public test::Stage {
protected:
    void SetUp() override { start(615, 384); }
    ~RenderPixelsTest() override { stop(); }

    void start(int width, int height) {
        stop();
        gl_ = std::make_unique<test::OffscreenGl>(width, height);
        if (!gl_->ok()) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        Director::shared().setFrameSize({float(width), float(height)});
        Director::shared().setRenderer(std::make_unique<Renderer>());
        ASSERT_TRUE(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"));
        scene_ = Scene::create();
        show(scene_);
    }
    // Everything that holds a texture goes before its context does.
    void stop() {
        scene_.reset();
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        test::SheetAssets::clearCaches();
        gl_.reset();
    }

    Sprite* add(const char* frame, Point position, Node* parent = nullptr) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(position);
        (parent ? parent : scene_.get())->addChild(sprite);
        return sprite;
    }
    void render() { Director::shared().mainLoop(0, true); }
    int drawCalls() const { return Director::shared().renderer()->drawCallsLastFrame(); }
    // The pixel under a world point.
    Color4B at(Point world) const {
        const Point window = Director::shared().worldToWindow(world);
        return gl_->pixel(int(std::floor(window.x)), int(std::floor(window.y)));
    }

    test::SheetAssets assets_;
    std::unique_ptr<test::OffscreenGl> gl_;
    Ref<Scene> scene_;
};

TEST_F(RenderPixelsTest, SpritesLandWhereTheirNodesStand) {
    add("red", {100, 100});  // centred
    add("red", {200, 100})->setAnchorPoint({0, 0});
    add("red", {400, 200})->setScale(2);
    add("redGreen", {300, 300})->setRotation(90);  // clockwise: the left half goes up
    render();

    const struct {
        Point world;
        Color4B expected;
    } cases[] = {
        {{100, 100}, kRed},   {{113, 113}, kRed},   {{118, 100}, kBlack}, {{100, 82}, kBlack},
        {{202, 102}, kRed},   {{229, 129}, kRed},   {{197, 110}, kBlack}, {{210, 134}, kBlack},
        {{430, 200}, kRed},   {{400, 170}, kRed},   {{435, 200}, kBlack}, {{300, 310}, kRed},
        {{300, 290}, kGreen}, {{310, 300}, kBlack},
    };
    for (const auto& c : cases) {
        EXPECT_PRED2(near, at(c.world), c.expected) << c.world.x << ", " << c.world.y;
    }
}

TEST_F(RenderPixelsTest, FlipsMirrorThePictureInPlace) {
    // redGreen: left half red, right half green; redBlue: top half red, bottom half blue.
    const struct {
        const char* frame;
        bool flipX, flipY;
        Color4B left, right, top, bottom;
    } cases[] = {
        {"redGreen", false, false, kRed, kGreen, kRed, kRed},
        {"redGreen", true, false, kGreen, kRed, kGreen, kGreen},
        {"redBlue", false, false, kRed, kBlue, kRed, kBlue},
        {"redBlue", false, true, kBlue, kRed, kBlue, kRed},
        {"redBlue", true, true, kBlue, kRed, kBlue, kRed},
    };
    for (const auto& c : cases) {
        scene_->removeAllChildren();
        Sprite* sprite = add(c.frame, {300, 200});
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        render();
        // Left/right probe the middle row of redGreen; top/bottom the middle column of
        // redBlue (whose left and right probes fall in its upper and lower halves).
        const bool wide = std::string(c.frame) == "redGreen";
        const Point left = wide ? Point{292, 200} : Point{296, 204};
        const Point right = wide ? Point{308, 200} : Point{304, 196};
        const Point top = wide ? Point{292, 204} : Point{300, 208};
        const Point bottom = wide ? Point{292, 196} : Point{300, 192};
        SCOPED_TRACE(std::string(c.frame) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
        EXPECT_PRED2(near, at(left), c.left);
        EXPECT_PRED2(near, at(right), c.right);
        EXPECT_PRED2(near, at(top), c.top);
        EXPECT_PRED2(near, at(bottom), c.bottom);
    }
}

TEST_F(RenderPixelsTest, TrimmedFramesKeepTheirPlaceInTheUntrimmedSize) {
    // 32 x 32 of green, 10 right of and 6 below the centre of a 64 x 64 frame.
    Sprite* centred = add("trimmedGreen", {300, 200});
    Sprite* corner = add("trimmedGreen", {100, 100});
    corner->setAnchorPoint({0, 0});
    Sprite* flipped = add("trimmedGreen", {450, 200});
    flipped->setFlipX(true);
    EXPECT_EQ(centred->contentSize(), (Size{64, 64}));
    render();

    const struct {
        Point world;
        Color4B expected;
    } cases[] = {
        {{310, 194}, kGreen}, {{323, 194}, kGreen}, {{328, 194}, kBlack}, {{296, 194}, kGreen},
        {{291, 194}, kBlack}, {{310, 180}, kGreen}, {{310, 175}, kBlack}, {{310, 208}, kGreen},
        {{310, 213}, kBlack}, {{142, 126}, kGreen}, {{122, 126}, kBlack}, {{440, 194}, kGreen},
        {{421, 194}, kBlack}, {{460, 194}, kBlack},
    };
    for (const auto& c : cases) {
        EXPECT_PRED2(near, at(c.world), c.expected) << c.world.x << ", " << c.world.y;
    }
}

TEST_F(RenderPixelsTest, ColourAndOpacityTintTheTexture) {
    add("white", {100, 100})->setColor({255, 128, 0});
    add("red", {200, 100})->setOpacity(128);
    add("halfWhite", {300, 100});
    Node* group = Node::create();
    group->setCascadesOpacity(true);
    group->setOpacity(128);
    scene_->addChild(group);
    add("white", {400, 100}, group);
    Sprite* additive = add("red", {500, 100});
    additive->setBlendFunc(BlendFunc::additive());
    add("green", {16, 16}, additive)->setBlendFunc(BlendFunc::additive());
    ColorLayer* plain = ColorLayer::create(Color4B{255, 0, 0, 128}, 20, 20);
    plain->setPosition(90, 290);
    scene_->addChild(plain);
    ColorLayer* premultiplied = ColorLayer::create(Color4B{255, 0, 0, 128}, 20, 20);
    premultiplied->setBlendFunc(BlendFunc::alphaPremultiplied());
    premultiplied->setPosition(190, 290);
    scene_->addChild(premultiplied);
    render();

    EXPECT_PRED2(near, at({100, 100}), (Color4B{255, 128, 0, 255}));
    EXPECT_PRED2(near, at({200, 100}), (Color4B{128, 0, 0, 255}));
    EXPECT_PRED2(near, at({300, 100}), (Color4B{128, 128, 128, 255}));
    EXPECT_PRED2(near, at({400, 100}), (Color4B{128, 128, 128, 255}));
    EXPECT_PRED2(near, at({500, 100}), (Color4B{255, 255, 0, 255}));
    // A colour layer reads the same whichever of the two alpha blends it uses.
    EXPECT_PRED2(near, at({100, 300}), (Color4B{128, 0, 0, 255}));
    EXPECT_PRED2(near, at({200, 300}), (Color4B{128, 0, 0, 255}));
}

TEST_F(RenderPixelsTest, NoBorderFitCoversTheWindowAtEveryAspect) {
    // 1229 x 768: two pixels a point, the design area 0.25 points wider than the window.
    start(1229, 768);
    add("red", {307.5f, 192});
    add("white", {0, 0})->setAnchorPoint({0, 0});
    render();
    EXPECT_PRED2(near, gl_->pixel(614, 384), kRed);
    EXPECT_PRED2(near, gl_->pixel(644, 384), kRed);
    EXPECT_PRED2(near, gl_->pixel(649, 384), kBlack);
    EXPECT_PRED2(near, gl_->pixel(580, 384), kBlack);
    EXPECT_PRED2(near, gl_->pixel(1, 766), kWhite);
    EXPECT_PRED2(near, gl_->pixel(61, 706), kWhite);
    EXPECT_PRED2(near, gl_->pixel(66, 766), kBlack);
    EXPECT_PRED2(near, gl_->pixel(1, 700), kBlack);
    // Clips are in world points too: (100, 100) to (150, 150) is x 199.5..299.5, y 468..568.
    scene_->removeAllChildren();
    ClipNode* clip = ClipNode::create(Rect{100, 100, 50, 50});
    scene_->addChild(clip);
    clip->addChild(ColorLayer::create(Color4B{255, 255, 255, 255}));
    render();
    EXPECT_PRED2(near, gl_->pixel(201, 470), kWhite);
    EXPECT_PRED2(near, gl_->pixel(298, 566), kWhite);
    EXPECT_PRED2(near, gl_->pixel(197, 500), kBlack);
    EXPECT_PRED2(near, gl_->pixel(302, 500), kBlack);
    EXPECT_PRED2(near, gl_->pixel(250, 465), kBlack);
    EXPECT_PRED2(near, gl_->pixel(250, 571), kBlack);

    // Wider than the design: the width fits (1000 / 615 pixels a point), the height is cut
    // to 236 points about the middle, from y 73.9 to 310.1.
    start(1000, 384);
    add("red", {307.5f, 192});
    add("white", {307.5f, 60});  // reaches up to y 76, just inside
    render();
    EXPECT_PRED2(near, gl_->pixel(500, 192), kRed);
    EXPECT_PRED2(near, gl_->pixel(522, 192), kRed);
    EXPECT_PRED2(near, gl_->pixel(530, 192), kBlack);
    EXPECT_PRED2(near, gl_->pixel(500, 383), kWhite);
    EXPECT_PRED2(near, gl_->pixel(500, 377), kBlack);
}

TEST_F(RenderPixelsTest, TintLayerMultipliesWhatLiesUnderIt) {
    add("white", {100, 192})->setScale(4);
    add("red", {300, 192})->setScale(2);
    add("blue", {450, 192})->setScale(2);
    ColorLayer* tint = ColorLayer::create(Color4B{247, 183, 181, 247});
    tint->setBlendFunc({BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha});
    scene_->addChild(tint, 10);
    render();

    // Each channel becomes destination x (source + 1 - source alpha).
    EXPECT_PRED2(near, at({100, 192}), (Color4B{255, 191, 189, 255}));
    EXPECT_PRED2(near, at({300, 192}), (Color4B{255, 0, 0, 255}));
    EXPECT_PRED2(near, at({450, 192}), (Color4B{0, 0, 189, 255}));
    EXPECT_PRED2(near, at({560, 300}), kBlack);
    EXPECT_EQ(drawCalls(), 2);

    const std::string picture = ::testing::TempDir() + "mokt_render_tint.png";
    EXPECT_TRUE(gl_->savePng(picture));
}

TEST_F(RenderPixelsTest, ClipsCutToTheIntersectionOfNestedRectangles) {
    ClipNode* outer = ClipNode::create(Rect{100, 100, 200, 100});
    ClipNode* inner = ClipNode::create(Rect{250, 50, 200, 200});
    scene_->addChild(outer);
    outer->addChild(inner);
    inner->addChild(ColorLayer::create(Color4B{255, 255, 255, 255}));
    ColorLayer* outside = ColorLayer::create(Color4B{255, 0, 0, 255}, 20, 20);
    outside->setPosition(500, 300);
    scene_->addChild(outside);
    render();

    EXPECT_PRED2(near, at({275, 150}), kWhite);
    EXPECT_PRED2(near, at({252, 102}), kWhite);
    EXPECT_PRED2(near, at({298, 198}), kWhite);
    EXPECT_PRED2(near, at({245, 150}), kBlack);
    EXPECT_PRED2(near, at({305, 150}), kBlack);
    EXPECT_PRED2(near, at({275, 95}), kBlack);
    EXPECT_PRED2(near, at({275, 205}), kBlack);
    EXPECT_PRED2(near, at({510, 310}), kRed);  // after the clips: whole again
    EXPECT_EQ(drawCalls(), 2);

    // A clip that misses everything draws nothing at all.
    scene_->removeAllChildren();
    ClipNode* empty = ClipNode::create(Rect{10, 10, 0, 50});
    scene_->addChild(empty);
    empty->addChild(ColorLayer::create(Color4B{255, 255, 255, 255}));
    render();
    EXPECT_PRED2(near, at({10, 20}), kBlack);
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(RenderPixelsTest, MaskMultipliesByItsPicturesAlpha) {
    // The sheet's white column: opaque on top, half alpha below, laid over (100, 100) 64 x 64.
    Texture* sheet = TextureCache::shared().addImage("sheet.png");
    ASSERT_TRUE(sheet);
    MaskNode* mask = MaskNode::create(sheet, Rect{100, 100, 64, 64},
                                      Rect{Point{64.f / 96, 0}, Size{32.f / 96, 1}});
    scene_->addChild(mask);
    mask->addChild(ColorLayer::create(Color4B{255, 0, 0, 255}));
    ColorLayer* after = ColorLayer::create(Color4B{0, 0, 255, 255}, 20, 20);
    after->setPosition(500, 300);
    scene_->addChild(after);
    render();

    EXPECT_PRED2(near, at({130, 150}), kRed);                       // under the opaque half
    EXPECT_PRED2(near, at({130, 115}), (Color4B{128, 0, 0, 255}));  // under the half alpha
    EXPECT_PRED2(near, at({300, 300}), kBlack);  // outside the rectangle: nothing
    EXPECT_PRED2(near, at({510, 310}), kBlue);   // after the mask: whole again
}

TEST_F(RenderPixelsTest, BatchesConsecutiveQuadsOfOneTextureAndBlend) {
    // Ten sprites of one sheet, some inside a batch node: one draw call.
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png");
    scene_->addChild(batch);
    const char* frames[] = {"red", "green", "blue", "white", "halfWhite"};
    for (int i = 0; i < 10; ++i) {
        add(frames[i % 5], {30.0f + 50 * i, 100}, i % 2 ? batch : nullptr);
    }
    render();
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_PRED2(near, at({80, 100}), kGreen);  // the second, inside the batch node

    // Alternating textures: one call each.
    scene_->removeAllChildren();
    for (int i = 0; i < 4; ++i) {
        Sprite* sprite =
            i % 2 ? Sprite::createWithFile("other.png") : Sprite::createWithSpriteFrameName("red");
        sprite->setPosition(60.0f + 60 * i, 200);
        scene_->addChild(sprite);
    }
    render();
    EXPECT_EQ(drawCalls(), 4);

    // Flat colour batches too, until the blend function changes.
    scene_->removeAllChildren();
    scene_->addChild(ColorLayer::create(Color4B{0, 0, 80, 255}));
    scene_->addChild(ColorLayer::create(Color4B{80, 0, 0, 128}, 100, 100));
    ColorLayer* tint = ColorLayer::create(Color4B{255, 255, 255, 255});
    tint->setBlendFunc({BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha});
    scene_->addChild(tint);
    render();
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(RenderPixelsTest, PictureComesBackWhole_AfterTheContextIsLost) {
    int made = 0;
    // A texture that is made by a function, as text is.
    Texture* generated = Texture::create([&made] {
        ++made;
        Image image;
        image.width = image.height = 8;
        image.rgba.assign(size_t{8} * 8 * 4, 0);
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 255;
            image.rgba[i + 1] = 128;
            image.rgba[i + 3] = 255;
        }
        return std::optional<Image>(image);
    });
    ASSERT_NE(generated, nullptr);
    Sprite* label = Sprite::create(generated);
    label->setPosition(500, 300);
    label->setScale(4);
    scene_->addChild(label);
    add("red", {100, 100});
    add("trimmedGreen", {200, 150})->setFlipX(true);
    add("halfWhite", {300, 200})->setOpacity(200);
    Sprite* file = Sprite::createWithFile("other.png");
    file->setPosition(400, 100);
    scene_->addChild(file);
    ColorLayer* tint = ColorLayer::create(Color4B{247, 183, 181, 247});
    tint->setBlendFunc({BlendFunc::kDstColor, BlendFunc::kOneMinusSrcAlpha});
    scene_->addChild(tint);
    render();
    const std::vector<uint8_t> before = gl_->readPixels();
    EXPECT_TRUE(gl_->savePng(::testing::TempDir() + "mokt_render_restored.png"));
    EXPECT_PRED2(near, at({500, 300}), (Color4B{255, 96, 0, 255}));

    ASSERT_TRUE(gl_->recreate());
    Director::shared().renderer()->contextLost();
    render();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(gl_->readPixels() == before) << "the picture differs after the context came back";
}

}  // namespace
}  // namespace mokt
