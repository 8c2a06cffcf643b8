// Pictures of the end-of-episode screens, the tutorial and the about dialog, drawn with the
// built book in both languages at three window sizes, for a person to look at. Runs only
// when MOKT_MENU_SHOTS names a folder for the pictures and MOKT_BOOK the built book.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "menus/about/AboutMenuLayer.h"
#include "menus/finish/FinishEpisodeScene.h"
#include "menus/finish/PopupScene.h"
#include "menus/tutorial/TutorialLayer.h"
#include "platform/core/Chance.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"
#include "platform/scene/Director.h"
#include "platform/text/FontCache.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"
#include "support/HostRecorder.h"
#include "support/OffscreenGl.h"

namespace mokt::test {
namespace {

// Draws the end-of-episode prompt, the finish scene, the tutorial and the about dialog off screen
// and saves them as PNG files. SetUp checks the two folders and writes the episode lists and
// credits to a temporary folder. Each test hands its drawing steps to everyWindow, which calls
// start, the steps and finish for each size and language. Within the steps, run shows a scene,
// advance lets more time pass and shot saves the moment reached. Since the engine's parts are
// shared singletons, start sets them up anew and finish lets go of whatever belongs to the
// context.
struct WindowSize {
    int width, height;
};
// The first size has nearly the shape of the 615x384 design; the second is wider and the third
// narrower.
constexpr WindowSize kSizes[] = {{1229, 768}, {1280, 720}, {1024, 768}};

class ScreenShots : public ::testing::Test {
protected:
    void SetUp() override {
        const char* shots = std::getenv("MOKT_MENU_SHOTS");
        const char* book = std::getenv("MOKT_BOOK");
        // Both variables are needed; unlike the output folder, the book has no default place.
        if (!shots || !book) {
            GTEST_SKIP() << "set MOKT_MENU_SHOTS and MOKT_BOOK to draw the menu screens";
        }
        shots_ = shots;
        book_ = book;
        std::filesystem::create_directories(shots_);
        // The process number in the name keeps two runs at the same time out of each other's lists
        // and settings.
        data_ =
            std::filesystem::temp_directory_path() / ("menu-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_ / "Menus");
        writeLists();
    }
    // This runs after a skipped SetUp too; data_ is then empty and nothing is removed. With the
    // error code passed in, a failed removal does not throw and leaves the test result alone.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    // The episodes list and credits as the book's lists give them.
    void writeLists() {
        // The first index is the language, 0 for English and 1 for Arabic, and the second the
        // episode. The table of descriptions below uses the same indexes, so both must keep the
        // same order and seven entries a row.
        const char* names[2][7] = {
            {"The Camp by the Palms", "The Road of Dunes", "The Date Harvest", "The Lost Goat",
             "The Night of Stars", "The Caravan", "The Well on the Road"},
            {"المخيّم عند النخيل", "طريق الكثبان", "موسم التمر", "العنزة الضائعة", "ليلة النجوم",
             "القافلة", "البئر على الطريق"}};
        const char* about[2][7] = {
            {"Four friends wake up by their tent.", "A walk to the far oasis.",
             "Everyone helps to pick the dates.", "A little goat runs off at dusk.",
             "Grandpa tells of the stars.", "Camels come with news and gifts.",
             "A tired traveller rests by the well."},
            {"أربعة أصدقاء يستيقظون قرب خيمتهم", "رحلة إلى الواحة البعيدة",
             "الجميع يساعد في قطف التمر", "عنزة صغيرة تهرب عند المغيب", "الجدّ يحكي عن النجوم",
             "الجمال تأتي بالأخبار والهدايا", "مسافر متعب يستريح قرب البئر"}};
        for (int l = 0; l < 2; ++l) {
            ValueArray episodes;
            for (int e = 0; e < 7; ++e) {
                // Pairs the name and the description of one episode; its place in the array is the
                // only thing that tells which episode it is.
                episodes.push_back(ValueMap{{"name", names[l][e]}, {"description", about[l][e]}});
            }
            // One file for each language, with the array under the key Episdoes. That spelling is
            // part of the list, so code that reads it has to use the same one.
            writePropertyList(
                (data_ / (l ? "Menus/MarketEpisodes_ar.plist" : "Menus/MarketEpisodes_en.plist"))
                    .string(),
                Value(ValueMap{{"Episdoes", episodes}}));
        }
        // A block with Titile has its lines under Data, one with SubTitile under SubData. The
        // blocks stand in one array, so their order is kept.
        writePropertyList(
            (data_ / "Menus/Credits.plist").string(),
            Value(ValueArray{
                ValueMap{{"Titile", "Tales of the Palm Camp"},
                         {"Data", ValueArray{"A sample picture book",
                                             "Words, pictures and sounds made for it"}}},
                ValueMap{{"SubTitile", "Voices"}, {"SubData", ValueArray{"espeak-ng"}}},
                ValueMap{
                    {"SubTitile", "Fonts"},
                    {"SubData", ValueArray{"KacstPen, ae_Mashq, Linux Biolinum, Noto Serif"}}}}));
    }

    // A fresh director and book at the window size, in the language.
    void start(WindowSize size, const std::string& language) {
        Director& director = Director::shared();
        director.reset();
        gl_ = std::make_unique<OffscreenGl>(size.width, size.height);
        // GTEST_SKIP returns from start only, not from the test. everyWindow therefore asks
        // IsSkipped before it draws.
        if (!gl_->ok()) {
            GTEST_SKIP() << gl_->failure();
        }
        director.setRenderer(std::make_unique<Renderer>());
        director.setDesignResolution({615, 384});
        director.setFrameSize({float(size.width), float(size.height)});
        // Fixed at 2, to go with the hd folders in the search paths below; all of kSizes are at
        // least 720 high, against a design height of 384.
        director.setContentScaleFactor(2);
        FileUtils& files = FileUtils::shared();
        // data_ is among the search paths, so the lists from writeLists can be found by their
        // relative names, such as Menus/Credits.plist.
        files.setSearchPaths({book_ + "/package/", data_.string() + "/", book_ + "/shared/assets/",
                              book_ + "/package/hd/", book_ + "/shared/assets/hd/"});
        files.setWritablePath(data_.string() + "/");
        FontCache::shared().removeAll();
        // As the launch gives them: KacstPen has no Latin letters.
        FontCache::shared().setFallbackFonts({"fonts/LinBiolinum_R.ttf", "fonts/KacstPen.ttf"});
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        // The settings are dropped both from memory and from disk, so no round begins with what
        // the one before it stored.
        UserDefault::purgeShared();
        std::filesystem::remove(data_ / UserDefault::kFileName);
        SceneManager::sharedManager()->reset();
        SceneManager::sharedManager()->setLanguageCode(language);
        EpisodeManager::sharedManager()->reset();
        AudioManager::sharedManager()->reset();
        // The directory is emptied before the hooks go in; done later, this would wipe them out.
        // The main menu is an empty scene, enough for a screen that leads there.
        SceneDirectory::shared() = {};
        SceneDirectory::shared().mainMenu = [](int, bool) -> Scene* { return Scene::create(); };
        installTutorial(SceneDirectory::shared());
        // Forms the end of the file names: 1229x768-en here makes finish-banner-1229x768-en.png in
        // shot.
        name_ = std::to_string(size.width) + "x" + std::to_string(size.height) + "-" + language;
    }

    // Shows the scene and runs it in steps of 1/30 second without asking for a picture. A later
    // advance carries on with the same scene, so the times add up.
    void run(Scene* scene, float seconds) {
        ASSERT_NE(scene, nullptr);
        Director::shared().runWithScene(scene);
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            Director::shared().mainLoop(1.0f / 30, false);
        }
    }
    void advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            Director::shared().mainLoop(1.0f / 30, false);
        }
    }
    // The zero step draws the current moment without moving the animations on.
    void shot(const std::string& what) {
        Director::shared().mainLoop(0, true);
        EXPECT_TRUE(gl_->savePng(shots_ + "/" + what + "-" + name_ + ".png"));
    }
    // Everything that may hold pictures is let go while the context is still alive: the scene, the
    // caches and the renderer. The context itself goes last.
    void finish() {
        FontCache::shared().setFallbackFonts({});
        Director::shared().reset();
        // The pictures belong to the context that goes now.
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        // Objects from create may still be held by the pool after the director has let go of them.
        // Draining it here releases them before the context goes.
        AutoreleasePool::shared().drain();
        Director::shared().setRenderer(nullptr);
        gl_.reset();
    }

