#pragma once
// Stands in for the headless desktop host while the whole app runs inside a test: every host
// call is answered as that host answers it, sounds run silently on the frame clock and report
// their natural end through the library's voice-end callback (a sound that cannot be found ends
// at the next frame), and the last calls are kept for a failure report.

#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/jni/HostCalls.h"

namespace mokt::test {

class DesktopHost : public HostCalls {
public:
    // Installed as the host seam while it lives. Relative sound paths lie in the package; files
    // and folders are removed only inside the writable path, as the host does.
    DesktopHost(std::string packageRoot, std::string writablePath);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::optional<HostValue> call(const HostMethod& method,
                                  std::initializer_list<HostValue> args) override;
    bool has(const HostMethod&) override { return true; }

    // The frame clock moved by dt: each playing sound that has run its length ends, reported
    // as the host reports it (the library handles it at its next frame).
    void advance(double dt);

    size_t playingCount() const { return sounds_.size(); }
    // Looping sounds that play (paused or not), by file.
    std::vector<std::string> loopingSounds() const;
    // Sound files the library asked for that do not exist.
    const std::set<std::string>& missingSounds() const { return missing_; }
    // The last calls, oldest first, as "name arg arg".
    const std::deque<std::string>& recentCalls() const { return recent_; }
    uint64_t callCount() const { return calls_; }

    // Where downloads come from: the built packs, found by the file name of their address.
    void setPacks(std::string folder) { packs_ = std::move(folder); }
    // Called before a pack download's file is written, to make room for its unpacking.
    std::function<void()> beforePackDownload;
    // Called when the shared assets' download lands, to put them in place (the desktop host
    // unpacks them itself).
    std::function<void()> onAssetsDownloaded;

    // A sound file's length in seconds (MP3 frames or a WAV's data), 0 when it cannot be read.
    static double soundLength(const std::string& path);

private:
    struct Sound {
        double length = 0;
        double position = 0;
        bool loop = false;
        bool paused = false;
        std::string file;
    };

    // A download runs for a second and a half of frames, telling its progress, then lands.
    struct Download {
        std::string source, target;
        bool all = false;
        bool paused = false;
        double done = 0;
        int told = 0;
    };

    int play(const std::string& path, bool loop);
    void remove(const std::string& path, bool folder) const;
    void startDownload(const std::vector<HostValue>& args, bool all);
    void advanceDownloads(double dt);

    std::string packageRoot_;
    std::string writablePath_;
    std::string packs_;
    std::map<int, Download> downloads_;
    // The shared assets' download, which the splash starts: seconds run, or -1.
    double assetsDownload_ = -1;
    std::map<int, Sound> sounds_;
    std::map<std::string, double> lengths_;
    std::set<std::string> missing_;
    std::deque<std::string> recent_;
    uint64_t calls_ = 0;
    // Every call to standard error as it comes (MOKT_MONKEY_TRACE set).
    bool trace_ = std::getenv("MOKT_MONKEY_TRACE") != nullptr;
    int nextId_ = 1;
};

}  // namespace mokt::test
