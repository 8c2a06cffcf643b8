// The splash: its start button starts the host's asset download, the bar and label follow the
// progress, a failure gives the button back, and the button appears after the tilt.

#include "menus/MenusFixture.h"
#include "menus/splash/AndroidSplashScene.h"

namespace mokt::test {
namespace {

// Plays the host's part for the splash: it presses the start button, reports progress, failure or
// success straight to the layer, and reads the label, the bar and the recorded calls. A press
// creates a request that becomes the current AssetsObject and holds the layer as its delegate;
// leaving the splash must clear that delegate again. The button is hidden until the tilt ends, but
// the handlers are called directly, so the later tests do not wait for it.
class AndroidSplashSceneTest : public MenusFixture {
protected:
    AndroidSplashSceneTest() {
        splash = AndroidSplashScene::create(-1, false);
        show(splash);
        layer = splash->splashLayer();
    }

    AndroidSplashScene* splash = nullptr;
    AndroidSplashLayer* layer = nullptr;
};

TEST_F(AndroidSplashSceneTest, TheButtonAppearsAfterTheTiltAndStartsTheDownload) {
    EXPECT_TRUE(logged("######## AndroidSplashScene::create"));
    EXPECT_EQ(lastCall("playAudio"),
              "playAudio Audio/Intro_music_OudOnly_Tala'aBadruVariation2.mp3 true");
    EXPECT_FALSE(layer->buttonMenu()->isVisible());
    // The button must still be hidden at 8.5 seconds and visible at 9.7, so the tilt has to end
    // between the two.
    advance(8.5f);
    EXPECT_FALSE(layer->buttonMenu()->isVisible());
    advance(1.2f);
    EXPECT_TRUE(layer->buttonMenu()->isVisible());
    EXPECT_EQ(layer->labelText(), "Download Files Now");

    layer->onPlayTouched(layer->button());
    ASSERT_EQ(countCalls("startDownload"), 1u);
    // startDownload must be the last host call that the press makes, as the checks below read the
    // newest entry.
    const auto& start = host.calls.back();
    EXPECT_EQ(start.classPath, "zq/orvanta/TheMokt/assets/AssetsManager");
    EXPECT_EQ(start.accessor, "getInstance");
    EXPECT_EQ(layer->labelText(), "InitilizeDownlading");
    EXPECT_FLOAT_EQ(layer->bar()->scaleX(), 0);
    EXPECT_EQ(AssetsObject::current(), layer->request());
    EXPECT_EQ(layer->request()->delegate.get(), layer);

    // The button stays: a second touch starts a second request, which hears the reports.
    AssetsObject* first = layer->request();
    layer->onPlayTouched(layer->button());
    EXPECT_EQ(countCalls("startDownload"), 2u);
    EXPECT_NE(AssetsObject::current(), first);
}

TEST_F(AndroidSplashSceneTest, ProgressShowsThePlainPercentage) {
    layer->onPlayTouched(layer->button());
    // The texts carry six significant digits and no trailing zeros: 33.333333 becomes "33.3333"
    // and 100 stays "100". The bar takes the same number divided by 100.
    const struct {
        float percent;
        const char* text;
    } kCases[] = {{12.5f, "12.5"}, {37.5f, "37.5"}, {100, "100"}, {33.333333f, "33.3333"}};
    for (const auto& c : kCases) {
        layer->onDownloadProgress(c.percent);
        EXPECT_EQ(layer->labelText(), c.text);
        EXPECT_FLOAT_EQ(layer->bar()->scaleX(), c.percent / 100);
        EXPECT_FLOAT_EQ(layer->bar()->scaleY(), 1);
    }
}

TEST_F(AndroidSplashSceneTest, AFailureGivesTheButtonBackAndSaysSo) {
    layer->onPlayTouched(layer->button());
    layer->onDownloadProgress(40);
    layer->onDownloadFailed();
    EXPECT_EQ(layer->labelText(), "Download Files Now");
    // The failure sets the bar to 0.98; it neither stays at the reported 0.4 nor goes back to 0.
    EXPECT_FLOAT_EQ(layer->bar()->scaleX(), 0.98f);
    step();
    bool boxOnScene = false;
    for (const auto& child : splash->children()) {
        boxOnScene = boxOnScene || child->zOrder() == 32;
    }
    // Either sign of the message will do: a child at order 32 on the splash, or the logged line.
    EXPECT_TRUE(boxOnScene ||
                logged("message box DownloadConnectioError: DownloadConnectioErrorDesc"));
}

TEST_F(AndroidSplashSceneTest, SuccessOpensTheMainMenuAndLeavingStopsListening) {
    layer->onPlayTouched(layer->button());
    // This reference keeps the request alive after the splash has gone, so its delegate can still
    // be read at the end.
    Ref<AssetsObject> request = layer->request();
    layer->onDownloadSuccess();
    EXPECT_TRUE(logged("####### AndroidSplashLayer onDownloadSuccess"));
    step();
    EXPECT_TRUE(Director::shared().isInTransition());
    // The wait outlasts the transition. From here on splash is compared as an address and not
    // used.
    advance(1.2f);
    EXPECT_NE(Director::shared().runningScene(), splash);
    EXPECT_EQ(request->delegate.get(), nullptr);
}

}  // namespace
}  // namespace mokt::test