    // Calls draw six times, for three sizes in two languages, each time with a fresh engine.
    void everyWindow(const std::function<void()>& draw) {
        for (WindowSize size : kSizes) {
            for (const char* language : {"en", "ar"}) {
                start(size, language);
                if (IsSkipped()) {
                    return;
                }
                // An ASSERT that fails inside draw returns from the lambda only, so finish still
                // cleans up after it.
                draw();
                finish();
            }
        }
    }

    HostRecorder host;
    std::string shots_, book_, name_;
    std::filesystem::path data_;
    std::unique_ptr<OffscreenGl> gl_;
};

TEST_F(ScreenShots, Prompt) {
    // An even coin brings the notifications card while notify-me is off, an odd one the feedback
    // card.
    for (auto [coin, what] :
         {std::pair{8u, "prompt-notifications"}, std::pair{7u, "prompt-feedback"}}) {
        // Before C++20 a lambda cannot capture structured bindings, so coin and what are copied
        // into captures of their own.
        everyWindow([&, coin = coin, what = what] {
            // The coin is scripted inside the lambda, so each of the six scenes gets it anew.
            Chance::shared().script({coin});
            run(PopupScene::create(), 0.8f);
            shot(what);
        });
    }
}

TEST_F(ScreenShots, Finish) {
    everyWindow([&] {
        // Set inside the lambda, because start resets the EpisodeManager before each picture. The
        // market state goes to the number one above the index: 1 for 0 here, then 3 for 2 and 5
        // for 4.
        EpisodeManager::sharedManager()->episodeIndex = 0;
        // The state picks the ending: 5 here leads to the continue picture, 0 below to notsoon and
        // 2 to market.
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(1, 5);
        run(FinishEpisodeScene::create(), 1);
        shot("finish-banner");
        // Together with the first second this makes 6.5, the time after which the two blocks below
        // take their pictures as well.
        advance(5.5f);
        shot("finish-continue");
    });
    everyWindow([&] {
        EpisodeManager::sharedManager()->episodeIndex = 2;
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(3, 0);
        run(FinishEpisodeScene::create(), 6.5f);
        shot("finish-notsoon");
    });
    everyWindow([&] {
        EpisodeManager::sharedManager()->episodeIndex = 4;
        EpisodeStateManager::sharedManager()->setMarketStateForEpisode(5, 2);
        run(FinishEpisodeScene::create(), 6.5f);
        shot("finish-market");
    });
}

