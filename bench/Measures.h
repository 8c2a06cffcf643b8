#pragma once
// The measures of the bench program; each prints its rows and returns the exit status.

#include <string>

namespace mokt::bench {

// Every scene, or only the one of this key.
int measureBuilding(const std::string& only);
// Every scene, or only the one of this key.
int measureFrames(const std::string& only);
int measureSprites();
int measureDrawer();
int measureUnpack(const std::string& pack);
int measureMemory();
int measureStart(const std::string& hostRun, const std::string& build);

}  // namespace mokt::bench
