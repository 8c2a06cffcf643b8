/*
 * Builds a message box from a title, a text and a close button on a slightly reduced card. Title,
 * text and button are added to the layer beside the card, not inside it, so the card's scale does
 * not shrink them and their positions are worked out from its centre.
 */
#include "menus/dialogs/MessageBoxLayer.h"

#include "menus/dialogs/DialogLabels.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kBackgroundScale = 0.9f;
// The close cross sits this far inside the body's top right corner.
constexpr float kCloseInset = 4;

}  // namespace

bool MessageBoxLayer::setUpLayer(const std::string& title, const std::string& text) {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("ParentalGate_sh01.plist");
    const Size win = Director::shared().winSize();
    Sprite* body = Sprite::createWithSpriteFrameName("ParentalGate_bg");
    Sprite* closeN = Sprite::createWithSpriteFrameName("ParentalGate_closeN");
    Sprite* closeS = Sprite::createWithSpriteFrameName("ParentalGate_closeS");
    if (!body || !closeN || !closeS) {
        return false;
    }
    body->setPosition(win.width / 2, win.height / 2);
    // The scale has to be set before boundingBox is read below, because that size includes it
    // while contentSize does not. A card 300 wide is drawn 270 wide, which gives the text 250.
    body->setScale(kBackgroundScale);
    addChild(body);
    background = body;

    SceneManager* settings = SceneManager::sharedManager();
    const bool rightToLeft = settings->isRightToLeft();
    const Point centre = body->position();
    // The size keys differ by writing direction: right-to-left titles use a smaller one, their
    // text a larger one.
    titleLabel = dialogTextLabel(title, settings->getTitileFont(), rightToLeft ? "15" : "20");
    textLabel = dialogTextLabel(text, settings->getSceneFont(), rightToLeft ? "16" : "15",
                                {body->boundingBox().size.width - 20, 0});
    if (!titleLabel || !textLabel) {
        return false;
    }
    titleLabel->setPosition(centre.x, centre.y + 30);
    addChild(titleLabel);
    const float titleY = titleLabel->position().y;
    // The text hangs 10 points under the title and grows downwards. With a title 24 high and a
    // text 40 high its centre is 12 + 20 + 10 = 42 below the title's.
    textLabel->setPosition(centre.x, titleY - titleLabel->contentSize().height / 2 -
                                         textLabel->contentSize().height / 2 - 10);
    addChild(textLabel);

    closeItem = MenuItemSprite::create(closeN, closeS,
                                       MenuCallback(this, &MessageBoxLayer::onCloseTouched));
    closeMenu = Menu::createWithItems(closeItem.get());
    const Size bodySize = body->boundingBox().size;
    // The inset applies to the button's centre: on a card drawn 270x180 it lies 131 right of and
    // 86 above the card's centre, so the button overlaps the corner.
    closeMenu->setPosition(centre.x + bodySize.width / 2 - kCloseInset,
                           centre.y + bodySize.height / 2 - kCloseInset);
    addChild(closeMenu);
    return true;
}

}  // namespace mokt
