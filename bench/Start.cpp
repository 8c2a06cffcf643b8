// Process start to first frame, with the real desktop host: host/run starts the virtual
// machine, which loads the library, launches the app and draws the first frame, which the
// script's one line saves as a picture. The figure is the time from starting the process to the
// picture's appearance on disk, so it includes writing it (an upper bound for the first frame).
// The run's whole time, exit included, is shown beside it.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Bench.h"
#include "Measures.h"

namespace mokt::bench {

int measureStart(const std::string& hostRun, const std::string& build) {
    namespace fs = std::filesystem;
    const fs::path scratch =
        fs::temp_directory_path() / ("mokt-bench-start-" + std::to_string(getpid()));
    std::vector<double> firstFrames, wholeRuns;
    bool ok = true;
    // The first start warms the file cache as a phone's second start would be; five are timed.
    for (int run = 0; run < 6 && ok; ++run) {
        fs::remove_all(scratch);
        fs::create_directories(scratch / "data");
        const std::string shot = (scratch / "first.png").string();
        const std::string script = (scratch / "script").string();
        std::ofstream(script) << "shot " << shot << "\n";
        const std::string data = (scratch / "data").string();

        const double start = nowMs();
        const pid_t child = fork();
        if (child == 0) {
            if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) {
                (void)quiet;
            }
            execl(hostRun.c_str(), hostRun.c_str(), build.c_str(), "--headless", "--size",
                  "1229x768", "--data", data.c_str(), "--script", script.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        double seen = -1;
        int status = 0;
        for (;;) {
            struct stat info {};
            if (seen < 0 && stat(shot.c_str(), &info) == 0) {
                seen = nowMs() - start;
            }
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child) {
                break;
            }
            usleep(500);
        }
        const double whole = nowMs() - start;
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && seen >= 0;
        if (run > 0) {
            firstFrames.push_back(seen);
            wholeRuns.push_back(whole);
        }
    }
    fs::remove_all(scratch);
    if (!ok) {
        std::fprintf(stderr, "bench: the host did not draw its first frame\n");
        return 1;
    }
    const double first = median(firstFrames);
    row("process start to first frame (desktop host, headless)", "1 s",
        format("%.0f ms (median of 5; whole run %.0f ms)", first, median(wholeRuns)),
        first <= 1000);
    return 0;
}

}  // namespace mokt::bench
