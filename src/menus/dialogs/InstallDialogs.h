#pragma once
// Fills the story's hook for the force-update notice (the host's should-update call).

namespace mokt {

struct SceneDirectory;

void installForceUpdate(SceneDirectory& directory);

}  // namespace mokt