TEST_F(ScreenShots, Tutorial) {
    everyWindow([&] {
        auto* scene = PelkDefaultScene::create();
        scene->addChild(ColorLayer::create(Color4B{120, 170, 190, 255}));
        run(scene, 0.1f);
        // The scene makes its tutorial through the hook that start installed, so the cast below
        // also shows that the hook gave a TutorialLayer.
        scene->createTutorialLayer();
        auto* tutorial = dynamic_cast<TutorialLayer*>(scene->tutorialLayer.get());
        ASSERT_NE(tutorial, nullptr);
        advance(2.4f);
        shot("tutorial-welcome");
        // 2.4 and 2.6 make 5 seconds since the tutorial was made, with no touch so far.
        advance(2.6f);
        shot("tutorial-touch");
        // The touch handlers are called directly with the tutorial's own guide, pot and barrel, in
        // the order the lesson asks for them. The waits between let each step play before the next
        // touch.
        tutorial->onLudraTouched(*tutorial->guide);
        advance(2.2f);
        tutorial->onPotTouched(*tutorial->pot);
        tutorial->onBarmeelTouched(*tutorial->barrel);
        advance(2.6f);
        shot("tutorial-swipe");
        // Jumps to the end of the lesson without playing the steps between. The step is set first
        // and then reported as finished, with a new bubble layer passed in for the one that would
        // have been hidden.
        tutorial->step = 11;
        tutorial->onAfterHideBubbleLayer(BubbleLayer::create(), 11);
        // After the jump the start menu is made visible by hand, so that it is in the picture.
        tutorial->startMenu->setVisible(true);
        advance(0.5f);
        shot("tutorial-note");
    });
}

TEST_F(ScreenShots, About) {
    everyWindow([&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B{120, 170, 190, 255}));
        run(scene, 0.1f);
        auto* about = AboutMenuLayer::create();
        ASSERT_NE(about, nullptr);
        // Added at 32, above the plain colour that fills the scene.
        scene->addChild(about, 32);
        about->showLayer();
        advance(0.5f);
        shot("about-values");
        // Tabs count from 0: the dialog's opening state gives the values picture, 1 is contact and
        // 3 is credits. The tab's handler is called directly, and the short advance lets the
        // change take effect before the picture.
        about->tabView->tabClicked(about->tabView->tabItems()[1]);
        advance(0.1f);
        shot("about-contact");
        about->tabView->tabClicked(about->tabView->tabItems()[3]);
        advance(0.1f);
        shot("about-credits");
    });
}

}  // namespace
}  // namespace mokt::test
