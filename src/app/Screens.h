#pragma once
// The screens above the story (the episodes, the menus, the end of an episode, the games),
// which the story reaches through the scene directory: the launch installs them, and so does
// anything else that runs the whole app.

namespace mokt {

void installScreens();

}  // namespace mokt
