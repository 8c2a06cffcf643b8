/*
 * Slash-separated class paths, as JNI lookups expect them, for the bridge code that calls the
 * host. They must match the Java classes exactly, because the compiler can't check them.
 */
#pragma once
// The host's classes, each path held once.

namespace mokt::host {

inline constexpr const char* kMainClass = "zq/orvanta/TheMokt/TheMokt";
inline constexpr const char* kSocial = "zq/orvanta/TheMokt/social/SocialNetworksManager";
inline constexpr const char* kUtils = "zq/orvanta/TheMokt/util/Utils";
inline constexpr const char* kTracking = "zq/orvanta/TheMokt/tracking/TrackingManager";
inline constexpr const char* kParse = "zq/orvanta/TheMokt/Parse/ParseHelper";
inline constexpr const char* kAssets = "zq/orvanta/TheMokt/assets/AssetsManager";
inline constexpr const char* kDownloads = "zq/orvanta/TheMokt/download/DownloadProvider";
// The spelling "BlowDetecter" is part of the class name and recurs in the exported delegateBlow
// function, so both must change together.
inline constexpr const char* kBlowDetector = "zq/orvanta/TheMokt/util/BlowDetecter";
inline constexpr const char* kWebView = "org/qorm/utilities/KVWebView";
inline constexpr const char* kAudio = "org/qorm/utilities/AudioHelper";

}  // namespace mokt::host
