// A lost GL context in the middle of a story scene: the host makes a new context and tells the
// library as its renderer does when the surface comes back (every GPU resource is made again,
// then "event_come_to_foreground" is posted). The picture drawn next, at the same moment of the
// story, is the one drawn before, pixel for pixel: the level, the animated figures from their
// sheets and the bubble's text, in English and in Arabic.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/NotificationCenter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/scenes/PelkScene.h"
#include "support/OffscreenGl.h"
#include "support/StoryStage.h"

namespace mokt::test {
namespace {

// Labels that show text now, anywhere under the node.
int visibleLabels(const Node* node) {
    int count = 0;
    if (!node->isVisible()) {
        return 0;
    }
    if (const auto* label = dynamic_cast<const Label*>(node)) {
        count += !label->string().empty() && label->opacity() > 0;
    }
    for (const Node* child : node->children()) {
        count += visibleLabels(child);
    }
    return count;
}

class LostContextTest : public StoryStage, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        gl_ = std::make_unique<OffscreenGl>(1229, 768);
        if (!gl_->ok()) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        Director::shared().setRenderer(std::make_unique<Renderer>());
    }
    void TearDown() override {
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        gl_.reset();
    }

    // A frame drawn without the clock moving.
    void render() { Director::shared().mainLoop(0, true); }

    std::unique_ptr<OffscreenGl> gl_;
};

TEST_P(LostContextTest, TheSceneLooksTheSameOnTheNewContext) {
    const int language = GetParam();
    // The first scene's narrator speaks: figures, level sprites and a bubble with its text.
    ASSERT_NE(open(0, 0, 1, 1, language), nullptr);
    play(1.5f);
    ASSERT_GT(visibleLabels(Director::shared().runningScene()), 0) << "no text on screen";
    render();
    const std::vector<uint8_t> before = gl_->readPixels();

    ASSERT_TRUE(gl_->recreate());
    // As the renderer's init does for a surface made again.
    Director::shared().renderer()->contextLost();
    NotificationCenter::shared().postNotification(NotificationCenter::kComeToForeground);
    render();

    const std::vector<uint8_t> after = gl_->readPixels();
    size_t differing = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        differing += before[i] != after[i];
    }
    EXPECT_EQ(differing, 0u) << "bytes differ after the context came back";
    if (differing) {
        gl_->savePng(::testing::TempDir() + "mokt_lost_context_after.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LostContextTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("Arabic")
                                                    : std::string("English");
                         });

}  // namespace
}  // namespace mokt::test
