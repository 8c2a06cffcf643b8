#pragma once
// The two downloads that the host does for the book: the shared assets, fetched once on the
// first start, and the episode packs (one per episode, or all of them at once, slot 7). A
// screen makes the request, sets itself as its delegate, keeps it while it listens and starts
// it; the host's reports reach that delegate on the game thread.
//
// The process remembers the newest request of each kind weakly: a report that arrives after
// its request has gone reaches nobody.

#include <string>

#include "platform/core/Object.h"
#include "platform/files/Value.h"

namespace mokt {

// Listens to the shared-asset download.
class AssetsManagerDelegate {
public:
    virtual ~AssetsManagerDelegate() = default;
    virtual void onDownloadProgress(float percent) = 0;
    virtual void onDownloadSuccess() {}
    virtual void onDownloadFailed() {}
};

// Listens to the episode-pack downloads.
class DownloadManagerDelegate {
public:
    virtual ~DownloadManagerDelegate() = default;
    // {"perc": the host's value as "%f", "index": the episode index as "%i"}
    virtual void onDownloadProgress(const Value& progress) = 0;
    virtual void onDownloadSuccess(int index) = 0;
    virtual void onDownloadFailed(int index) = 0;
    virtual void onDownloadAllEpisodesSuccess() = 0;
    virtual void onDownloadAllEpisodesFailed() = 0;
};

class AssetsObject : public Creatable<AssetsObject, Object> {
public:
    bool setUpNode() { return true; }
    WeakRef<AssetsManagerDelegate> delegate;
    void startDownload();

    static AssetsObject* current();
};

// The slot of the all-episodes pack.
inline constexpr int kAllEpisodesSlot = 7;

class DownloadObject : public Creatable<DownloadObject, Object> {
public:
    bool setUpNode(int episodeIndex);

    WeakRef<DownloadManagerDelegate> delegate;
    std::string url;
    int index = 0;

    void startDownload();
    void startAllEpisodesDownload();
    static void stopOperation(int index);
    static void stopDownloadAllOperation();

    static DownloadObject* current();

private:
    void start(int entry, const char* method);
};

// The address key and file-name suffix of the current asset set.
const char* assetSetAddressKey();
const char* assetSetSuffix();

}  // namespace mokt
