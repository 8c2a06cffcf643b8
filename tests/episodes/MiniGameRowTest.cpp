// The factory rows of game keys: they reach the games only through the directory's hook, and a
// key without a game makes nothing rather than something else.

#include <gtest/gtest.h>

#include "episodes/common/MiniGameRow.h"
#include "minigames/MiniGames.h"
#include "platform/actions/Actions.h"
#include "story/layers/PelkLayer.h"
#include "story/scenes/PelkScene.h"
#include "story/scenes/SceneDirectory.h"

namespace mokt::test {
namespace {

TEST(MiniGameRowTest, RowsAskTheHookWithTheirOwnKey) {
    SceneDirectory& directory = SceneDirectory::shared();
    directory.miniGame = nullptr;
    EXPECT_EQ(makeMiniGame<"Pacman">(), nullptr) << "an unfilled hook makes nothing";

    std::vector<std::string> asked;
    Ref<PelkScene> made = PelkScene::create();
    directory.miniGame = [&](const std::string& key) -> PelkScene* {
        asked.push_back(key);
        return key == "Pacman" ? made.get() : nullptr;
    };
    EXPECT_EQ(makeMiniGame<"Pacman">(), made.get());
    EXPECT_EQ(makeMiniGame<"FallingDatesIntro">(), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Pacman", "FallingDatesIntro"}));
    directory.miniGame = nullptr;
}

TEST(MiniGameRowTest, TheInstalledHookKnowsOnlyTheGameKeys) {
    SceneDirectory directory;
    installMiniGames(directory);
    ASSERT_TRUE(directory.miniGame);
    for (const char* key : {"pacman", "Pacman ", "", "CatchMuslimGame", "E01Scene09"}) {
        EXPECT_EQ(directory.miniGame(key), nullptr) << key;
    }
}

}  // namespace
}  // namespace mokt::test
