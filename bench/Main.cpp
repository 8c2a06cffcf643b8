// mokt_bench MEASURE [ARGS]: runs one measure and prints its rows of the table (see Bench.h).
// What the measure does on the way goes to standard error.

#include <cstdio>
#include <string>

#include "Measures.h"

int main(int argc, char** argv) {
    const std::string measure = argc > 1 ? argv[1] : "";
    const std::string first = argc > 2 ? argv[2] : "";
    const std::string second = argc > 3 ? argv[3] : "";
    using namespace mokt::bench;
    if (measure == "build") {
        return measureBuilding(first);
    }
    if (measure == "frames") {
        return measureFrames(first);
    }
    if (measure == "sprites") {
        return measureSprites();
    }
    if (measure == "drawer") {
        return measureDrawer();
    }
    if (measure == "unpack" && !first.empty()) {
        return measureUnpack(first);
    }
    if (measure == "memory") {
        return measureMemory();
    }
    if (measure == "start" && !second.empty()) {
        return measureStart(first, second);
    }
    std::fprintf(
        stderr,
        "usage: mokt_bench build [KEY] | frames [KEY] | sprites | drawer | unpack PACK | memory"
        " | start HOST_RUN BUILD_DIR\n");
    return 2;
}
