// Found by the random tapper: the push service's reset of the caches stops the all-episodes
// download, and the host then never reports on it again. The popup that waits for the pack
// must offer its retry, also when no progress had come yet (its button was still off), or the
// main menu stands under it for ever.

#include <algorithm>

#include "bridge/HostCallbacks.h"
#include "menus/MenusFixture.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "platform/scene/Scene.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

class ResetDuringDownloadTest : public MenusFixture {};

TEST_F(ResetDuringDownloadTest, TheWaitingPopupOffersItsRetry) {
    // The pack's slot as the main menu's version check leaves it on a first start.
    EpisodeStateManager::sharedManager()->setMarketStateForEpisode(kAllEpisodesSlot,
                                                                   EpisodeStateNotDownloaded);
    Scene* scene = Scene::create();
    show(scene);
    DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
    scene->addChild(popup, 50);
    popup->show();
    advance(1.1f);
    ASSERT_EQ(countCalls("startDownloadAll"), 1u);
    ASSERT_FALSE(popup->pauseButton()->isEnabled());

    Java_zq_orvanta_TheMokt_Parse_ParseHelper_delegateResetCache(nullptr, nullptr);
    step();
    const auto lines = host.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "deleteTask 7"), lines.end())
        << "the reset stops the pack's download";
    EXPECT_EQ(popup->buttonText(), "Market_RetryDownload");
    EXPECT_TRUE(popup->isPausedOrFailed());
    EXPECT_TRUE(popup->pauseButton()->isEnabled());

    // The retry asks the host for the pack again.
    popup->onPauseDownload(nullptr);
    EXPECT_EQ(countCalls("startDownloadAll"), 2u);
}

}  // namespace
}  // namespace mokt::test
