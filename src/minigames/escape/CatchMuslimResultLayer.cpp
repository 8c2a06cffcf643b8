/*
 * Builds one card for both outcomes: the won flag picks the background, the title and the
 * description, while the buttons are shared. The sheets are loaded first, layOutCard places the
 * common parts, and the description and stars are then set off from the background.
 */
#include "minigames/escape/CatchMuslimResultLayer.h"

#include "platform/render/SpriteFrame.h"
#include "story/settings/SceneManager.h"

namespace mokt {

bool CatchMuslimResultLayer::setUpLayer(bool won) {
    const GameResultCard card{
        .background = won ? "CatchMuslimGame_winScree" : "CatchMuslimGame_loseScree",
        .titleKey = won ? "Game_Pacman_YouWin" : "Game_Pacman_YouLose",
        .titleDrop = 11,
        .raiseTitleInArabic = true,
        .replayNormal = "CatchMuslim_replayN",
        .replaySelected = "CatchMuslim_replayS",
        .nextNormal = "CatchMuslim_nextN",
        .nextSelected = "CatchMuslim_nextS",
    };
    // The game has loaded the sheets already; a card made on its own loads them here.
    SpriteFrameCache::shared().addSpriteFramesWithFile("CatchMuslimGame_sh01.plist");
    SpriteFrameCache::shared().addSpriteFramesWithFile("CatchMuslimGame_02_sh02.plist");
    if (!layOutCard(card)) {
        return false;
    }
    const Point b = background()->position();
    const Size box = background()->boundingBox().size;
    const bool arabic = SceneManager::sharedManager()->isRightToLeft();
    // The text is 150 points narrower than the background, so a 400-point card leaves it 250.
    addText(won ? "Game_CatchMuslim_WinDesc" : "Game_CatchMuslim_LoseDesc", arabic ? "11" : "10",
            {box.width - 150, 0}, {b.x + 17, b.y + 3});
    if (won) {
        // A missing stars frame only leaves the stars out; the card is still shown.
        if (Sprite* stars = Sprite::createWithSpriteFrameName("CatchMuslimGame_stars")) {
            stars->setPosition(b.x, b.y + 70);
            addChild(stars);
        }
    }
    return true;
}

}  // namespace mokt
