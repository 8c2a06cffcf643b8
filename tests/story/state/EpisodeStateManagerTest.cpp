// Where each episode's pack stands: the announced version of the all-episodes pack compared
// with the stored one when the main menu opens, and the reset that the push service can order.

#include <gtest/gtest.h>

#include "bridge/BridgeFixture.h"
#include "platform/files/PropertyList.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt {
namespace {

class EpisodeStateManagerTest : public test::BridgeFixture {
protected:
    EpisodeStateManagerTest() { states.downloads = {}; }
    ~EpisodeStateManagerTest() override { states.downloads = {}; }

    // The download list with the all-episodes pack announced at this version; `entries` short
    // of 8 makes a list that is cut off.
    void announce(double version, int entries = 8) {
        ValueArray list;
        for (int i = 0; i < entries; ++i) {
            list.push_back(ValueMap{{"version", 1.0}, {"state", 0}, {"fileName", "pack"}});
        }
        if (entries == 8) {
            list[7] = ValueMap{{"version", version},
                               {"state", EpisodeStateNotDownloaded},
                               {"fileName", "MoktAllEpisodes"}};
        }
        package.write("Menus/EpisodesURL.plist", "");
        writePropertyList(package / "Menus/EpisodesURL.plist", Value(std::move(list)));
    }

    int stateOf(int slot) const { return states.getMarketStateForEpisode(slot); }

    EpisodeStateManager& states = *EpisodeStateManager::sharedManager();
    UserDefault& store = UserDefault::shared();
};

TEST_F(EpisodeStateManagerTest, TheFirstMenuTakesThePackFromTheListAndANewerVersionAsksForItAgain) {
    announce(1.0);
    states.checkisEpisodesUpdated();
    EXPECT_EQ(stateOf(kAllEpisodesSlot), EpisodeStateNotDownloaded) << "the list's state";
    EXPECT_FLOAT_EQ(store.getFloatForKey("VERSION_EPISODE07", -1), 1.0f);
    EXPECT_EQ(stateOf(3), EpisodeStateNotSet) << "the episodes are left alone";
    EXPECT_FALSE(states.getMarketIsUpdatedForAllEpisodes());

    // The pack was installed; the same version announced again changes nothing.
    states.setMarketStateForAllEpisodes(EpisodeStateReady);
    states.setMarketStateForEpisode(kAllEpisodesSlot, EpisodeStateReady);
    states.checkisEpisodesUpdated();
    EXPECT_EQ(stateOf(kAllEpisodesSlot), EpisodeStateReady);
    EXPECT_EQ(stateOf(3), EpisodeStateReady);

    // A newer pack: every episode, and the pack, wait for the update.
    states.downloads[kAllEpisodesSlot] = DownloadObject::create(kAllEpisodesSlot);
    announce(1.5);
    states.checkisEpisodesUpdated();
    EXPECT_EQ(states.downloads[kAllEpisodesSlot], nullptr) << "the running request is forgotten";
    for (int slot = 0; slot <= kAllEpisodesSlot; ++slot) {
        EXPECT_EQ(stateOf(slot), EpisodeStateUpdateAnnounced) << slot;
    }
    EXPECT_EQ(store.getIntegerForKey("KEY_IS_DOWNLOAD_ALL_EPISODE", -1),
              EpisodeStateUpdateAnnounced);
    EXPECT_TRUE(states.getMarketIsUpdatedForAllEpisodes());
    EXPECT_FLOAT_EQ(store.getFloatForKey("VERSION_EPISODE07", -1), 1.5f);
}

TEST_F(EpisodeStateManagerTest, ACutListChecksNothing) {
    announce(2.0, 7);
    states.checkisEpisodesUpdated();
    EXPECT_EQ(store.getIntegerForKey("EpisodeInfo07", -1), -1);
    EXPECT_EQ(store.getFloatForKey("VERSION_EPISODE07", -1), -1);
}

TEST_F(EpisodeStateManagerTest, TheResetSendsInstalledPacksBackToBeFetched) {
    states.setMarketStateForEpisode(0, EpisodeStateReady);
    states.setMarketStateForEpisode(3, EpisodeStateReady);
    states.setMarketStateForEpisode(kAllEpisodesSlot, EpisodeStateReady);
    states.resetEpisodesCache();
    EXPECT_EQ(stateOf(0), EpisodeStateReady) << "the first episode comes with the app";
    EXPECT_EQ(stateOf(3), EpisodeStateNotDownloaded);
    EXPECT_TRUE(states.getMarketIsUpdatedForEpisode(3));
    EXPECT_EQ(stateOf(4), EpisodeStateNotSet) << "never set, left so";
    EXPECT_FALSE(states.getMarketIsUpdatedForEpisode(4));
    // The packs' folders are gone, so the all-episodes pack is to be fetched again too.
    EXPECT_EQ(stateOf(kAllEpisodesSlot), EpisodeStateNotDownloaded);
    EXPECT_TRUE(states.getMarketIsUpdatedForAllEpisodes());
    const std::vector<std::string> lines = host.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "deleteTask 3"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "deleteTask 7"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "deleteTask 4"), lines.end());
}

}  // namespace
}  // namespace mokt
