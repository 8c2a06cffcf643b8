// The market's showcase: paging through the seven episodes, an episode's download from the
// first touch to an unpacked pack (or a failed one, which marks nothing as installed), the
// share text and what leaving stops.

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "menus/dialogs/MessageBoxLayer.h"
#include "menus/mainmenu/MainMenuMarketLayer.h"
#include "menus/mainmenu/MenuBookStage.h"
#include "story/scenes/PelkDefaultScene.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/FillWord.h"

namespace mokt::test {
namespace {

// The tests call the showcase's touch handlers directly with a null sender, then read its labels,
// the episode states and the host calls recorded by the stage. In the download tests the test
// plays the host's part: it puts a pack into the writable folder where needed and then calls the
// progress, success or failure handler itself.
class MainMenuMarketTest : public MenuBookStage {
protected:
    void SetUp() override {
        MenuBookStage::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the code below would go on with a stage that is not ready.
        if (IsSkipped()) {
            return;
        }
        EpisodeStateManager::sharedManager()->setMarketStateForAllEpisodes(
            EpisodeStateNotDownloaded);
        // Stands in for the parental gate: it keeps the share data for the test to read and opens
        // no node. A call without share data empties the field again.
        SceneDirectory::shared().parentalGate =
            [this](int, const std::optional<ParentalGateEmailData>&,
                   std::optional<ParentalGateShareData> share) -> Node* {
            shared = std::move(share);
            return nullptr;
        };
        scene = PelkDefaultScene::create();
        show(scene);
        market = MainMenuMarketLayer::create();
        ASSERT_TRUE(market);
        scene->addChild(market);
    }
    void TearDown() override {
        // With an error code, remove reports a failure instead of throwing it, so the base
        // TearDown still runs. A file that was never written is no error.
        std::error_code ignored;
        std::filesystem::remove(packPath(), ignored);
        std::filesystem::remove(unpackedPath(), ignored);
        MenuBookStage::TearDown();
    }
    static std::string packPath() {
        return FileUtils::shared().writablePath() + "MoktAllEpisodes_hd.zip";
    }
    static std::string unpackedPath() {
        return FileUtils::shared().writablePath() + "market_unpacked.txt";
    }
    // A sound pack with one file, or bytes that are no pack at all.
    static void writePack(bool sound) {
        if (!sound) {
            // The temporary stream is closed at the end of this statement, so the bytes are on
            // disk before the market reads them.
            std::ofstream(packPath(), std::ios::binary) << "not a pack";
            return;
        }
        zipFile zip = zipOpen(packPath().c_str(), APPEND_STATUS_CREATE);
        // A failed ASSERT leaves only this helper. The test goes on and its own expectations then
        // fail too.
        ASSERT_NE(zip, nullptr);
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, "market_unpacked.txt", &info, nullptr, 0, nullptr, 0,
                                      nullptr, 0, Z_NO_COMPRESSION),
                  ZIP_OK);
        // 7 is the length of "episode" without its terminating zero.
        ASSERT_EQ(zipWriteInFileInZip(zip, "episode", 7), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        // Closing writes the zip's central directory, without which the file could not be read as
        // a pack.
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    }
    int state(int episode) const {
        return EpisodeStateManager::sharedManager()->getMarketStateForEpisode(episode);
    }

    Ref<PelkDefaultScene> scene;
    Ref<MainMenuMarketLayer> market;
    std::optional<ParentalGateShareData> shared;
};

TEST_F(MainMenuMarketTest, TheShowcasePagesThroughTheSevenEpisodesWithAFade) {
    EXPECT_EQ(market->counterLabel->string(), "1/7");
    // Previous on the first page stays there and does not wrap round to the seventh.
    market->onPrevTouched(nullptr);
    advance(0.4f);
    EXPECT_EQ(market->currentEpisode, 0);

    market->onNextTouched(nullptr);
    advance(0.1f);
    EXPECT_EQ(market->currentEpisode, 0) << "the old page fades out first";
    advance(0.3f);
    EXPECT_EQ(market->currentEpisode, 1);
    EXPECT_EQ(market->counterLabel->string(), "2/7");
    EXPECT_EQ(market->nameLabel->string(), market->episodes[1]["name"].asString());
    EXPECT_TRUE(market->bigPoints[1]->isVisible());
    EXPECT_FALSE(market->bigPoints[2]->isVisible());
    // From page 2 five touches reach page 7 and the other three must change nothing; with wrapping
    // the eight would end on 3/7. The 0.4 s let each fade finish before the next touch.
    for (int i = 0; i < 8; ++i) {
        market->onNextTouched(nullptr);
        advance(0.4f);
    }
    EXPECT_EQ(market->counterLabel->string(), "7/7");
}

TEST_F(MainMenuMarketTest, ADownloadedPackIsUnpackedAndOnlyASoundOneCountsAsInstalled) {
    SceneManager::sharedManager()->assetSetIndex = 1;
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    // The bad pack has to come first: the unpacked file of a sound one stays until TearDown and
    // would make the bad pack look unpacked.
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound);
        std::filesystem::remove(packPath());
        writePack(sound);
        states->setMarketStateForEpisode(0, EpisodeStateNotDownloaded);
        // Episode 3 is the witness that the pack serves all episodes: its flag is cleared by a
        // download started from episode 0, but only when the pack unpacks.
        states->setMarketIsUpdatedForEpisode(3, true);
        host.calls.clear();

