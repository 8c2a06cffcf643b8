// The two downloads: what the host is asked for, and the reports that reach the current
// request's delegate on the game thread, or nobody once it has gone.

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "bridge/Downloads.h"
#include "bridge/HostCallbacks.h"

namespace mokt {
namespace {

using Lines = std::vector<std::string>;

// A screen that follows both downloads and writes down what it hears.
class Screen : public Creatable<Screen, Object>,
               public AssetsManagerDelegate,
               public DownloadManagerDelegate {
public:
    bool setUpNode() { return true; }
    void onDownloadProgress(float percent) override {
        // std::to_string writes six decimals, so a report of 0.5 is heard as "assets 0.500000";
        // expected lines must carry the same digits.
        heard.push_back("assets " + std::to_string(percent));
    }
    void onDownloadSuccess() override { heard.push_back("assets success"); }
    void onDownloadFailed() override { heard.push_back("assets failed"); }
    // The overload for numbered packs gets one Value with both parts, and they are written as text
    // with the share first: 0.5 for pack 7 reads "progress 0.500000 7".
    void onDownloadProgress(const Value& progress) override {
        heard.push_back("progress " + progress["perc"].asString() + " " +
                        progress["index"].asString());
    }
    void onDownloadSuccess(int index) override {
        heard.push_back("success " + std::to_string(index));
    }
    void onDownloadFailed(int index) override {
        heard.push_back("failed " + std::to_string(index));
    }
    void onDownloadAllEpisodesSuccess() override { heard.push_back("all success"); }
    void onDownloadAllEpisodesFailed() override { heard.push_back("all failed"); }
    // One list for both downloads, in order of arrival, so a single comparison checks what came,
    // its order and that nothing else came.
    std::vector<std::string> heard;
};

class DownloadsTest : public test::BridgeFixture {
protected:
    // Runs after the base constructor, which has already pointed the package root at this test's
    // folder and reset the settings, so both the list and the asset set chosen here last into the
    // test.
    DownloadsTest() {
        std::string entries;
        for (int i = 0; i < 8; ++i) {
            entries += entry(i);
        }
        package.write("Menus/EpisodesURL.plist",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>" +
                          entries + "</array></plist>");
        // Set 1 picks the "url_hd" address and the "_hd" file name ending; 0 stands for "ipadhd"
        // and 2 for "sd".
        SceneManager::sharedManager()->assetSetIndex = 1;
    }

