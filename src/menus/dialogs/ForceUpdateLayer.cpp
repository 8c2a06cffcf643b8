/*
 * Builds the update notice and keeps it on screen. setUpLayer places the card, two texts and a
 * single button; if showsWhenAdded was set before the layer enters a scene, afterSceneShown starts
 * showing it. Once it is shown, afterShowLayer pauses the story scene beneath. The button opens
 * the store and hides nothing, so the notice is still there when the reader comes back.
 */
#include "menus/dialogs/ForceUpdateLayer.h"

#include "bridge/PelkAPI.h"
#include "menus/dialogs/DialogLabels.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace mokt {

bool ForceUpdateLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    // Works together with the empty onTouchBegan in the class: a touch beside the card must not
    // close the notice.
    closesOnOutsideTouch = false;
    SpriteFrameCache::shared().addSpriteFramesWithFile("ParentalGate_sh01.plist");
    const Size win = Director::shared().winSize();
    Sprite* body = Sprite::createWithSpriteFrameName("ParentalGate_bg");
    Sprite* buttonN = Sprite::createWithSpriteFrameName("ParentalGate_popupBtnN");
    Sprite* buttonS = Sprite::createWithSpriteFrameName("ParentalGate_popupBtnS");
    if (!body || !buttonN || !buttonS) {
        return false;
    }
    body->setPosition(win.width / 2, win.height / 2);
    addChild(body);
    background = body;
    const Point centre = body->position();
    // The texts and the button are added to this layer and not to the card, so they are placed
    // from the card's centre and its size as drawn.
    const Size bodySize = body->boundingBox().size;

    SceneManager* settings = SceneManager::sharedManager();
    const bool rightToLeft = settings->isRightToLeft();
    titleLabel = dialogTextLabel(settings->getMenuText("ForceUpdate_Titile"),
                                 settings->getTitileFont(), rightToLeft ? "20" : "25");
    // The text box follows the card: one of 300x200 gives a box of 260x50, centred on the card.
    textLabel = dialogTextLabel(settings->getMenuText("ForceUpdate_Desc"), settings->getSceneFont(),
                                "15", {bodySize.width - 40, bodySize.height / 4});
    if (!titleLabel || !textLabel) {
        return false;
    }
    titleLabel->setPosition(centre.x, centre.y + 46);
    addChild(titleLabel);
    textLabel->setPosition(centre);
    addChild(textLabel);

    updateItem = MenuItemSprite::create(buttonN, buttonS,
                                        MenuCallback(this, &ForceUpdateLayer::onUpdateTouched));
    const Size button = updateItem->contentSize();
    // The word's box stays 5 points inside the button on all sides, so a button of 150x40 gives a
    // box of 140x30.
    Label* word = dialogTextLabel(settings->getMenuText("Update"), settings->getSceneFont(), "15",
                                  {button.width - 10, button.height - 10});
    if (!word) {
        return false;
    }
    // The right-to-left font stands higher in its box.
    word->setPosition(button.width / 2, button.height / 2 - (rightToLeft ? 2 : 6));
    updateItem->addChild(word);
    updateMenu = Menu::createWithItems(updateItem.get());
    // The button's lower edge ends 16 points above the card's. With a card 200 high and a button
    // 40 high the centre is 100 - 20 - 16 = 64 below the card's centre.
    updateMenu->setPosition(centre.x, centre.y - bodySize.height / 2 + button.height / 2 + 16);
    addChild(updateMenu);
    return true;
}

void ForceUpdateLayer::afterSceneShown() {
    PopupWithOverlayLayer::afterSceneShown();
    // The layer can enter a scene more than once; shown_ lets it start showing itself on the first
    // time only. A creator that leaves showsWhenAdded false calls showLayer itself.
    if (showsWhenAdded && !shown_) {
        shown_ = true;
        showLayer();
    }
}

void ForceUpdateLayer::afterShowLayer() {
    PopupWithOverlayLayer::afterShowLayer();
    // The cast gives null when the running scene is not a PelkDefaultScene, and then nothing is
    // paused.
    if (auto* scene = dynamic_cast<PelkDefaultScene*>(Director::shared().runningScene())) {
        scene->pauseScene(true);
    }
}

void ForceUpdateLayer::onUpdateTouched(MenuItem*) { PelkAPI::sharedAPI()->goToiTunesStore(); }

}  // namespace mokt
