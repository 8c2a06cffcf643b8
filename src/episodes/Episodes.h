#pragma once
// The episode classes by their zero-based index, for the story's scene directory.

namespace mokt {

struct SceneDirectory;

// Fills SceneDirectory::episode.
void installEpisodes(SceneDirectory& directory);

}  // namespace mokt
