/*
 * Builds a centred card whose title, text and close button are children of the card's sprite, so
 * they move and scale with it. setUpLayer does all the work and returns false when a picture or
 * label cannot be made; the creator then sets the card in motion through background.
 */
#include "menus/dialogs/CustomPopupLayer.h"

#include "menus/dialogs/DialogLabels.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/layers/PopupWithOverlayLayer.h"
#include "story/settings/SceneManager.h"

namespace mokt {

bool CustomPopupLayer::setUpLayer(const std::string& title, const std::string& text) {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    // All three pictures are made before the first is used, so one missing frame ends the set-up
    // before anything is added.
    Sprite* body = Sprite::createWithSpriteFrameName("finalScene_popupBg");
    Sprite* closeN = Sprite::createWithSpriteFrameName("MainMenu_closeN");
    Sprite* closeS = Sprite::createWithSpriteFrameName("MainMenu_closeS");
    if (!body || !closeN || !closeS) {
        return false;
    }
    const Size win = Director::shared().winSize();
    body->setPosition(win.width / 2, win.height / 2);
    addChild(body);
    background = body;
    // Positions from here on are in the card's own space, measured from its lower left corner and
    // not from the window's.
    const Size inside = body->contentSize();

    SceneManager* settings = SceneManager::sharedManager();
    titleLabel = dialogTextLabel(title, settings->getTitileFont(), "25");
    textLabel = dialogTextLabel(text, settings->getTitileFont(), "12");
    if (!titleLabel || !textLabel) {
        return false;
    }
    // The title's top 10 points under the card's top edge.
    titleLabel->setPosition(inside.width / 2,
                            inside.height - 10 - titleLabel->contentSize().height / 2);
    body->addChild(titleLabel);
    textLabel->setPosition(inside.width / 2, inside.height / 2);
    body->addChild(textLabel);

    // onCloseTouched is virtual, so a derived class's override is what the button calls; the one
    // declared here does nothing.
    closeItem = MenuItemSprite::create(closeN, closeS,
                                       MenuCallback(this, &CustomPopupLayer::onCloseTouched));
    closeMenu = Menu::createWithItems(closeItem.get());
    const Size button = closeItem->contentSize();
    // The button ends 2 points inside the card's right edge and rises 2 above its top. On a card
    // of 200x150 a button of 30x30 is centred at (183, 137) and reaches 198 and 152.
    closeMenu->setPosition(inside.width - button.width / 2 - 2,
                           inside.height - button.height / 2 + 2);
    closeMenu->setTouchPriority(kDialogPriority);
    body->addChild(closeMenu);
    return true;
}

}  // namespace mokt
