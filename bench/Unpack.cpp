// Unpacking the all-episodes pack with the library, against the system's unzip on the same file
// in the same run. Each is run five times into a fresh folder, alternating, and the medians are
// compared, so that the file's pages are equally warm for both.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Bench.h"
#include "Measures.h"
#include "menus/download/PackUnpacker.h"

namespace mokt::bench {
namespace {

// Runs unzip without a shell, so that no path is ever read as shell text.
bool runUnzip(const std::string& pack, const std::string& folder) {
    const pid_t child = fork();
    if (child == 0) {
        execlp("unzip", "unzip", "-q", "-o", pack.c_str(), "-d", folder.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace

int measureUnpack(const std::string& pack) {
    namespace fs = std::filesystem;
    const fs::path scratch =
        fs::temp_directory_path() / ("mokt-bench-unpack-" + std::to_string(getpid()));
    std::vector<double> ours, theirs;
    bool ok = true;
    for (int run = 0; run < 5 && ok; ++run) {
        const fs::path a = scratch / "library", b = scratch / "unzip";
        fs::remove_all(scratch);
        fs::create_directories(a);
        fs::create_directories(b);
        double start = nowMs();
        ok = PackUnpacker::unpack(pack, a.string() + "/");
        ours.push_back(nowMs() - start);
        start = nowMs();
        ok = runUnzip(pack, b.string()) && ok;
        theirs.push_back(nowMs() - start);
    }
    fs::remove_all(scratch);
    if (!ok) {
        std::fprintf(stderr, "bench: %s could not be unpacked by both\n", pack.c_str());
        return 1;
    }
    const double ratio = median(ours) / median(theirs);
    row("unpacking the all-episodes pack, against unzip", "1.2 x",
        format("%.2f x (%.0f ms against %.0f ms, %.1f MB)", ratio, median(ours), median(theirs),
               double(fs::file_size(pack)) / 1e6),
        ratio <= 1.2);
    return 0;
}

}  // namespace mokt::bench
