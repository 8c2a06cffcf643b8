#pragma once
// The game scenes as the episode classes' factories make them: each function makes the scene of
// one scene key ("Pacman" in episode 1, "FallingDatesIntro" in episode 3), or null when it cannot
// be made.

namespace mokt {

class PelkScene;

PelkScene* createPacmanScene();
PelkScene* createFallingDatesIntroScene();
// "CatchMuslimGame" in episode 7.
PelkScene* createCatchMuslimGameScene();

}  // namespace mokt
