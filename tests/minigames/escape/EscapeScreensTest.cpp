// The escape walk's intro, play and result screens drawn off screen in both languages; the
// pictures go to mokt-shots in the temporary folder for a look.

#include <filesystem>
#include <memory>

#include "minigames/escape/EscapeStage.h"
#include "platform/render/Renderer.h"
#include "support/OffscreenGl.h"

namespace mokt::test {
namespace {

// Plays the escape game in each language with a renderer on an off-screen context of twice the
// design size, and reads single pixels back to tell a dimmed picture from a bright one. startGl
// makes the context before the renderer; shot draws a frame, saves it and samples one point of it.
// stopGl ends a round and runs again from TearDown, so it has to bear being called twice.
class EscapeScreensTest : public EscapeStage {
protected:
    void TearDown() override {
        stopGl();
        GameStage::TearDown();
    }
    bool startGl(int c) {
        gl_ = std::make_unique<OffscreenGl>(615 * c, 384 * c);
        // On failure gl_ stays set, so that the test can still ask it for the reason.
        if (!gl_->ok()) {
            return false;
        }
        Director::shared().setRenderer(std::make_unique<Renderer>());
        return true;
    }
    void stopGl() {
        // The context goes last, so the scenes, the renderer and the cached textures are let go
        // while it still exists.
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl_.reset();
    }
    Color4B shot(const std::string& name, Point probe) {
        Director::shared().mainLoop(0, true);
        const auto folder = std::filesystem::temp_directory_path() / "mokt-shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(gl_->savePng((folder / (name + ".png")).string()));
        const Point window = Director::shared().worldToWindow(probe);
        return gl_->pixel(int(window.x), int(window.y));
    }
    // Runs from 0 to 765 and leaves alpha out; the limit of 450 below means an average of 150 per
    // channel.
    static int brightness(Color4B c) { return c.r + c.g + c.b; }

    std::unique_ptr<OffscreenGl> gl_;
};

TEST_F(EscapeScreensTest, IntroPlayAndCardsInBothLanguages) {
    for (int lang : {0, 1}) {
        language = lang;
        useEscapeScale(2);
        if (!startGl(2)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        const std::string code = lang == 1 ? "ar" : "en";
        ASSERT_NE(enterEscape(), nullptr);
        advance(1);
        catchMuslimGameLayer* g = game();
        // The exit tiles: dimmed under the intro, bright in play.
        const Point exitTile = g->convertToWorldSpace(tileCentre(20, 29));
        const Color4B dim = shot("escape_intro_" + code, exitTile);
        play();
        advance(1);
        const Color4B bright = shot("escape_play_" + code, exitTile);
        EXPECT_GT(brightness(bright), brightness(dim));
        EXPECT_GT(brightness(bright), 450) << "the sand of the exit path";

        g->win();
        advance(1);
        const Color4B card = shot("escape_win_" + code, {307, 150});
        EXPECT_GT(brightness(card), 600) << "the card's cream face";
        // The won game is over, so losing needs a fresh scene; g belongs to the old one, hence
        // game() is asked again.
        EpisodeManager::sharedManager()->resetScene();
        ASSERT_NE(enterEscape(), nullptr);
        play();
        game()->lose();
        advance(1);
        shot("escape_lose_" + code, {307, 150});
        stopGl();
    }
}

}  // namespace
}  // namespace mokt::test
