/*
 * Builds the win card by describing it in a GameResultCard, letting layOutCard place the parts,
 * and then adding two texts. The first is placed from the laid-out background, so layOutCard must
 * have succeeded before background() is read.
 */
#include "minigames/dates/FallingDatesWinLayer.h"

#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kTitleDrop = 8;

}  // namespace

bool FallingDatesWinLayer::setUpLayer() {
    SpriteFrameCache::shared().addSpriteFramesWithFile("Game_FallingDates01_sh01.plist");
    const GameResultCard card{
        .background = "FallingDates_win",
        .titleKey = "FallingDates_Congratulations",
        .titleDrop = kTitleDrop,
        .raiseTitleInArabic = false,
        .replayNormal = "FallingDates_replayN",
        .replaySelected = "FallingDates_replayS",
        .nextNormal = "FallingDates_nextN",
        .nextSelected = "FallingDates_nextS",
    };
    if (!layOutCard(card)) {
        return false;
    }
    const Size win = Director::shared().winSize();
    const Point b = background()->position();
    const Size box = background()->boundingBox().size;
    // Sits 80 points above the background's lower edge: a background 200 high centred at y 160
    // puts it at 140.
    addText("FallingDates_Win", "12", {box.width - 40, 0},
            {win.width / 2, b.y - box.height / 2 + 80});
    addText("FallingDates_ThankYou", "8", {}, {win.width / 2 + 6, win.height / 2 + 40});
    return true;
}

}  // namespace mokt
