// The all-episodes popup: the progress arithmetic, pause and resume, the failure's retry state,
// and the unpacking that ends in the main menu or, for a damaged pack, in the retry state with
// nothing marked ready.

#include <zip.h>

#include <cstdio>

#include "menus/MenusFixture.h"
#include "menus/download/DownloadEpisodesLayer.h"
#include "platform/scene/Scene.h"
#include "story/scenes/SceneDirectory.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt::test {
namespace {

// Takes the all-episodes popup through its download by calling the handlers that the host would
// call, with progress() building a report whose numbers are texts, as the handler expects them. A
// success unpacks the pack within the call and queues the bar's steps and the finish, which run at
// the next step(); the tests look at both moments. Episode states, settings and the scene
// directory are shared objects outside the popup, so the fixture installs its main menu hook and
// takes it out again.
Value progress(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%f", double(value));
    return Value(ValueMap{{"perc", Value(std::string(text))}, {"index", Value("7")}});
}

class DownloadEpisodesLayerTest : public MenusFixture {
protected:
    DownloadEpisodesLayerTest() {
        SceneDirectory::shared().mainMenu = [this](int, bool) -> Scene* {
            ++mainMenus;
            // An empty scene stands in for the main menu; the counter tells how often the popup
            // asked for one.
            return Scene::create();
        };
        scene = Scene::create();
        show(scene);
    }
    // The hook holds the address of this fixture, while the directory outlives it. Left in place,
    // it would count into a destroyed object.
    ~DownloadEpisodesLayerTest() override { SceneDirectory::shared().mainMenu = nullptr; }

    DownloadEpisodesLayer* makePopup() {
        DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
        scene->addChild(popup, 50);
        return popup;
    }

    // The pack the host would have left: `count` small files, the first one damaged if asked.
    void writePack(int count, bool damaged = false) {
        const std::string path = writable + "MoktAllEpisodes_sd.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (int i = 0; i < count; ++i) {
            zip_fileinfo info{};
            const std::string name = "assets/Episodes/file" + std::to_string(i) + ".txt";
            // Method 0 stores the bytes unpacked, so the text CONTENTS stands in the file as it is
            // and can be found below.
            zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0,
                                Z_NO_COMPRESSION);
            zipWriteInFileInZip(zip, "CONTENTS", 8);
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        if (damaged) {
            // This mode changes bytes in place; a plain write mode would empty the pack first.
            FILE* file = std::fopen(path.c_str(), "r+b");
            ASSERT_NE(file, nullptr);
            std::string bytes(4096, '\0');
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
            // The first match is the data of the first entry, whose stored checksum still belongs
            // to CONTENTS, so unpacking XONTENTS must fail. The seek is also required between
            // reading from and writing to the same stream.
            std::fseek(file, long(bytes.find("CONTENTS")), SEEK_SET);
            std::fputc('X', file);
            std::fclose(file);
        }
    }

    // Episode 0 is read as a sample for the whole set, since the popup downloads the episodes as
    // one pack.
    int state() const { return EpisodeStateManager::sharedManager()->getMarketStateForEpisode(0); }

    Scene* scene = nullptr;
    int mainMenus = 0;
};

TEST_F(DownloadEpisodesLayerTest, ProgressFillsTheBarFromFiveToNinetyPerCent) {
    // The rows fit this rule: from 10 per cent up, ten is taken off, and a result under 5 shows as
    // 0. So 0.05 stays 5%, 0.12 gives 12 - 10 = 2 and shows 0%, and 0.5 gives 40%. The last tenth
    // of the bar is left for the unpacking.
    const struct {
        float host;
        const char* text;
        float bar;
    } kCases[] = {
        {0.0f, "0%", 0},
        {0.01f, "0%", 0},
        {0.05f, "5%", 0.05f},
        {0.1f, "0%", 0},
        {0.12f, "0%", 0},
        {0.5f, "40%", 0.4f},
        {1.0f, "90%", 0.9f},
        {-0.5f, "0%", 0},
        {INFINITY, "0%", 0},
        // Above 90 the fraction is taken as it comes, its per cent held within an int.
        {1e20f, "2147483647%", 1e20f},
    };
    for (const auto& c : kCases) {
        // Every row needs a fresh popup, because an earlier report would already have enabled the
        // pause button and moved the bar.
        DownloadEpisodesLayer* popup = makePopup();
        popup->onDownloadProgress(progress(c.host));
        EXPECT_EQ(popup->percentText(), c.text) << c.host;
        EXPECT_FLOAT_EQ(popup->bar()->scaleX(), c.bar) << c.host;
        // The first positive report makes the pause button usable.
        EXPECT_EQ(popup->pauseButton()->isEnabled(), c.host > 0 && c.host < INFINITY) << c.host;
        popup->removeFromParent();
    }
}

