// The open drawer on screen, drawn from the built sample book in both languages: the drawer's
// paper at the right, the dimmed scene at the left. The pictures are written to the folder
// that MOKT_DRAWER_SHOTS names, so that a person can look at them. Reads the built book
// (build/book, or the one MOKT_BOOK names); skips where no offscreen OpenGL ES 2 context can be
// made.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/drawer/TextSliderLayer.h"
#include "story/position/EpisodeManager.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/TextManager.h"
#include "support/HostRecorder.h"
#include "support/OffscreenGl.h"
#include "support/Stage.h"

namespace mokt {
namespace {

// Draws the real drawer into an offscreen context and samples single pixels against loose limits,
// once per language. SetUp makes the context first, then points paths, fonts, language and episode
// at the book, and installs the renderer last; TearDown puts the shared singletons back for the
// tests that follow. Drawing and time are separate: render() draws the present state, while step()
// and advance() move it on. A test therefore moves the clock, draws, and only then reads pixels or
// saves a picture.
class DrawerDrawTest : public test::Stage, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const char* named = std::getenv("MOKT_BOOK");
        const char* book = named ? named : MOKT_BOOK_DIR;
        gl_ = std::make_unique<test::OffscreenGl>(615, 384);
        if (!gl_->ok()) {
            // The skip leaves SetUp here, but TearDown still runs and has to cope with a setup
            // that went no further.
            GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
        }
        std::string pattern = ::testing::TempDir() + "mokt_drawer_draw_XXXXXX";
        // mkdtemp() replaces the XXXXXX inside the string itself, so afterwards pattern holds the
        // real folder name.
        writable_ = mkdtemp(pattern.data()) ? pattern + "/" : "";
        savedPaths_ = FileUtils::shared().searchPaths();
        const std::string root = std::string(book) + "/";
        FileUtils::shared().setSearchPaths({root + "package/", root + "package/sd/",
                                            root + "shared/assets/", root + "shared/assets/sd/",
                                            root + "episodes/assets/", root + "episodes/assets/sd/",
                                            writable_});
        FileUtils::shared().setWritablePath(writable_);
        // Drops the shared instance, so that the next use starts from the writable path just set.
        UserDefault::purgeShared();
        FontCache::shared().setFallbackFonts({"fonts/KacstPen.ttf", "fonts/DroidSerif.ttf"});
        SceneManager::sharedManager()->reset();
        // The language follows the reset, which could otherwise undo it, and comes before the
        // episodes list and the texts, which depend on it.
        SceneManager::sharedManager()->setLanguage(
            GetParam() == std::string("ar") ? PelkLanguageArabic : PelkLanguageEnglish);
        writeEpisodesListUnlessTheBookHasIt();
        EpisodeManager::sharedManager()->reset();
        EpisodeManager::sharedManager()->chapterIndex = 2;
        TextManager::sharedManager()->loadEpisode();
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(0, EpisodeStateReady);
        // Comes after the context was made, since a renderer needs one for its OpenGL objects.
        Director::shared().setRenderer(std::make_unique<Renderer>());
    }
    void TearDown() override {
        // Scene, renderer, context: the reverse of the order in which they came to be, so nothing
        // loses what it draws with while still in use.
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        gl_.reset();
        // Still empty after a skip. Paths and singletons were not touched then, so there is
        // nothing to put back.
        if (writable_.empty()) {
            return;
        }
        EpisodeManager::sharedManager()->reset();
        TextManager::sharedManager()->reset();
        UserDefault::purgeShared();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FontCache::shared().setFallbackFonts({});
        FontCache::shared().removeAll();
        FileUtils::shared().setSearchPaths(savedPaths_);
        // With an error code remove_all() does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
    }

    // The drawer's episodes list comes with the shared download; a book built without it gets
    // a stand-in, so that the episodes view has rows to show.
    void writeEpisodesListUnlessTheBookHasIt() {
        const std::string file =
            SceneManager::sharedManager()->getFileNameByLanguage("Menus/MarketEpisodes", true);
        // An empty path means not found; a list that came with the book is left as it is.
        if (!FileUtils::shared().fullPathFor(file).empty()) {
            return;
        }
        ValueArray episodes;
        // The picture names put a literal 0 before the number, as in Market_Episode01N, which fits
        // because i stays below ten.
        for (int i = 1; i <= 7; ++i) {
            const std::string n = std::to_string(i);
            episodes.push_back(Value(ValueMap{{"name", "Story " + n},
                                              {"description", "What happens in story " + n},
                                              {"imageN", "Market_Episode0" + n + "N"},
                                              {"episodeIndexStr", n}}));
        }
        // The folder has to exist before the list can be written into it.
        std::filesystem::create_directories(writable_ + "Menus");
        writePropertyList(writable_ + file, Value(ValueMap{{"Episdoes", Value(episodes)}}));
    }

    // A time step of 0 draws without moving any animation on.
    void render() { Director::shared().mainLoop(0, true); }
    // Takes stage coordinates, converts them to window coordinates and rounds down to the pixel
    // that holds the point: 100.7 becomes 100.
    Color4B at(Point world) const {
        const Point window = Director::shared().worldToWindow(world);
        return gl_->pixel(int(std::floor(window.x)), int(std::floor(window.y)));
    }
    void shoot(const std::string& name) {
        // Without the variable nothing is written. The language in the name, as in
        // drawer_closed_en.png, keeps the second run from overwriting the first.
        if (const char* folder = std::getenv("MOKT_DRAWER_SHOTS")) {
            EXPECT_TRUE(gl_->savePng(std::string(folder) + "/" + name + "_" + GetParam() + ".png"));
        }
    }

    test::HostRecorder recorder;
    std::unique_ptr<test::OffscreenGl> gl_;
    std::string writable_;
    std::vector<std::string> savedPaths_;
};

TEST_P(DrawerDrawTest, TheOpenDrawerShowsItsPaperOverTheDimmedScene) {
    Scene* scene = show(Scene::create());
    // A light scene under the drawer, so that the dimming shows.
    scene->addChild(ColorLayer::create(Color4B{250, 250, 250, 255}));
    Ref<TextSliderLayer> drawer = TextSliderLayer::create(SliderTypeStory);
    ASSERT_NE(drawer, nullptr);
    // Order 30 puts the drawer above the light layer, which was added with the default order.
    scene->addChild(drawer, 30);
    step();
    render();
    shoot("drawer_closed");
    // The drawer starts closed, so this one call opens it; the half second below gives it time to
    // slide in.
    drawer->showHideSlider();
    advance(0.5f);
    render();
    shoot("drawer_dialogue");
    // x = 600 of 615 is close to the right edge, well inside the open drawer. The limits only ask
    // for a light colour, as the paper is a picture and not one flat tone.
    const Color4B paper = at({600, 200});
    EXPECT_GT(paper.r, 200);
    EXPECT_GT(paper.g, 180);
    const Color4B dimmed = at({100, 200});
    // The scene was painted with 250, so a red below 180 can only come from something dark drawn
    // over it.
    EXPECT_LT(dimmed.r, 180) << "the scene left of the drawer is dimmed";

    drawer->activeateEpisodeSelector();
    step();
    render();
    // No pixel is checked after this; the episodes view is drawn and saved for a person to look
    // at.
    shoot("drawer_episodes");
}

// Runs the test once per value; SetUp compares the value with "ar" and takes English for anything
// else.
INSTANTIATE_TEST_SUITE_P(Languages, DrawerDrawTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace mokt
