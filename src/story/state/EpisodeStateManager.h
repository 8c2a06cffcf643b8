#pragma once
// Where each episode's content stands (not downloaded, downloading, downloaded, unpacked),
// whether an update of it is pending, and the running download request of each slot (0 to 6
// the episodes, 7 the all-episodes pack), kept in the key-value store.

#include <array>

#include "bridge/Downloads.h"

namespace mokt {

enum EpisodeMarketState {
    EpisodeStateNotSet = 0,
    EpisodeStateUpdateAnnounced = 1,
    EpisodeStateNotDownloaded = 2,
    EpisodeStateDownloading = 3,
    EpisodeStateDownloaded = 4,
    EpisodeStateReady = 5,
};

class EpisodeStateManager {
public:
    static EpisodeStateManager* sharedManager();

    std::array<Ref<DownloadObject>, 8> downloads;

    int getMarketStateForEpisode(int index) const;
    void setMarketStateForEpisode(int index, int state);
    void setMarketStateForAllEpisodes(int state);
    bool getMarketIsUpdatedForEpisode(int index) const;
    void setMarketIsUpdatedForEpisode(int index, bool updated);
    bool getMarketIsUpdatedForAllEpisodes() const;
    void setMarketIsUpdatedForAllEpisodes(bool updated);
    void checkisEpisodesUpdated();
    void resetEpisodesCache();
};

}  // namespace mokt