TEST_F(DownloadEpisodesLayerTest, TheKnobFollowsTheBarOneReportBehind) {
    DownloadEpisodesLayer* popup = makePopup();
    const float barX = popup->bar()->position().x;
    EXPECT_FLOAT_EQ(popup->knob()->position().x, barX - 12);
    popup->onDownloadProgress(progress(0.5f));
    // The knob moved to the end of the bar as it was before the report (empty).
    EXPECT_FLOAT_EQ(popup->knob()->position().x, barX - 10);
    // This report takes the bar to 0.5, yet the knob goes to 0.4, where the first report left the
    // bar. The knob is thus placed before the bar gets its new length.
    popup->onDownloadProgress(progress(0.6f));
    EXPECT_FLOAT_EQ(popup->knob()->position().x,
                    barX + popup->bar()->contentSize().width * 0.4f - 10);
    // The popup may have no separate label for the per cent, so its place is checked when there is
    // one.
    if (popup->percentLabel()) {
        EXPECT_FLOAT_EQ(popup->percentLabel()->position().x, popup->knob()->position().x + 15);
    }
}

TEST_F(DownloadEpisodesLayerTest, ShowingStartsTheDownloadAndPauseResumesIt) {
    DownloadEpisodesLayer* popup = makePopup();
    popup->show();
    // show() alone must not start the download; it begins once the popup has appeared, within the
    // next 1.1 seconds.
    EXPECT_EQ(countCalls("startDownloadAll"), 0u);
    advance(1.1f);
    EXPECT_EQ(popup->opacity(), 255);
    EXPECT_EQ(state(), EpisodeStateDownloading);
    ASSERT_EQ(countCalls("startDownloadAll"), 1u);
    // The line is kept because resuming has to send exactly the same command again: pack name,
    // path, target folder and index.
    const std::string start = lastCall("startDownloadAll");
    EXPECT_EQ(start, "startDownloadAll MoktAllEpisodes_sd packs/MoktAllEpisodes_sd.zip " +
                         writable + " 7");

    // One handler serves the button in all its states. Called while the download runs, it pauses
    // task 7; called again, it starts the download anew.
    popup->onPauseDownload(nullptr);
    EXPECT_EQ(lastCall("pauseTask"), "pauseTask 7");
    EXPECT_EQ(popup->buttonText(), "Market_ResumeDownload");
    EXPECT_TRUE(popup->isPausedOrFailed());

    popup->onPauseDownload(nullptr);
    EXPECT_EQ(lastCall("startDownloadAll"), start);
    EXPECT_EQ(countCalls("startDownloadAll"), 2u);
    EXPECT_EQ(popup->buttonText(), "Market_PauseDownload");
    EXPECT_FALSE(popup->isPausedOrFailed());
}

TEST_F(DownloadEpisodesLayerTest, AFailureLeavesTheRetryState) {
    DownloadEpisodesLayer* popup = makePopup();
    popup->show();
    advance(1.1f);
    // A report comes first so that the failure has a bar at 0.4 and a moved knob to put back.
    popup->onDownloadProgress(progress(0.5f));
    popup->onDownloadAllEpisodesFailed();
    EXPECT_EQ(state(), EpisodeStateNotDownloaded);
    EXPECT_EQ(popup->buttonText(), "Market_RetryDownload");
    EXPECT_TRUE(popup->isPausedOrFailed());
    EXPECT_EQ(popup->percentText(), "0%");
    EXPECT_FLOAT_EQ(popup->bar()->scaleX(), 0);
    // The knob returns to its starting place, 12 left of the bar, and not to the 10 that a report
    // would give.
    EXPECT_FLOAT_EQ(popup->knob()->position().x, popup->bar()->position().x - 12);
    EXPECT_TRUE(popup->pauseButton()->isEnabled());
    EXPECT_TRUE(logged("message box DownloadConnectioError: DownloadConnectioErrorDesc"));

    // The retry starts the download again; the states stay 2 until it succeeds.
    popup->onPauseDownload(nullptr);
    EXPECT_EQ(countCalls("startDownloadAll"), 2u);
    EXPECT_EQ(state(), EpisodeStateNotDownloaded);
}

