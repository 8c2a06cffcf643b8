// The games' screens drawn for real, off screen, in both languages: intro, play, win and lose.
// The pictures go to the temporary folder's "mokt-shots" for a person to look at.

#include <filesystem>
#include <memory>

#include "minigames/MazeStage.h"
#include "platform/render/Renderer.h"
#include "support/OffscreenGl.h"

namespace mokt::test {
namespace {

// Renders the games into an offscreen OpenGL context, saves pictures and checks a few colours in
// them. startGl has to come before a scene is entered, and shot then draws the current state.
// Where no context can be made, a test skips itself. The context, renderer and texture caches
// belong together and are taken down and built again for each language or scale.
class MazeScreensTest : public GameStage {
protected:
    // The order matters: scenes let go of their textures first, then renderer and caches go, and
    // the context last, since OpenGL objects can only be deleted while it exists. A test that
    // skips or fails halfway is cleaned up here; after a full run these calls find nothing left.
    void TearDown() override {
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl_.reset();
        GameStage::TearDown();
    }

    // The canvas is 615 by 384 points, so scale 2 gives 1230 by 768 pixels. On failure gl_ is
    // kept, because the skip message still reads the reason from it.
    bool startGl(int c) {
        gl_ = std::make_unique<OffscreenGl>(615 * c, 384 * c);
        if (!gl_->ok()) {
            return false;
        }
        Director::shared().setRenderer(std::make_unique<Renderer>());
        return true;
    }

    // Draws the running scene and saves it; the colour at a world point.
    Color4B shot(const std::string& name, Point probe) {
        // Draws with no time passing, so a picture can be taken between two checks without moving
        // the game on.
        Director::shared().mainLoop(0, true);
        const auto folder = std::filesystem::temp_directory_path() / "mokt-shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(gl_->savePng((folder / (name + ".png")).string()));
        const Point window = Director::shared().worldToWindow(probe);
        return gl_->pixel(int(window.x), int(window.y));
    }

    std::unique_ptr<OffscreenGl> gl_;
};

// Runs from 0 for black to 3 * 255 = 765 for white, the scale for the limits of 500 and 600 below.
int brightness(Color4B c) { return c.r + c.g + c.b; }

TEST_F(MazeScreensTest, IntroPlayAndCardsInBothLanguages) {
    for (int lang : {0, 1}) {
        language = lang;
        useScale(2);
        if (!startGl(2)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        const std::string code = lang == 1 ? "ar" : "en";
        PacmanScene* scene = enterMaze();
        ASSERT_NE(scene, nullptr);
        advance(1);
        // A corridor tile beside the spawn: dimmed under the intro, bright in play.
        const Point corridor{300, 204};
        const Color4B dim = shot("maze_intro_" + code, corridor);
        tapMenu(scene->intro()->playButton());
        advance(1.5f);
        const Color4B bright = shot("maze_play_" + code, corridor);
        EXPECT_GT(brightness(bright), brightness(dim));
        EXPECT_GT(brightness(bright), 500) << "the sand of a corridor";

        scene->maze()->win();
        advance(1);
        const Color4B card = shot("maze_win_" + code, {307, 150});
        EXPECT_GT(brightness(card), 600) << "the card's cream face";
        // The lose card needs a game that has not ended, so the scene is built again before loose
        // is called.
        EpisodeManager::sharedManager()->resetScene();
        scene = waitForScene<PacmanScene>();
        ASSERT_NE(scene, nullptr);
        tapMenu(scene->intro()->playButton());
        advance(1);
        scene->maze()->loose();
        advance(1);
        shot("maze_lose_" + code, {307, 150});
        // Textures belong to the context they were loaded in. Everything is released before the
        // next language makes a new one, or the caches would hand out textures of a context that
        // is gone.
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl_.reset();
    }
}

// Leads the dates game through its stages for the pictures alone; no colour is checked here, so
// judging them is left to the person who looks.
TEST_F(MazeScreensTest, DatesIntroPlayAndWinInBothLanguages) {
    for (int lang : {0, 1}) {
        language = lang;
        useScale(2);
        if (!startGl(2)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        const std::string code = lang == 1 ? "ar" : "en";
        FallingDatesIntroScene* scene = enterDates();
        ASSERT_NE(scene, nullptr);
        advance(1);
        shot("dates_intro_" + code, {307, 192});
        FallingDatesIntroLayer* game = scene->game();
        tapMenu(game->playButton());
        advance(3);
        shot("dates_tilt_" + code, {307, 192});
        Director& director = Director::shared();
        // The stages wait for the accelerometer, so its readings are delivered by hand: a lean to
        // the side first, then two strong readings along the other axis.
        director.accelerometer().deliver({0.2, 0, -1, director.time()});
        advance(1);
        shot("dates_shake_" + code, {307, 192});
        director.accelerometer().deliver({0, 3, -1, director.time()});
        director.accelerometer().deliver({0, 3, -1, director.time()});
        advance(2.5f);
        shot("dates_shower_" + code, {307, 192});
        game->showWin();
        advance(1);
        shot("dates_win_" + code, {307, 150});
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl_.reset();
    }
}

// The basket catches what falls into the zone to the right of its place; its picture has to
// stand over that zone, or a child who steers the basket he sees under a date misses it.
TEST_F(MazeScreensTest, TheBasketIsDrawnOverTheZoneThatCatches) {
    // Runs at the three scales, because the picture comes from a different asset set in each while
    // the zone is in points.
    for (int c : {1, 2, 4}) {
        useScale(c);
        if (!startGl(c)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        FallingDatesIntroScene* scene = enterDates();
        ASSERT_NE(scene, nullptr);
        FallingDatesIntroLayer* game = scene->game();
        tapMenu(game->playButton());
        advance(3);
        const Rect zone = game->catchZone()->boundingBox();
        const float y = game->basket()->position().y + 10;
        // The basket is told from the scene behind it by colour: its red has to exceed its blue by
        // more than 40.
        auto isBasket = [](Color4B c) { return c.r > c.b + 40; };
        // Three probes, 6 points inside either edge and in the middle, have to hit the basket, and
        // the two below, 14 points outside, have to miss it. The drawn edges may thus differ from
        // the zone's by a few points but not by a basket's width.
        for (float x : {zone.origin.x + 6, zone.origin.x + zone.size.width / 2,
                        zone.origin.x + zone.size.width - 6}) {
            EXPECT_TRUE(isBasket(shot("dates_basket", {x, y})))
                << "scale " << c << ": no basket at x " << x << " basket at "
                << game->basket()->position().x << " zone " << zone.origin.x;
        }
        for (float x : {zone.origin.x - 14, zone.origin.x + zone.size.width + 14}) {
            EXPECT_FALSE(isBasket(shot("dates_basket", {x, y})))
                << "scale " << c << ": the basket reaches beyond the zone at x " << x;
        }
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        gl_.reset();
    }
}

}  // namespace
}  // namespace mokt::test
