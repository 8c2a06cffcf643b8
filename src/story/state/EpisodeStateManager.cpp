#include "story/state/EpisodeStateManager.h"

#include <cstdio>

#include "bridge/PelkAPI.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"

namespace mokt {
namespace {

std::string indexed(const char* key, int index) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%.2d", key, index);
    return text;
}

UserDefault& store() { return UserDefault::shared(); }

}  // namespace

EpisodeStateManager* EpisodeStateManager::sharedManager() {
    static EpisodeStateManager manager;
    return &manager;
}

int EpisodeStateManager::getMarketStateForEpisode(int index) const {
    return store().getIntegerForKey(indexed("EpisodeInfo", index), 0);
}

void EpisodeStateManager::setMarketStateForEpisode(int index, int state) {
    store().setIntegerForKey(indexed("EpisodeInfo", index), state);
    store().flush();
}

void EpisodeStateManager::setMarketStateForAllEpisodes(int state) {
    store().setIntegerForKey("KEY_IS_DOWNLOAD_ALL_EPISODE", state);
    for (int i = 0; i <= 6; ++i) {
        setMarketStateForEpisode(i, state);
    }
    store().flush();
}

bool EpisodeStateManager::getMarketIsUpdatedForEpisode(int index) const {
    return store().getBoolForKey(indexed("UPDATE_EPISODE", index), false);
}

void EpisodeStateManager::setMarketIsUpdatedForEpisode(int index, bool updated) {
    store().setBoolForKey(indexed("UPDATE_EPISODE", index), updated);
    store().flush();
}

bool EpisodeStateManager::getMarketIsUpdatedForAllEpisodes() const {
    return store().getBoolForKey("UPDATE_ALL_EPISODES", false);
}

void EpisodeStateManager::setMarketIsUpdatedForAllEpisodes(bool updated) {
    store().setBoolForKey("UPDATE_ALL_EPISODES", updated);
    store().flush();
}

void EpisodeStateManager::checkisEpisodesUpdated() {
    const Value list = readPropertyList("Menus/EpisodesURL.plist");
    if (list.size() < 8) {
        return;
    }
    const Value& entry = list[size_t(kAllEpisodesSlot)];
    // Forgotten, not released: the download popup owns its running request.
    downloads[kAllEpisodesSlot] = nullptr;
    const float version = entry["version"].asFloat();
    const std::string stateKey = indexed("EpisodeInfo", kAllEpisodesSlot);
    const std::string versionKey = indexed("VERSION_EPISODE", kAllEpisodesSlot);
    if (store().getIntegerForKey(stateKey, -1) == -1) {
        store().setIntegerForKey(stateKey, entry["state"].asInt<int>());
        store().setFloatForKey(versionKey, version);
    } else if (version > store().getFloatForKey(versionKey, -1)) {
        // The pending update reaches the disk first: a store that holds the new version must
        // also hold the update, or a kill between two flushes would lose it for good.
        setMarketIsUpdatedForAllEpisodes(true);
        store().setFloatForKey(versionKey, version);
        store().setIntegerForKey(stateKey, EpisodeStateUpdateAnnounced);
        setMarketStateForAllEpisodes(EpisodeStateUpdateAnnounced);
    }
}

void EpisodeStateManager::resetEpisodesCache() {
    // The states say "to be fetched again" on disk before any folder goes, the pack's update
    // mark first: a kill anywhere in between leaves a download to offer, never a ready mark
    // over missing files.
    //
    // The packs' files are gone with their folders: the all-episodes pack is to be fetched
    // again too, so that Play never opens scenes without files. Its own slot keeps the state
    // the version check gave it (an announced update leaves it at 1 after the download), so
    // the downloaded flag of the pack counts as well.
    if (getMarketStateForEpisode(kAllEpisodesSlot) > EpisodeStateUpdateAnnounced ||
        store().getBoolForKey("MoktEpisodesDownloaded", false)) {
        setMarketIsUpdatedForAllEpisodes(true);
        DownloadObject::stopOperation(kAllEpisodesSlot);
        downloads[kAllEpisodesSlot] = nullptr;
        store().setIntegerForKey("KEY_IS_DOWNLOAD_ALL_EPISODE", EpisodeStateNotDownloaded);
        setMarketStateForEpisode(kAllEpisodesSlot, EpisodeStateNotDownloaded);
        // The host drops a stopped download without a word: a screen that waits for the pack
        // hears that it failed and offers to try again, rather than waiting for ever.
        if (DownloadObject* request = DownloadObject::current()) {
            if (DownloadManagerDelegate* waiting = request->delegate.get()) {
                Ref<Object> keep = dynamic_cast<Object*>(waiting);
                waiting->onDownloadAllEpisodesFailed();
            }
        }
    }
    for (int index = 1; index <= 6; ++index) {
        if (getMarketStateForEpisode(index) > EpisodeStateUpdateAnnounced) {
            DownloadObject::stopOperation(index);
            downloads[size_t(index)] = nullptr;
            setMarketStateForEpisode(index, EpisodeStateNotDownloaded);
            setMarketIsUpdatedForEpisode(index, true);
        }
    }
    const std::string writable = FileUtils::shared().writablePath();
    for (const char* folder : {"hd", "ipadhd", "sd", "Audio"}) {
        PelkAPI::sharedAPI()->removeDirectorFromPath(writable + folder);
    }
}

}  // namespace mokt