        market->onDownloadTouched(nullptr);
        EXPECT_EQ(state(0), EpisodeStateDownloading);
        EXPECT_EQ(callsOf("startDownload").size(), 1u);
        market->onDownloadTouched(nullptr);
        EXPECT_EQ(callsOf("startDownload").size(), 1u) << "one download at a time";

        // The host reports the fraction done, as it does for the all-episodes pack.
        Value progress = Value(ValueMap{{"perc", Value("0.425000")}, {"index", Value("0")}});
        // The fraction arrives as text. 0.425 is 42.5 percent, which the label shows as 42, while
        // the bar is scaled by the full 0.425.
        market->onDownloadProgress(progress);
        EXPECT_EQ(market->progressLabel->string(), "42%");
        ASSERT_TRUE(market->progressBar);
        EXPECT_FLOAT_EQ(market->progressBar->scaleX(), 0.425f);
        EXPECT_TRUE(market->progressTrack->isVisible());

        // The host reports success in both passes, so it is the unpacking that decides between
        // ready and back to not downloaded.
        market->onDownloadSuccess(0);
        EXPECT_EQ(std::filesystem::exists(unpackedPath()), sound);
        EXPECT_EQ(state(0), sound ? EpisodeStateReady : EpisodeStateNotDownloaded);
        EXPECT_EQ(states->getMarketIsUpdatedForEpisode(3), !sound);
        EXPECT_EQ(callsOf("removeFile").size(), sound ? 1u : 0u) << "a sound pack is deleted";
    }
}

TEST_F(MainMenuMarketTest, AFailedDownloadShowsTheConnectionMessageAndCanBeRetried) {
    market->onDownloadTouched(nullptr);
    market->onDownloadFailed(0);
    EXPECT_EQ(state(0), EpisodeStateNotDownloaded);
    bool boxShown = false;
    for (const auto& child : scene->children()) {
        boxShown |= dynamic_cast<MessageBoxLayer*>(child.get()) != nullptr;
    }
    EXPECT_TRUE(boxShown);
    // Forgets the first start, so the one counted below can only be the retry.
    host.calls.clear();
    market->onDownloadTouched(nullptr);
    EXPECT_EQ(callsOf("startDownload").size(), 1u);
}

TEST_F(MainMenuMarketTest, PackNamesThatLeaveTheWritableFolderAreRefused) {
    for (const char* name : {"", "../MoktAllEpisodes_hd.zip", "sub/MoktAllEpisodes_hd.zip"}) {
        EXPECT_FALSE(MainMenuMarketLayer::uncompress(name)) << name;
    }
}

TEST_F(MainMenuMarketTest, TheShareTextFillsOnlyTheWordsPlaces) {
    market->onShareTouched(nullptr);
    ASSERT_TRUE(shared);
    const std::string word = SceneManager::sharedManager()->getMenuText("Share_Episode");
    // The page index 0 becomes the episode number "1" in the text, and the picture below carries
    // it as 01.
    EXPECT_EQ(shared->description, fillWord(word, {"1", market->episodes[0]["name"].asString()}));
    EXPECT_NE(shared->imageAddress->find("episode01_en"), std::string::npos);
}

TEST_F(MainMenuMarketTest, LeavingStopsEveryEpisodeDownload) {
    market->onDownloadTouched(nullptr);
    host.calls.clear();
    Director::shared().replaceScene(Scene::create());
    step();
    step();
    // Only one download was started, yet leaving deletes the task of each of the seven episodes.
    EXPECT_GE(callsOf("deleteTask").size(), 7u);
}

}  // namespace
}  // namespace mokt::test
