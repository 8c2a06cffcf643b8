// Labels on screen: the text in the node's colour where its image has ink, nothing elsewhere,
// and the same picture after a lost context.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontFixture.h"
#include "platform/text/Label.h"
#include "support/OffscreenGl.h"

namespace mokt {
namespace {

class LabelDrawTest : public test::FontFixture {
protected:
    // The context is made first, as the renderer needs it. This sits in SetUp because a skip here
    // also keeps the test body from running on a machine without a context.
    void SetUp() override {
        gl_ = std::make_unique<test::OffscreenGl>(615, 384);
        if (!gl_->ok()) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        Director::shared().setRenderer(std::make_unique<Renderer>());
        scene_ = Scene::create();
        show(scene_);
    }
    // The scene, the Director's state and the renderer go before gl_, so the context outlives
    // everything that was drawing with it.
    ~LabelDrawTest() override {
        scene_.reset();
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        gl_.reset();
    }
    void render() { Director::shared().mainLoop(0, true); }
    // Rounds down with floor, since a plain cast would move a point just outside the window, such
    // as -0.5, onto pixel 0.
    Color4B at(Point world) const {
        const Point window = Director::shared().worldToWindow(world);
        return gl_->pixel(int(std::floor(window.x)), int(std::floor(window.y)));
    }

    std::unique_ptr<test::OffscreenGl> gl_;
    Ref<Scene> scene_;
};

TEST_F(LabelDrawTest, TextShowsInTheNodesColourAndComesBackAfterALostContext) {
    FontCache::shared().setFallbackFonts({test::kBiolinum});
    Label* label = Label::create("IIII قصة", test::kKacstPen, 48);
    ASSERT_TRUE(label);
    label->setPosition(300, 200);
    label->setColor({200, 40, 40});
    scene_->addChild(label);
    render();

    // The strongest and an empty pixel of the image, found on screen.
    const Image image = label->image();
    size_t strongest = 0;
    // i walks the alpha bytes 3, 7, 11 and so on, while strongest is a pixel number: i = 11 is
    // pixel 2.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] > image.rgba[strongest * 4 + 3]) {
            strongest = i / 4;
        }
    }
    // Only a fully opaque pixel shows the node's colour unmixed with the background, which the
    // colour checks below rely on.
    ASSERT_EQ(image.rgba[strongest * 4 + 3], 255);
    const Size size = label->contentSize();
    // Turns a pixel number into the world point at that pixel's centre. In an image 100 wide,
    // pixel 205 is row 2, column 5, so x is 5.5 and y is 2.5. The label is centred on (300, 200);
    // y is subtracted because image rows run down while world y runs up.
    const auto world = [&](size_t pixel) {
        const size_t row = pixel / size_t(image.width);
        const float x = float(pixel % size_t(image.width)) + 0.5f;
        const float y = float(row) + 0.5f;
        return Point{300 - size.width / 2 + x, 200 + size.height / 2 - y};
    };
    const Color4B ink = at(world(strongest));
    EXPECT_NEAR(ink.r, 200, 3);
    EXPECT_NEAR(ink.g, 40, 3);
    EXPECT_NEAR(ink.b, 40, 3);
    const Color4B paper = at(world(0));  // the top-left corner is above every glyph
    EXPECT_LT(paper.r, 10);

    if (const char* folder = std::getenv("MOKT_TEXT_SAMPLES")) {
        EXPECT_TRUE(gl_->savePng(std::string(folder) + "/label-on-screen.png"));
    }

    const std::vector<uint8_t> before = gl_->readPixels();
    ASSERT_TRUE(gl_->recreate());
    // The new context knows none of the old GL objects, so the renderer has to be told before it
    // draws again.
    Director::shared().renderer()->contextLost();
    render();
    EXPECT_TRUE(gl_->readPixels() == before) << "the text differs after the context came back";
}

TEST_F(LabelDrawTest, AShadowIsABlackCopyUnderTheTextAndFadesWithIt) {
    // Added first, so it lies under the label. A black shadow would not stand out from a dark
    // background.
    ColorLayer* paper = ColorLayer::create(Color4B{255, 255, 255, 255});
    scene_->addChild(paper);
    Label* label = Label::create("I", test::kBiolinum, 60);
    ASSERT_TRUE(label);
    label->setPosition(300, 200);
    label->setColor({251, 233, 187});
    // World y runs up, so this puts the shadow 12 points right of the text and 12 below it.
    label->enableShadow({12, -12}, 255);
    scene_->addChild(label);
    render();

    const Image image = label->image();
    size_t strongest = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] > image.rgba[strongest * 4 + 3]) {
            strongest = i / 4;
        }
    }
    const Size size = label->contentSize();
    const size_t row = strongest / size_t(image.width);
    const Point ink{300 - size.width / 2 + float(strongest % size_t(image.width)) + 0.5f,
                    200 + size.height / 2 - float(row) - 0.5f};
    // Blue is the channel where the text, 187, differs most from the white paper, 255. At the
    // shadow point red would be 251 for text and 255 for paper, so a value under 10 can only be
    // the shadow.
    EXPECT_NEAR(at(ink).b, 187, 3);
    EXPECT_LT(at(ink + Point{12, -12}).r, 10);

    Texture* before = label->texture();
    label->setAlignment(TextAlignment::Left);  // the same text in a new texture
    EXPECT_NE(label->texture(), before);
    // The shadow has to follow to the new texture, or it would go on showing the old one.
    EXPECT_EQ(label->shadow()->texture(), label->texture());
    // Both points must now read as paper: the label's opacity applies to its shadow as well.
    label->setOpacity(0);
    render();
    EXPECT_GT(at(ink).b, 245);
    EXPECT_GT(at(ink + Point{12, -12}).r, 245);

    // Full opacity comes back first, so a missing shadow can only be due to disableShadow, and the
    // text must show again without it.
    label->setOpacity(255);
    label->disableShadow();
    render();
    EXPECT_GT(at(ink + Point{12, -12}).r, 245);
    EXPECT_NEAR(at(ink).b, 187, 3);
}

}  // namespace
}  // namespace mokt
