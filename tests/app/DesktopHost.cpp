/*
 * Plays the part of the Android host on a desktop: it receives the library's host calls, keeps
 * simulated sounds and downloads, and reports their progress and end through the library's JNI
 * callbacks. Calls only add, pause or drop entries; time passes when advance is called, which
 * moves everything on by the given seconds. Sounds last as long as their files say, while each
 * download takes a fixed time and ends in a real file copy. Finished entries leave their maps
 * before their end is reported, so that a callback finds the state already settled.
 */
#include "app/DesktopHost.h"

#include <jni.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "bridge/HostCallbacks.h"
#include "support/HostRecorder.h"

// The library's voice-end callback, which the host calls from its own thread.
extern "C" JNIEXPORT void JNICALL Java_org_qorm_utilities_AudioHelper_delegateVoiceEnd(JNIEnv*,
                                                                                       jclass,
                                                                                       jint id);

namespace mokt::test {
namespace {

constexpr size_t kRecentCalls = 40;
// Simulated time for a whole download, whatever the size of the file.
constexpr double kDownloadSeconds = 1.5;
constexpr int kProgressReports = 10;

// A file that cannot be opened gives an empty vector, for which both length readers return 0.
std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the number byte by byte, so the machine's own byte order does not matter. The casts come
// before the shifts because a high byte of 0x80 or more would not fit a shifted int. The caller
// makes sure that four bytes are there.
uint32_t little32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The sum of the MPEG audio frames' durations (layer III), after any ID3v2 tag.
double mp3Length(const std::vector<unsigned char>& data) {
    // Layer III bit rates in kbit/s, by the header's four-bit index; the first and last places
    // hold no usable rate and are rejected before the tables are read.
    static constexpr int kBitratesV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                            112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int kBitratesV2[16] = {0,  8,  16, 24,  32,  40,  48,  56,
                                            64, 80, 96, 112, 128, 144, 160, 0};
    // Rows follow the header's version bits: 0 is MPEG 2.5, 2 is MPEG-2 and 3 is MPEG-1. Row 1 is
    // reserved; the header test keeps its zeros from becoming a divisor.
    static constexpr int kRates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    size_t at = 0;
    if (data.size() > 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
        // The tag size has seven bits in each byte and leaves out the ten-byte header and the
        // optional footer. Bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio starts at 267, or
        // at 277 with a footer.
        const size_t size = size_t(data[6] & 0x7f) << 21 | size_t(data[7] & 0x7f) << 14 |
                            size_t(data[8] & 0x7f) << 7 | size_t(data[9] & 0x7f);
        at = 10 + size + ((data[5] & 0x10) ? 10 : 0);
    }
    double seconds = 0;
    while (at + 4 <= data.size()) {
        const unsigned char* h = &data[at];
        const int version = (h[1] >> 3) & 3;
        const int layer = (h[1] >> 1) & 3;
        const int bitrateIndex = h[2] >> 4;
        const int rateIndex = (h[2] >> 2) & 3;
        // A header needs eleven set sync bits, a known version, layer bits 1 (layer III), and
        // usable rate and bit rate indices. Checking all of them makes it less likely that stray
        // bytes pass for a frame.
        if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0 || version == 1 || layer != 1 || rateIndex == 3 ||
            bitrateIndex == 0 || bitrateIndex == 15) {
            ++at;  // not a frame header: look for the next one
            continue;
        }
        const int rate = kRates[version][rateIndex];
        const bool v1 = version == 3;
        const int bitrate = (v1 ? kBitratesV1 : kBitratesV2)[bitrateIndex] * 1000;
        // A frame's samples over 8 bits give the factor: 1152 / 8 = 144, or 576 / 8 = 72. At 128
        // kbit/s and 44100 Hz that is 18432000 / 44100, cut to 417 bytes, plus one when the
        // padding bit is set.
        const int bytes = (v1 ? 144 : 72) * bitrate / rate + ((h[2] >> 1) & 1);
        const auto length = size_t(bytes);
        seconds += double(v1 ? 1152 : 576) / rate;
        // At least one byte forward, so that the loop keeps moving.
        at += std::max<size_t>(length, 1);
    }
    return seconds;
}

// The "data" chunk's size over the "fmt " chunk's byte rate.
double wavLength(const std::vector<unsigned char>& data) {
    // Chunks start after the twelve-byte RIFF header, so anything shorter holds none.
    if (data.size() < 12 || std::string(data.begin(), data.begin() + 4) != "RIFF") {
        return 0;
    }
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= data.size();) {
        const std::string id(data.begin() + long(at), data.begin() + long(at) + 4);
        const uint32_t size = little32(&data[at + 4]);
        if (id == "fmt " && at + 20 <= data.size()) {
            // The byte rate stands 8 bytes into the chunk's body, which itself starts 8 bytes
            // after the chunk's id.
            byteRate = little32(&data[at + 16]);
        } else if (id == "data" && byteRate > 0) {
            // Uses the size the chunk declares: 176400 bytes at 88200 bytes a second last 2
            // seconds. A data chunk that comes before the format has no rate to divide by and is
            // passed over.
            return double(size) / byteRate;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

}  // namespace

// Both paths are later joined to names or compared as plain strings, and no slash is added here,
// so they must end with one.
DesktopHost::DesktopHost(std::string packageRoot, std::string writablePath)
    : packageRoot_(std::move(packageRoot)), writablePath_(std::move(writablePath)) {
    setHostCalls(this);
}

DesktopHost::~DesktopHost() { setHostCalls(nullptr); }

// Only the exact extension ".wav" selects the chunk reader; any other file is searched for MP3
// frames and has length 0 when none is found.
double DesktopHost::soundLength(const std::string& path) {
    const std::vector<unsigned char> data = readAll(path);
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".wav" ? wavLength(data) : mp3Length(data);
}

std::optional<HostValue> DesktopHost::call(const HostMethod& method,
                                           std::initializer_list<HostValue> args) {
    // The call is counted and recorded before it is acted on, because a refused download calls
    // back into the library from inside this method.
    ++calls_;
    std::string line(method.name);
    for (const HostValue& arg : args) {
        line += ' ' + HostRecorder::text(arg);
    }
    if (trace_) {
        std::fprintf(stderr, "host %s\n", line.c_str());
    }
    recent_.push_back(std::move(line));
    // The 41st call pushes out the oldest.
    if (recent_.size() > kRecentCalls) {
        recent_.pop_front();
    }

    const std::vector<HostValue> values(args);
    // A missing argument, or one of another type, reads as an empty string, and as -1 in the id
    // helper below.
    auto text = [&](size_t i) {
        const auto* s = i < values.size() ? std::get_if<std::string>(&values[i]) : nullptr;
        return s ? *s : std::string();
    };
    auto id = [&] {
        const auto* i = values.empty() ? nullptr : std::get_if<int32_t>(&values[0]);
        return i ? *i : -1;
    };
    const std::string_view name = method.name;
    if (name == "playAudio") {
        const auto* loop = values.size() > 1 ? std::get_if<bool>(&values[1]) : nullptr;
        return HostValue(int32_t(play(text(0), loop && *loop)));
    }
    if (name == "stopAudio") {
        // A stopped sound is dropped without a voice-end callback; that callback is for sounds
        // that run out in advance.
        sounds_.erase(id());
    } else if (name == "pauseAudio" || name == "resumeAudio") {
        if (auto it = sounds_.find(id()); it != sounds_.end()) {
            it->second.paused = name == "pauseAudio";
        }
    } else if (name == "getVolume") {
        return HostValue(sounds_.count(id()) ? 1.0f : 0.0f);
    } else if (name == "getStringDate") {
        // A fixed date keeps the answer the same on whatever day the tests run.
        return HostValue(std::string("29/12/2026"));
    } else if (name == "removeFile" || name == "removeDir") {
        // With no arguments this name means the app's assets; with arguments it means an episode
        // pack.
        remove(text(0), name == "removeDir");
    } else if (name == "startDownload" && values.empty()) {
        // A negative value means that no assets download runs. A second start while one runs keeps
        // its progress.
        if (assetsDownload_ < 0) {
            assetsDownload_ = 0;
        }
    } else if (name == "startDownload" || name == "startDownloadAll") {
        startDownload(values, name == "startDownloadAll");
    } else if (name == "pauseTask") {
        if (auto it = downloads_.find(id()); it != downloads_.end()) {
            it->second.paused = true;
        }
    } else if (name == "deleteTask") {
        // The task vanishes without a success or failure callback, so the library has to tell any
        // waiting screen itself.
        downloads_.erase(id());
    }
    // Calls handled above without an answer of their own end here too, with a neutral value that
    // fits the signature.
    return neutralAnswer(method.signature);
}

int DesktopHost::play(const std::string& path, bool loop) {
    // An id is used up even when the file is missing, so that every request gets its own voice
    // end.
    const int id = nextId_++;
    const std::string file = !path.empty() && path[0] == '/' ? path : packageRoot_ + path;
    auto known = lengths_.find(file);
    if (known == lengths_.end()) {
        // Lengths are remembered per file, so a sound played often is parsed once; -1 marks a
        // missing file, apart from 0 for one without readable audio.
        const double length = std::filesystem::is_regular_file(file) ? soundLength(file) : -1;
        known = lengths_.emplace(file, length).first;
    }
    if (known->second < 0) {
        missing_.insert(path);
    }
    // A sound that cannot be played ends at the next frame, as if it had played.
    const double length = std::max(0.0, known->second);
    // A sound of length 0 never loops, since advance takes the remainder by the length.
    sounds_[id] = {.length = length, .loop = loop && length > 0, .file = path};
    return id;
}

// (file name, address, destination folder, index): the pack named by the address's file name
// is stored as destination + file name + ".zip". A task that runs is not started twice; a
// paused one goes on.
void DesktopHost::startDownload(const std::vector<HostValue>& args, bool all) {
    auto text = [&](size_t i) {
        const auto* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
        return s ? *s : std::string();
    };
    const auto* index = args.size() > 3 ? std::get_if<int32_t>(&args[3]) : nullptr;
    if (!index) {
        return;
    }
    // Going on keeps the progress made so far and ignores the other arguments of the new call.
    if (auto running = downloads_.find(*index); running != downloads_.end()) {
        running->second.paused = false;
        return;
    }
    const std::string name = text(0);
    const std::string address = text(1);
    const std::string folder = text(2);
    // Only the part after the last slash counts: an address ending in "/a.zip" reads "a.zip" from
    // the packs folder. Without a slash, npos + 1 wraps to 0 and the whole address is the name.
    const std::string source = packs_ + address.substr(address.rfind('/') + 1);
    const int slot = *index;
    // The name must be a plain file name and the target must lie under the writable path. A
    // refusal is reported at once, before the library's own call has returned.
    if (name.empty() || name.find('/') != std::string::npos ||
        folder.rfind(writablePath_, 0) != 0 || !std::filesystem::is_regular_file(source)) {
        if (all) {
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesFailed(nullptr,
                                                                                        nullptr);
        } else {
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateFailed(nullptr, nullptr,
                                                                             slot);
        }
        return;
    }
    downloads_[slot] = {.source = source, .target = folder + name + ".zip", .all = all};
}

void DesktopHost::advanceDownloads(double dt) {
    if (assetsDownload_ >= 0) {
        assetsDownload_ += dt;
        if (assetsDownload_ >= kDownloadSeconds) {
            // Marked idle before the callbacks, so that a new start made from one of them is not
            // taken for the running download.
            assetsDownload_ = -1;
            if (onAssetsDownloaded) {
                // Runs before the library hears of the success, so files put in place here are
                // there when it looks for them.
                onAssetsDownloaded();
            }
            Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateShowSplash(nullptr, nullptr,
                                                                            JNI_FALSE);
            Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsSuccess(nullptr,
                                                                                       nullptr);
        } else {
            // Assets progress is a percentage from 0 to 100, whereas a pack's progress below is a
            // fraction from 0 to 1.
            Java_zq_orvanta_TheMokt_assets_AssetsManager_delegateDownloadAssetsProgress(
                nullptr, nullptr, float(100 * assetsDownload_ / kDownloadSeconds));
        }
    }
    std::vector<int> landed;
    for (auto& [index, download] : downloads_) {
        if (download.paused) {
            continue;
        }
        download.done = std::min(1.0, download.done + dt / kDownloadSeconds);
        // Progress is told when it enters a new tenth, and a long step skips some: 0.5 seconds
        // brings a pack to 0.33, which reports once, as step 3.
        const int tell = int(download.done * kProgressReports);
        if (tell > download.told) {
            download.told = tell;
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateProgress(
                nullptr, nullptr, index, float(download.done));
        }
        if (download.done >= 1) {
            landed.push_back(index);
        }
    }
    for (int index : landed) {
        // Copied out because the entry is erased next; with the slot free, the library can start
        // it again from the callback.
        const Download download = downloads_[index];
        downloads_.erase(index);
        if (beforePackDownload) {
            beforePackDownload();
        }
        // With an error code a failed copy does not throw, but becomes the failure callback that
        // the library expects.
        std::error_code error;
        std::filesystem::copy_file(download.source, download.target,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error && download.all) {
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesFailed(nullptr,
                                                                                        nullptr);
        } else if (error) {
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateFailed(nullptr, nullptr,
                                                                             index);
        } else if (download.all) {
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateAllEpisodesSuccess(nullptr,
                                                                                         nullptr);
        } else {
            Java_zq_orvanta_TheMokt_download_DownloadProvider_delegateSuccess(nullptr, nullptr,
                                                                              index);
        }
    }
}

void DesktopHost::advance(double dt) {
    advanceDownloads(dt);
    std::vector<int> ended;
    for (auto& [id, sound] : sounds_) {
        if (sound.paused) {
            continue;
        }
        sound.position += dt;
        // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0,
        // yet must end a one-second sound.
        if (sound.position + 1e-9 >= sound.length) {
            if (sound.loop) {
                // The overshoot carries into the next round: at 2.5 seconds a two-second loop goes
                // on from 0.5.
                sound.position = std::fmod(sound.position, sound.length);
            } else {
                ended.push_back(id);
            }
        }
    }
    // Ended sounds are reported after the loop, because a callback may play another sound and
    // change the map being walked.
    for (int id : ended) {
        sounds_.erase(id);
        Java_org_qorm_utilities_AudioHelper_delegateVoiceEnd(nullptr, nullptr, id);
    }
}

std::vector<std::string> DesktopHost::loopingSounds() const {
    std::vector<std::string> files;
    for (const auto& [id, sound] : sounds_) {
        if (sound.loop) {
            // Gives the path as the library asked for it, not the resolved file; paused loops are
            // listed too.
            files.push_back(sound.file);
        }
    }
    return files;
}

void DesktopHost::remove(const std::string& path, bool folder) const {
    namespace fs = std::filesystem;
    // Resolves ".." by text alone before the test: with "/w/" as the writable path, "/w/../x"
    // becomes "/x" and is refused.
    const fs::path target = fs::path(path).lexically_normal();
    const std::string inside = target.string();
    // Only below the writable path, never the path itself; links are removed, not followed.
    if (inside.size() <= writablePath_.size() || inside.rfind(writablePath_, 0) != 0 ||
        inside.find("..") != std::string::npos) {
        return;
    }
    std::error_code ignored;
    if (folder) {
        // Errors are ignored, so removing what is already gone does nothing.
        fs::remove_all(target, ignored);
    } else if (!fs::is_directory(fs::symlink_status(target, ignored))) {
        fs::remove(target, ignored);
    }
}

}  // namespace mokt::test
