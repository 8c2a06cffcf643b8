/*
 * Drives the banner of the finish scene through one chain of actions, each ending in a callback
 * that starts the next. showLayer scales it in and waits, then hands over to the parent scene,
 * which must call moveUp for the banner to go on. From there it rises, fades and shrinks without
 * further help, and the state stored by showLayer decides what follows. From showLayer to that
 * last step takes 5.3 s: 0.3 in, 4 staying, 0.3 of pause in the scene, 0.5 rising and 0.2
 * shrinking.
 */
#include "menus/finish/FinishEpisodeScene.h"
#include "menus/widgets/MenuKit.h"
#include "platform/actions/Actions.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kScaleInSeconds = 0.3f;
constexpr float kStaySeconds = 4;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.6f;
constexpr float kScaleOutSeconds = 0.2f;
constexpr float kEaseRate = 3;

}  // namespace

bool NextEpisodeLayer::setUpLayer() {
    if (!GuiBaseLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    // The episodes' pictures are the drawer's, in the HUD sheet.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    const Size win = Director::shared().winSize();
    SceneManager* settings = SceneManager::sharedManager();

    border = menukit::frameSprite("finalScene_border");
    border->setPosition(win.width / 2, win.height / 2);
    addChild(border);
    const Size box = border->contentSize();

    statement = menukit::label(settings->getMenuText("FinishedEpisodeStatment"),
                               settings->getDescFont(), "14", {box.width - 30, box.height - 10},
                               TextAlignment::Center, VerticalTextAlignment::Top);
    if (!statement) {
        return false;
    }
    // The text becomes a child of the border, so its position is counted from the border's corner
    // and it moves along with it.
    statement->setColor(kDialogTextColor);
    if (settings->getLanguage() == PelkLanguageArabic) {
        statement->setPosition(box.width / 2, box.height / 2);
    } else {
        statement->setPosition(box.width / 2, box.height / 2 - 10);
    }
    border->addChild(statement);

    setPosition(0, 0);
    // Scale 0 keeps the finished layer out of sight until showLayer scales it to 1.
    setScale(0);
    return true;
}

void NextEpisodeLayer::showLayer(int newState) {
    state = newState;
    runAction(sequence(easeInOut(scaleTo(kScaleInSeconds, 1), kEaseRate), delay(kStaySeconds),
                       call(this, &NextEpisodeLayer::afterShowLayer)));
}

// With any other kind of parent nobody calls moveUp, and the banner stays where it is.
void NextEpisodeLayer::afterShowLayer() {
    if (auto* scene = dynamic_cast<FinishEpisodeScene*>(parent())) {
        scene->afterBannerShown(this);
    }
}

void NextEpisodeLayer::moveUp() {
    const float h = Director::shared().winSize().height;
    // The layer moves, not the border, which sits at half the window height inside it. With a
    // window of 320 and a border of 100 the layer rises by 100, so the border's centre goes from
    // 160 to 260 and its top edge ends 10 below the window's top.
    runAction(sequence(moveTo(kRiseSeconds, {0, h / 2 - border->contentSize().height / 2 - 10}),
                       call(this, &NextEpisodeLayer::hideLayer)));
    // The fades last 0.1 s longer than the rise, so they end while hideLayer is already shrinking
    // the banner.
    border->runAction(fadeOut(kFadeSeconds));
    statement->runAction(fadeOut(kFadeSeconds));
}

void NextEpisodeLayer::hideLayer() {
    runAction(sequence(easeInOut(scaleTo(kScaleOutSeconds, 0), kEaseRate),
                       call(this, &NextEpisodeLayer::afterHideLayer)));
}

void NextEpisodeLayer::afterHideLayer() {
    // Only NextEpisodeGoHome leaves the scene; both other states ask the parent for the card.
    if (state == NextEpisodeGoHome) {
        SceneManager::sharedManager()->goToMainMenu(0, true);
    } else if (auto* scene = dynamic_cast<FinishEpisodeScene*>(parent())) {
        scene->showCommingSoon();
    }
}

}  // namespace mokt
