/*
 * Makes a new game scene from a scene key by walking a small table of keys and creator functions.
 * installMiniGames puts that lookup into the directory's hook, so code holding the directory can
 * make a game without including its header.
 */
#include "minigames/MiniGames.h"

#include "minigames/dates/FallingDatesIntroScene.h"
#include "minigames/escape/CatchMuslimGameScene.h"
#include "minigames/maze/PacmanScene.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt {
namespace {

// A further game becomes reachable by key through one more row in kGames.
struct MiniGameRow {
    const char* key;
    PelkScene* (*create)();
};

// The scene keys of the episodes' lists that name a game, compared whole and case-sensitive.
constexpr MiniGameRow kGames[] = {
    {"Pacman", &createPacmanScene},
    {"FallingDatesIntro", &createFallingDatesIntroScene},
    {"CatchMuslimGame", &createCatchMuslimGameScene},
};

}  // namespace

PelkScene* createPacmanScene() { return PacmanScene::create(); }

PelkScene* createFallingDatesIntroScene() { return FallingDatesIntroScene::create(); }

PelkScene* createMiniGameScene(const std::string& key) {
    for (const MiniGameRow& row : kGames) {
        // Compares the characters, not the pointers, because the key is a std::string.
        if (key == row.key) {
            return row.create();
        }
    }
    return nullptr;
}

void installMiniGames(SceneDirectory& directory) { directory.miniGame = &createMiniGameScene; }

}  // namespace mokt

namespace mokt {

PelkScene* createCatchMuslimGameScene() { return CatchMuslimGameScene::create(); }

}  // namespace mokt
