#pragma once
// Factory rows for the scene keys that name a mini-game. The episodes do not know the games:
// such a row asks the directory's mini-game hook, which the application fills at launch.

#include <algorithm>
#include <cstddef>
#include <string>

namespace mokt {

class PelkScene;

// The game scene of the key through the directory's hook; null (and logged) when the hook is
// not filled or makes nothing for the key.
PelkScene* miniGameScene(const std::string& key);

// A scene key spelled as a template argument, so that a row's plain function knows its key.
template <size_t N>
struct MiniGameKey {
    char text[N];
    constexpr MiniGameKey(const char (&key)[N]) { std::copy_n(key, N, text); }
};

// The create function of a row: {"Pacman", &makeMiniGame<"Pacman">}.
template <MiniGameKey Key>
PelkScene* makeMiniGame() {
    return miniGameScene(Key.text);
}

}  // namespace mokt
