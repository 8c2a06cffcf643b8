#pragma once
// Stands in for the headless desktop host while the whole app runs inside a test: every host
// call is answered as that host answers it, sounds run silently on the frame clock and report
// their natural end through the library's voice-end callback (a sound that cannot be found ends
// at the next frame), and the last calls are kept for a failure report.

#include <deque>
#include <map>
#include <set>
#include <string>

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
    // Sound files the library asked for that do not exist.
    const std::set<std::string>& missingSounds() const { return missing_; }
    // The last calls, oldest first, as "name arg arg".
    const std::deque<std::string>& recentCalls() const { return recent_; }
    uint64_t callCount() const { return calls_; }

    // A sound file's length in seconds (MP3 frames or a WAV's data), 0 when it cannot be read.
    static double soundLength(const std::string& path);

private:
    struct Sound {
        double length = 0;
        double position = 0;
        bool loop = false;
        bool paused = false;
    };

    int play(const std::string& path, bool loop);
    void remove(const std::string& path, bool folder) const;

    std::string packageRoot_;
    std::string writablePath_;
    std::map<int, Sound> sounds_;
    std::map<std::string, double> lengths_;
    std::set<std::string> missing_;
    std::deque<std::string> recent_;
    uint64_t calls_ = 0;
    int nextId_ = 1;
};

}  // namespace mokt::test
