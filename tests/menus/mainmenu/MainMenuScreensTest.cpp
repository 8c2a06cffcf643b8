// The main menu and the dialogs drawn for real at the window sizes of the book's devices, in
// both languages: every button and text stays inside what the window shows. With
// MOKT_SCREENS=FOLDER the pictures are written there to be looked at.

#include <cstdlib>

#include "menus/dialogs/ForceUpdateLayer.h"
#include "menus/dialogs/MessageBoxLayer.h"
#include "menus/mainmenu/MainMenuMarketLayer.h"
#include "menus/mainmenu/MainMenuScene.h"
#include "menus/mainmenu/MenuWindowStage.h"

namespace mokt::test {
namespace {

struct Screen {
    int width, height;
};

// One test walks through the sky, the menu, the message box, the update notice and the market. At
// each stop it lets the entry animation run, draws a frame and then, except on the sky, compares
// the boxes of chosen nodes with the visible area.
class MainMenuScreensTest : public MenuWindowStage {
protected:
    void SetUp() override {
        MenuBookStage::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Without this flag the menu would ask for the episode download on entry and hold its
        // buttons back.
        UserDefault::shared().setBoolForKey("MoktEpisodesDownloaded", true);
    }
    bool open(Screen screen) { return openWindow(screen.width, screen.height); }

    void shoot(const std::string& name, Screen screen) {
        // Draws a frame with no time passing, so the picture shows the same state that the box
        // checks read next. It is drawn even when no picture is to be saved.
        Director::shared().mainLoop(0, true);
        if (const char* folder = std::getenv("MOKT_SCREENS")) {
            // In English at 1280x720 the menu's picture is named mainmenu-en-1280x720.png, so no
            // window or language overwrites another's.
            EXPECT_TRUE(gl_->savePng(std::string(folder) + "/" + name + "-" +
                                     SceneManager::sharedManager()->getLanguageCode() + "-" +
                                     std::to_string(screen.width) + "x" +
                                     std::to_string(screen.height) + ".png"));
        }
    }

    // The node's box in world points lies inside what the window shows.
    static void expectVisible(const Node* node, const char* what) {
        const Director& director = Director::shared();
        // The visible area need not start at zero, so the far edges are measured from its origin.
        const Point origin = director.visibleOrigin();
        const Size visible = director.visibleSize();
        const Rect box = worldBox(node);
        // Half a point is allowed for rounding: with an origin of 0 and a visible width of 615, a
        // right edge at 615.5 passes and one at 616 fails.
        EXPECT_GE(box.origin.x, origin.x - 0.5f) << what;
        EXPECT_GE(box.origin.y, origin.y - 0.5f) << what;
        EXPECT_LE(box.origin.x + box.size.width, origin.x + visible.width + 0.5f) << what;
        EXPECT_LE(box.origin.y + box.size.height, origin.y + visible.height + 0.5f) << what;
    }
};

TEST_F(MainMenuScreensTest, TheMenuAndItsDialogsFitEveryWindowInBothLanguages) {
    for (int language : {PelkLanguageEnglish, PelkLanguageArabic}) {
        // The three sizes have different shapes, about 1.6, 1.78 and 1.33 times as wide as high,
        // so each shows a different part of the layout.
        for (Screen screen : {Screen{1229, 768}, Screen{1280, 720}, Screen{1024, 768}}) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                         " language " + std::to_string(language));
            // The skip returns from the whole test, so the remaining windows and languages are not
            // tried either.
            if (!open(screen)) {
                GTEST_SKIP() << "no offscreen OpenGL ES 2 context: " << gl_->failure();
            }
            useLanguage(language);
            // After one second this entry is still tilting down and its buttons are hidden, so
            // there is only a picture and no box to check.
            Ref<MainMenuScene> sky = MainMenuScene::create(-1, false);
            ASSERT_TRUE(sky);
            show(sky);
            advance(1);
            shoot("mainmenu-sky", screen);

            // Skipping the intro shows the buttons at once, and the second that follows covers
            // their slide into place.
            Ref<MainMenuScene> menu = MainMenuScene::create(0, true);
            ASSERT_TRUE(menu);
            Director::shared().replaceScene(menu);
            advance(1);
            shoot("mainmenu", screen);
            expectVisible(menu->playItem, "Play");
            expectVisible(menu->aboutItem, "About");
            expectVisible(menu->settingsItem, "Settings");

            Ref<MessageBoxLayer> box = MessageBoxLayer::create(
                SceneManager::sharedManager()->getMenuText("DownloadConnectioError"),
                SceneManager::sharedManager()->getMenuText("DownloadConnectioErrorDesc"));
            ASSERT_TRUE(box);
            menu->addChild(box, 32);
            box->showLayer();
            advance(0.5f);
            shoot("messagebox", screen);
            expectVisible(box->titleLabel, "message title");
            expectVisible(box->textLabel, "message text");
            expectVisible(box->closeItem, "close");
            // The box is closed and given time to go, so that it does not cover the update notice
            // in the next picture.
            box->hideLayer();
            advance(0.5f);

            Ref<ForceUpdateLayer> notice = ForceUpdateLayer::create();
            ASSERT_TRUE(notice);
            menu->addChild(notice, 60);
            notice->showLayer();
            advance(0.5f);
            shoot("forceupdate", screen);
            expectVisible(notice->titleLabel, "update title");
            expectVisible(notice->updateItem, "update button");

            // The market's showcase, which no control opens, on a menu of its own.
            Ref<MainMenuScene> behind = MainMenuScene::create(0, true);
            // The update notice is never hidden; it goes away with the menu that is replaced here.
            Director::shared().replaceScene(behind);
            advance(1);
            Ref<MainMenuMarketLayer> market = MainMenuMarketLayer::create();
            ASSERT_TRUE(market);
            behind->addChild(market, 20);
            advance(0.2f);
            shoot("market", screen);
            expectVisible(market->nameLabel, "episode name");
            expectVisible(market->descriptionLabel, "episode text");
        }
    }
}

}  // namespace
}  // namespace mokt::test