TEST_F(DownloadEpisodesLayerTest, AGoodPackIsUnpackedAndOpensTheMainMenu) {
    // The twelve steps below fit one step for every 25 / 10 = 2 files. Counting from 90 they would
    // reach 102, which is why the text has to be held at 100%.
    writePack(25);
    DownloadEpisodesLayer* popup = makePopup();
    popup->onDownloadAllEpisodesSuccess();
    // Before the next step() the files are unpacked and the removal of the pack is requested, but
    // the episodes count as downloaded and not yet as ready, and the pause button is off.
    EXPECT_EQ(state(), EpisodeStateDownloaded);
    EXPECT_EQ(popup->buttonText(), "Market_UnZipping");
    EXPECT_FALSE(popup->pauseButton()->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(writable + "assets/Episodes/file24.txt"));
    EXPECT_EQ(lastCall("removeFile"), "removeFile " + writable + "MoktAllEpisodes_sd.zip");
    EXPECT_EQ(mainMenus, 0);

    step();
    // Twelve steps were queued; the text stops at 100%.
    EXPECT_EQ(popup->percentText(), "100%");
    EXPECT_FLOAT_EQ(popup->bar()->scaleX(), 1.0f);
    EXPECT_EQ(state(), EpisodeStateReady);
    EXPECT_EQ(mainMenus, 1);
    // The flags are on disk already.
    UserDefault::purgeShared();
    UserDefault& store = UserDefault::shared();
    EXPECT_TRUE(store.getBoolForKey(kEpisodesDownloadedKey));
    // The default is true, so a missing key would fail here: the flag must really have been stored
    // as false.
    EXPECT_FALSE(store.getBoolForKey(kEpisodesStartedDownloadKey, true));
    EXPECT_FALSE(EpisodeStateManager::sharedManager()->getMarketIsUpdatedForAllEpisodes());
}

TEST_F(DownloadEpisodesLayerTest, FewerThanTenEntriesStepOncePerEntry) {
    // For five files, 5 / 10 is 0 in whole numbers, so the step is held at one file. That gives 90
    // + 5 = 95, and the text ends there although the unpacking is complete.
    writePack(5);
    DownloadEpisodesLayer* popup = makePopup();
    popup->onDownloadAllEpisodesSuccess();
    step();
    EXPECT_EQ(popup->percentText(), "95%");
    EXPECT_EQ(popup->unpackCount(), 95);
}

TEST_F(DownloadEpisodesLayerTest, ADamagedPackEndsInTheRetryStateWithNothingReady) {
    // The first round has a pack with a damaged first entry. The second has no pack at all,
    // because the first round deletes it at its end. Both must end in the same state.
    for (bool missing : {false, true}) {
        if (!missing) {
            writePack(12, true);
        }
        DownloadEpisodesLayer* popup = makePopup();
        popup->onDownloadAllEpisodesSuccess();
        step();
        EXPECT_EQ(state(), EpisodeStateNotDownloaded);
        EXPECT_EQ(popup->buttonText(), "Market_RetryDownload");
        EXPECT_TRUE(popup->isPausedOrFailed());
        EXPECT_TRUE(popup->pauseButton()->isEnabled());
        EXPECT_FALSE(UserDefault::shared().getBoolForKey(kEpisodesDownloadedKey));
        // The host's record is not cleared between the rounds, so this covers both: after a
        // failure the popup does not ask for the pack's removal.
        EXPECT_EQ(countCalls("removeFile"), 0u);
        EXPECT_EQ(mainMenus, 0);
        popup->removeFromParent();
        std::filesystem::remove(writable + "MoktAllEpisodes_sd.zip");
    }
}

TEST_F(DownloadEpisodesLayerTest, TheHookShowsThePopupAndItStopsListeningWhenItLeaves) {
    installDownloadEpisodesLayer(SceneDirectory::shared());
    Layer* made = SceneDirectory::shared().downloadEpisodesLayer(nullptr);
    auto* popup = dynamic_cast<DownloadEpisodesLayer*>(made);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup, 50);
    // Nobody calls show() here, so a request after this wait proves that the hook itself showed
    // the popup.
    advance(1.1f);
    ASSERT_NE(popup->request(), nullptr);
    EXPECT_EQ(popup->request()->delegate.get(), popup);
    // Holding the request lets the test read its delegate after the popup has left the scene.
    Ref<DownloadObject> request = popup->request();
    popup->removeFromParent();
    EXPECT_EQ(request->delegate.get(), nullptr);
    // The directory is shared with other tests, so the hook is taken out again.
    SceneDirectory::shared().downloadEpisodesLayer = nullptr;
}

TEST(DownloadEpisodesPack, TheFileFollowsTheAssetSet) {
    EXPECT_EQ(DownloadEpisodesLayer::packFileName(0), "MoktAllEpisodes_ipadhd.zip");
    EXPECT_EQ(DownloadEpisodesLayer::packFileName(1), "MoktAllEpisodes_hd.zip");
    EXPECT_EQ(DownloadEpisodesLayer::packFileName(2), "MoktAllEpisodes_sd.zip");
    // Set 2 and a number beyond the known sets both get the sd pack, so an unexpected value still
    // yields a file name.
    EXPECT_EQ(DownloadEpisodesLayer::packFileName(7), "MoktAllEpisodes_sd.zip");
}

}  // namespace
}  // namespace mokt::test
