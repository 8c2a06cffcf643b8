/*
 * Describes the card to the shared result layout, then adds the heading, the description and, for
 * a win, the stars. The description and stars are placed relative to the background which that
 * layout provides.
 */
#include "minigames/maze/PacmanResultLayer.h"

#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kTitleDrop = 11;

}  // namespace

bool PacmanResultLayer::setUpLayer(bool won) {
    // Designated initialisers must follow the order in which GameResultCard declares its fields.
    const GameResultCard card{
        .background = "Game_Pacman_resultBg",
        .titleKey = won ? "Game_Pacman_YouWin" : "Game_Pacman_YouLose",
        .titleDrop = kTitleDrop,
        .raiseTitleInArabic = true,
        .replayNormal = "Game_Pacman_replayN",
        .replaySelected = "Game_Pacman_replayS",
        .nextNormal = "Game_Pacman_nextN",
        .nextSelected = "Game_Pacman_nextS",
    };
    // The maze has loaded the sheet already; a card made on its own loads it here.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Game_Pacman_sh01.plist");
    // Has to succeed before the code below, which reads background() without a null check.
    if (!layOutCard(card)) {
        return false;
    }
    const Size win = Director::shared().winSize();
    const Point b = background()->position();
    const Size box = background()->boundingBox().size;
    addText(won ? "Game_Pacman_Good" : "Game_Pacman_TryAgain", "8", {},
            {win.width / 2 + 6, win.height / 2 + 40});
    const bool arabic = SceneManager::sharedManager()->isRightToLeft();
    // The width is fixed at 20 less than the background's, so a background 300 wide gives 280.
    // Right-to-left text gets "14" here instead of "10".
    addText(won ? "Game_Pacman_WinDesc" : "Game_Pacman_LoseDesc", arabic ? "14" : "10",
            {box.width - 20, 0}, {b.x, b.y - 60});
    if (won) {
        // A missing picture only leaves the stars out; the card still counts as set up.
        if (Sprite* stars = Sprite::createWithSpriteFrameName("Game_Pacman_stars")) {
            stars->setPosition(b.x, b.y + 70);
            addChild(stars);
        }
    }
    return true;
}

}  // namespace mokt
