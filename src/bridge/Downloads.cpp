/*
 * Starts and stops the host's downloads and remembers the newest request of each kind, which the
 * host's reports look up to find their delegate. A pack download takes its address and file name
 * from a property list, by episode slot and asset set, and passes them to the host. The asset set
 * index must therefore be set before a pack download starts.
 */
#include "bridge/Downloads.h"

#include "bridge/HostClasses.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/jni/HostCalls.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kAccessor = "getInstance";

// Returned by reference so that startDownload can replace the request and current() can read it.
// The reference is weak, so whoever made the request must keep it alive.
WeakRef<AssetsObject>& currentAssets() {
    static WeakRef<AssetsObject> request;
    return request;
}

WeakRef<DownloadObject>& currentDownload() {
    static WeakRef<DownloadObject> request;
    return request;
}

}  // namespace

// Read afresh on each call; an index other than 0 or 1 counts as the smallest set. The cases must
// stay in step with assetSetSuffix, or a pack would be saved under another set's name.
const char* assetSetAddressKey() {
    switch (SceneManager::sharedManager()->assetSetIndex) {
    case 0:
        return "url_ipadhd";
    case 1:
        return "url_hd";
    default:
        return "url_sd";
    }
}

const char* assetSetSuffix() {
    switch (SceneManager::sharedManager()->assetSetIndex) {
    case 0:
        return "_ipadhd";
    case 1:
        return "_hd";
    default:
        return "_sd";
    }
}

AssetsObject* AssetsObject::current() { return currentAssets().get(); }

void AssetsObject::startDownload() {
    // Set before the host call, so that even an early report finds this request.
    currentAssets() = this;
    callHost({host::kAssets, "startDownload", "()V", kAccessor});
}

DownloadObject* DownloadObject::current() { return currentDownload().get(); }

bool DownloadObject::setUpNode(int episodeIndex) {
    // Serves both as the row in the address list and as the number sent to the host.
    index = episodeIndex;
    return true;
}

void DownloadObject::startDownload() { start(index, "startDownload"); }

void DownloadObject::startAllEpisodesDownload() { start(kAllEpisodesSlot, "startDownloadAll"); }

void DownloadObject::start(int entryIndex, const char* method) {
    // The request becomes current even if the entry below proves unusable; that case is only
    // logged, and the delegate hears nothing.
    currentDownload() = this;
    const Value entry = readPropertyList("Menus/EpisodesURL.plist")[size_t(entryIndex)];
    const std::string address = entry[assetSetAddressKey()].asString();
    const std::string name = entry["fileName"].asString();
    if (address.empty() || name.empty()) {
        log("error: Menus/EpisodesURL.plist has no address or file name for pack %d", entryIndex);
        return;
    }
    url = address;
    const int indexArgument = entryIndex == kAllEpisodesSlot ? kAllEpisodesSlot : index;
    // The arguments follow the signature: file name, address, target folder, index. With asset set
    // 1, a fileName of "ep3" is sent as "ep3_hd", with the address found under "url_hd".
    callHost({host::kDownloads, method,
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", kAccessor},
             {name + assetSetSuffix(), address, FileUtils::shared().writablePath(),
              int32_t(indexArgument)});
    log("DownloadProvider: download %d started", indexArgument);
}

// Static, so a screen can stop a download by index without holding its request; the current
// request stays as it is.
void DownloadObject::stopOperation(int index) {
    const HostMethod method{host::kDownloads, "deleteTask", "(I)V", kAccessor};
    if (!hostCalls().has(method)) {
        log("####### delete not found");
        return;
    }
    callHost(method, {int32_t(index)});
}

void DownloadObject::stopDownloadAllOperation() {
    const HostMethod method{host::kDownloads, "pauseTask", "(I)V", kAccessor};
    if (!hostCalls().has(method)) {
        log("####### pauseTask not found");
        return;
    }
    callHost(method, {int32_t(kAllEpisodesSlot)});
}

}  // namespace mokt
