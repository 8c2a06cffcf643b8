// The small host services: the show-splash flag, the low-memory release on the game thread, the
// microphone's blows reaching the newest detector, and the web view's rectangle in pixels.

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "bridge/AppCallbacks.h"
#include "bridge/HostCallbacks.h"
#include "bridge/KVWebView.h"
#include "bridge/MicBlowDetector.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"

namespace mokt {
namespace {

using Lines = std::vector<std::string>;

// Plays the host's side of the bridge by calling its native entry points directly, then checks
// what the game does in answer. Work on the game's caches and scenes is put off to the game
// thread, so those tests look once before step() and again after it. Calls the other way, from
// game to host, are recorded by the fixture in host.calls and compared in order as lines of text.
// Both records grow through a test, so a second phase clears host.calls before it counts again.
class HostServicesTest : public test::BridgeFixture {};

TEST_F(HostServicesTest, TheShowSplashFlagStartsSetAndFollowsTheHost) {
    EXPECT_TRUE(showSplashFlag());
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(nullptr, nullptr, JNI_FALSE);
    EXPECT_FALSE(showSplashFlag()) << "stored at once, for a launch that has not run yet";
    EXPECT_EQ(logs.count("####### should show splash"), 0u);
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(nullptr, nullptr, JNI_TRUE);
    EXPECT_TRUE(showSplashFlag());
    // The entry point logs its own name on both calls, but the "should show splash" line comes
    // with JNI_TRUE alone, hence 2 and 1.
    EXPECT_EQ(logs.count("######## delegateShowSplash"), 2u);
    EXPECT_EQ(logs.count("####### should show splash"), 1u);
}

TEST_F(HostServicesTest, LowMemoryReleasesUnusedFramesAndTexturesOnTheGameThread) {
    Texture* texture = Texture::create(Image{1, 1, std::vector<uint8_t>(4, 255)});
    SpriteFrameCache::shared().addSpriteFrame(SpriteFrame::create(texture), "low-memory-frame");
    // This step lets the pool drop the references that the create calls left, so the cache alone
    // holds the frame. A frame with another holder would count as used and outlive the release.
    step();
    ASSERT_NE(SpriteFrameCache::shared().spriteFrameByName("low-memory-frame"), nullptr);
    Java_zq_orvanta_TheMokt_testapp_delegateOnLowMemory(nullptr, nullptr);
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("low-memory-frame"), nullptr)
        << "the caches are the game thread's";
    step();
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("low-memory-frame"), nullptr);
}

// The scene of the microphone: writes down each blow.
class Listening : public Creatable<Listening, Node> {
public:
    void onBlow(const std::string& strength) { blows.push_back(strength); }
    std::vector<std::string> blows;
};

TEST_F(HostServicesTest, BlowsReachTheNewestDetectorOnTheGameThread) {
    Ref<Listening> first = Listening::create();
    Ref<MicBlowDetector> older = MicBlowDetector::create(first.get(), &Listening::onBlow);
    ASSERT_TRUE(older);
    EXPECT_EQ(MicBlowDetector::sharedManager(), older.get());
    EXPECT_EQ(host.lines(), (Lines{"isBlowing"}));
    EXPECT_EQ(host.calls[0].classPath, "zq/orvanta/TheMokt/util/BlowDetecter");

    Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
    EXPECT_TRUE(first->blows.empty());
    step();
    // The host passes no strength with a blow; the target gets zero as text with six decimals.
    EXPECT_EQ(first->blows, (Lines{"0.000000"}));

    Ref<Listening> second = Listening::create();
    Ref<MicBlowDetector> newer = MicBlowDetector::create(second.get(), &Listening::onBlow);
    Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
    step();
    EXPECT_EQ(first->blows.size(), 1u) << "the older detector hears no more";
    EXPECT_EQ(second->blows.size(), 1u);

    // A target that has gone, or a detector that has gone, takes the blow to nobody.
    second = nullptr;
    Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
    step();
    // The blow before this was stepped through first, so the two cases stay apart: a detector
    // without its target, then no newest detector.
    newer = nullptr;
    Java_zq_orvanta_TheMokt_util_BlowDetecter_delegateBlow(nullptr, nullptr);
    step();
    EXPECT_EQ(first->blows.size(), 1u);
    // Without a detector an empty one is shared, which has no target.
    MicBlowDetector* empty = MicBlowDetector::sharedManager();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->target(), nullptr);
    // The older detector is still held by this test, yet it does not become the shared one again
    // when the newer goes.
    EXPECT_NE(empty, older.get());
}

TEST_F(HostServicesTest, TheWebViewGetsItsRectangleInWholePixels) {
    Director& director = Director::shared();
    // 1230 / 615 and 768 / 384 are both 2, so a design unit is two pixels: 100, 50, 300, 200
    // becomes 200, 100, 600, 400, with no vertical flip.
    director.setFrameSize({1230, 768});
    director.setDesignResolution({615, 384});
    {
        Ref<KVWebView> view = KVWebView::create();
        view->showWebView("https://example.org/about", 100, 50, 300, 200);
        // The fraction is cut off, not rounded: 10.9 is sent as 10.
        view->showWebView("https://example.org/b", 5.45f, 0, 1, 1);  // 10.9 pixels
        view->setVisible(false);
    }
    step();  // the pool lets the view go
    EXPECT_EQ(host.lines(),
              (Lines{"displayWebView 200 100 600 400", "updateURL https://example.org/about",
                     "displayWebView 10 0 2 2", "updateURL https://example.org/b", "setVisible 0",
                     "removeWebView"}));
    for (const auto& call : host.calls) {
        EXPECT_EQ(call.classPath, "org/qorm/utilities/KVWebView");
        EXPECT_EQ(call.accessor, "getKVWebView");
    }

    // A host without the methods: each step is skipped with its line.
    host.calls.clear();
    for (const char* method : {"displayWebView", "updateURL", "removeWebView", "setVisible"}) {
        host.lack(method);
    }
    Ref<KVWebView> view = KVWebView::create();
    view->showWebView("https://example.org", 0, 0, 10, 10);
    view->setVisible(true);
    view->removeWebView();
    EXPECT_TRUE(host.calls.empty());
    for (const char* line : {"jni:displayWebView is undefined.", "jni:updateURL is undefined.",
                             "jni:setVisible is undefined.", "jni:removeWebView is undefined."}) {
        // The view is still held here, so only the explicit removeWebView() can have logged, and
        // the count is exactly one.
        EXPECT_EQ(logs.count(line), 1u) << line;
    }
}

}  // namespace
}  // namespace mokt