    // Entry i of the URL list; entry 3 lacks the address of the "hd" set.
    static std::string entry(int i) {
        const std::string n = std::to_string(i);
        std::string keys;
        for (const char* set : {"ipadhd", "hd", "sd"}) {
            // The std::string makes this compare the text and not the pointers. Entry 3 ends up
            // with "url_ipadhd" and "url_sd", so it has no address while set 1 is chosen.
            if (i != 3 || std::string(set) != "hd") {
                keys += std::string("<key>url_") + set + "</key><string>https://packs.example/" +
                        n + "_" + set + ".zip</string>";
            }
        }
        const std::string name = i == 7 ? "MoktAllEpisodes" : "Episode0" + n;
        return "<dict>" + keys + "<key>fileName</key><string>" + name +
               "</string><key>version</key><real>1.0</real><key>state</key><integer>2</integer>"
               "</dict>";
    }
    // The base class resets SceneManager when it is built but not when it is torn down, so the set
    // is put back here or it would stay changed after the test.
    ~DownloadsTest() override { SceneManager::sharedManager()->assetSetIndex = 2; }
};

TEST_F(DownloadsTest, APackIsAskedForByItsFileNameAddressAndIndex) {
    DownloadObject* request = DownloadObject::create(2);
    request->startDownload();
    // The index given is 1, yet the host is asked for entry 7: the all-episodes start goes by its
    // own slot and not by the request's index.
    DownloadObject::create(1)->startAllEpisodesDownload();
    SceneManager::sharedManager()->assetSetIndex = 0;
    DownloadObject::create(5)->startDownload();
    SceneManager::sharedManager()->assetSetIndex = 2;
    DownloadObject::create(6)->startDownload();
    const std::string d = data.path();
    // Each line reads method, file name with the set's ending, address, writable folder, index.
    // The set in force gives both ending and address, so entry 5 under set 0 becomes
    // Episode05_ipadhd and 5_ipadhd.zip.
    EXPECT_EQ(
        host.lines(),
        (Lines{"startDownload Episode02_hd https://packs.example/2_hd.zip " + d + " 2",
               "startDownloadAll MoktAllEpisodes_hd https://packs.example/7_hd.zip " + d + " 7",
               "startDownload Episode05_ipadhd https://packs.example/5_ipadhd.zip " + d + " 5",
               "startDownload Episode06_sd https://packs.example/6_sd.zip " + d + " 6"}));
    EXPECT_EQ(host.calls[0].classPath, "zq/orvanta/TheMokt/download/DownloadProvider");
    EXPECT_EQ(host.calls[0].accessor, "getInstance");
    EXPECT_EQ(host.calls[0].signature,
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    // The address that was looked up stays readable on the request after the start.
    EXPECT_EQ(request->url, "https://packs.example/2_hd.zip");
}

TEST_F(DownloadsTest, AMissingEntryOrAddressStartsNothing) {
    DownloadObject::create(3)->startDownload();  // no "url_hd"
    DownloadObject::create(8)->startDownload();  // no entry
    EXPECT_TRUE(host.calls.empty());
    package.write("Menus/EpisodesURL.plist", "broken");
    // The list was good when the two requests above used it, so a copy kept in memory from then
    // would let this start reach the host.
    DownloadObject::create(7)->startAllEpisodesDownload();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(DownloadsTest, StoppingTellsTheHostOrLogsItsLack) {
    DownloadObject::stopOperation(4);
    DownloadObject::stopDownloadAllOperation();
    // The two stops differ: a single pack's task is deleted by the index passed in, while the
    // all-episodes task is paused, under 7.
    EXPECT_EQ(host.lines(), (Lines{"deleteTask 4", "pauseTask 7"}));
    host.lack("deleteTask");
    host.lack("pauseTask");
    DownloadObject::stopOperation(4);
    DownloadObject::stopDownloadAllOperation();
    // Still the two calls of the first round: a method that the host lacks leaves a log line in
    // place of a recorded call.
    EXPECT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(logs.count("####### delete not found"), 1u);
    EXPECT_EQ(logs.count("####### pauseTask not found"), 1u);
}

TEST_F(DownloadsTest, ReportsReachTheNewestRequestsDelegateOnTheGameThread) {
    Ref<Screen> first = Screen::create();
    Ref<Screen> second = Screen::create();
    // Held to the end of the test, so the first screen's silence comes from the newer request
    // taking over and not from the older one having gone.
    Ref<DownloadObject> older = DownloadObject::create(7);
    older->delegate = first.get();
    older->startAllEpisodesDownload();
    Ref<DownloadObject> newer = DownloadObject::create(7);
    newer->delegate = second.get();
    newer->startAllEpisodesDownload();

    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateProgress(nullptr, nullptr, 7, 0.5f);
    // Reports are not matched against the request's index: 2 and 4 arrive at the delegate of a
    // request made for 7.
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateSuccess(nullptr, nullptr, 2);
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateFailed(nullptr, nullptr, 4);
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesFailed(nullptr, nullptr);
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesSuccess(nullptr, nullptr);
    EXPECT_TRUE(second->heard.empty()) << "nothing before the game thread's frame";
    // One frame hands over all five waiting reports, in the order in which the host sent them.
    step();
    EXPECT_TRUE(first->heard.empty());
    EXPECT_EQ(second->heard,
              (Lines{"progress 0.500000 7", "success 2", "failed 4", "all failed", "all success"}));
}

TEST_F(DownloadsTest, ReportsAfterTheRequestOrItsScreenHasGoneReachNobody) {
    Ref<Screen> screen = Screen::create();
    Ref<DownloadObject> request = DownloadObject::create(7);
    request->delegate = screen.get();
    request->startAllEpisodesDownload();

    // The screen leaves: its delegate slot reads empty.
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateProgress(nullptr, nullptr, 7, 0.25f);
    // Watches without owning. That it reads empty after the frame shows that neither the request's
    // delegate slot nor the waiting report keeps the screen alive.
    WeakRef<Screen> watch = screen.get();
    screen = nullptr;
    step();
    EXPECT_FALSE(watch);

    // The request itself goes, while a report is on its way.
    Ref<Screen> other = Screen::create();
    // This screen outlives the request, so its empty list can be put down to the request's going
    // alone.
    request->delegate = other.get();
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateSuccess(nullptr, nullptr, 7);
    request = nullptr;
    step();
    EXPECT_TRUE(other->heard.empty());
    // The current request is not kept alive by being current; the slot reads null once its owner
    // has let go.
    EXPECT_EQ(DownloadObject::current(), nullptr);
}

TEST_F(DownloadsTest, AssetReportsReachTheAssetRequestsDelegate) {
    Ref<Screen> screen = Screen::create();
    Ref<AssetsObject> request = AssetsObject::create();
    request->delegate = screen.get();
    request->startDownload();
    EXPECT_EQ(host.lines(), (Lines{"startDownload"}));
    EXPECT_EQ(host.calls[0].classPath, "zq/orvanta/TheMokt/assets/AssetsManager");
    EXPECT_EQ(host.calls[0].accessor, "getInstance");

    // Four reports go in and three are heard: a progress of 0 is not passed on, while 0.1 is.
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsProgress(nullptr, nullptr,
                                                                                0);
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsProgress(nullptr, nullptr,
                                                                                0.1f);
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsFailed(nullptr, nullptr);
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsSuccess(nullptr, nullptr);
    step();
    EXPECT_EQ(screen->heard,
              (Lines{"assets " + std::to_string(0.1f), "assets failed", "assets success"}));

    // Without a delegate, or after the request has gone, a report reaches nobody.
    request->delegate = nullptr;
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsFailed(nullptr, nullptr);
    // This frame delivers the report while the delegate slot is still empty; the delegate is put
    // back afterwards, so that the next silence has the lost request as its one cause.
    step();
    request->delegate = screen.get();
    Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsFailed(nullptr, nullptr);
    request = nullptr;
    step();
    EXPECT_EQ(screen->heard.size(), 3u);
    // Three failure reports were sent in this test, but the line is logged once, for the one that
    // found a delegate.
    EXPECT_EQ(logs.count("######## delegateFailed doe->getDelegate() NOT null"), 1u);
}

TEST_F(DownloadsTest, ADelegateThatLeavesInItsReportIsKeptForTheCall) {
    // The screen's only owner goes during the report, as a popup that closes itself.
    struct Closing : Screen {
        // Points at the test's own Ref, so that the callback can drop the last outside reference
        // to the very object it runs on.
        Ref<Screen>* owner = nullptr;
        void onDownloadAllEpisodesSuccess() override {
            *owner = nullptr;
            // Writes to a member after the owner has let go, which is valid only while the caller
            // holds a reference of its own for the length of the call.
            heard.push_back("closed");
        }
    };
    Ref<Screen> owner = create<Closing>();
    // The cast holds because the object was created as Closing just above, and the local Ref it
    // points to outlives the frame below.
    static_cast<Closing*>(owner.get())->owner = &owner;
    Ref<DownloadObject> request = DownloadObject::create(7);
    request->delegate = owner.get();
    request->startAllEpisodesDownload();
    Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesSuccess(nullptr, nullptr);
    step();
    // Nothing but the callback clears this Ref, so an empty one proves that the report was
    // delivered; the list of lines went with the screen.
    EXPECT_EQ(owner.get(), nullptr);
}

}  // namespace
}  // namespace mokt
