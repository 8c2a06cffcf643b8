// The host's reports on the two downloads. Each copies its numbers and posts the work; the work
// looks the current request and its delegate up when it runs, on the game thread, so that a
// report about a request whose screen has gone reaches nobody.

#include <charconv>
#include <string>

#include "bridge/Downloads.h"
#include "bridge/HostCallbacks.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"

namespace {

using mokt::AssetsManagerDelegate;
using mokt::AssetsObject;
using mokt::DownloadManagerDelegate;
using mokt::DownloadObject;

void onGameThread(std::function<void()> work) {
    mokt::Director::shared().scheduler().performOnGameThread(std::move(work));
}

AssetsManagerDelegate* assetsDelegate() {
    AssetsObject* request = AssetsObject::current();
    return request ? request->delegate.get() : nullptr;
}

DownloadManagerDelegate* downloadDelegate() {
    DownloadObject* request = DownloadObject::current();
    return request ? request->delegate.get() : nullptr;
}

// Calls the delegate, which stays alive for the call even when it leaves the stage in it.
template <class Delegate, class Report>
void tell(Delegate* delegate, Report report) {
    if (delegate) {
        mokt::Ref<mokt::Object> keep = dynamic_cast<mokt::Object*>(delegate);
        report(*delegate);
    }
}

// Runs `report` on the delegate of the current pack download, if there is one then.
template <class Report>
void toDownloadDelegate(Report report) {
    onGameThread([report] { tell(downloadDelegate(), report); });
}

// As "%f" prints it, whatever the process locale.
std::string printedFixed(float value) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 6).ptr;
    return std::string(text, end);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsSuccess(JNIEnv*, jclass) {
    mokt::log("######## delegateDownloadAssetsSuccess  ");
    onGameThread(
        [] { tell(assetsDelegate(), [](AssetsManagerDelegate& d) { d.onDownloadSuccess(); }); });
}

JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsFailed(JNIEnv*, jclass) {
    onGameThread([] {
        tell(assetsDelegate(), [](AssetsManagerDelegate& d) {
            mokt::log("######## delegateFailed doe->getDelegate() NOT null ");
            d.onDownloadFailed();
        });
    });
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsProgress(
    JNIEnv*, jclass, jfloat percent) {
    // A report of nothing done yet is not passed on.
    if (percent == 0) {
        return;
    }
    const float copied = percent;
    onGameThread([copied] {
        tell(assetsDelegate(), [copied](AssetsManagerDelegate& d) {
            mokt::log("######## delegateDownloadAssetsProgress percent %f", double(copied));
            d.onDownloadProgress(copied);
        });
    });
}

JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateSuccess(JNIEnv*, jclass, jint index) {
    const int copied = index;
    toDownloadDelegate([copied](DownloadManagerDelegate& d) { d.onDownloadSuccess(copied); });
}

JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateFailed(JNIEnv*, jclass, jint index) {
    const int copied = index;
    toDownloadDelegate([copied](DownloadManagerDelegate& d) { d.onDownloadFailed(copied); });
}

JNIEXPORT void JNICALL Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateProgress(
    JNIEnv*, jclass, jint index, jfloat value) {
    const int copiedIndex = index;
    const float copiedValue = value;
    toDownloadDelegate([copiedIndex, copiedValue](DownloadManagerDelegate& d) {
        d.onDownloadProgress(mokt::Value(mokt::ValueMap{
            {"perc", printedFixed(copiedValue)},
            {"index", std::to_string(copiedIndex)},
        }));
    });
}

JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesSuccess(JNIEnv*, jclass) {
    toDownloadDelegate([](DownloadManagerDelegate& d) { d.onDownloadAllEpisodesSuccess(); });
}

JNIEXPORT void JNICALL
Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesFailed(JNIEnv*, jclass) {
    toDownloadDelegate([](DownloadManagerDelegate& d) { d.onDownloadAllEpisodesFailed(); });
}

}  // extern "C"
