/*
 * Builds the pieces that surround play: sprite buttons, their menus, a lives strip held on one
 * frame, and the card that ends a game. The button helpers pass null along, so a missing normal
 * frame ends as a null menu for the caller to test. For a result layer, layOutCard does the whole
 * set-up, including the base class's, and addText adds to it. presentResult then puts the card and
 * a veil on the game, while showLayer makes the card grow.
 */
#include "minigames/GameFrame.h"

#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkDefaultScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr uint8_t kVeilOpacity = 150;
constexpr float kButtonSpacing = 160;
constexpr float kButtonsAboveCardBottom = 37;
constexpr float kArabicTitleRaise = 4;
constexpr Size kTitleBox{132, 0};

}  // namespace

// Returns null when the normal frame is missing. playMenu and exitMenu accept that null, so the
// calls can be nested without a test in between.
MenuItemSprite* gameButton(const std::string& normal, const std::string& selected,
                           MenuCallback callback) {
    Sprite* up = Sprite::createWithSpriteFrameName(normal);
    Sprite* down = Sprite::createWithSpriteFrameName(selected);
    if (!up) {
        return nullptr;
    }
    return MenuItemSprite::create(up, down, std::move(callback));
}

Menu* playMenu(MenuItem* item) {
    if (!item) {
        return nullptr;
    }
    Director& director = Director::shared();
    Menu* menu = Menu::createWithItems(item);
    // The menu itself is moved and its item stays at the menu's origin. With a visible origin of 0
    // and a button 60 high, y is 0 + 30 + 20 = 50.
    menu->setPosition(director.winSize().width / 2,
                      director.visibleOrigin().y + item->contentSize().height / 2 + 20);
    return menu;
}

Menu* exitMenu(MenuItem* item) {
    if (!item) {
        return nullptr;
    }
    Director& director = Director::shared();
    const Point origin = director.visibleOrigin();
    const Size size = item->contentSize();
    Menu* menu = Menu::createWithItems(item);
    // The origin is taken off the top because the visible area is inset there as well as at the
    // bottom. A window 320 high, an origin of 10 and a button 40 high give 320 - 20 - 10 - 10 =
    // 280.
    menu->setPosition(origin.x + size.width / 2 + 10,
                      director.winSize().height - size.height / 2 - 10 - origin.y);
    return menu;
}

// The section numbers run against the lives: 0 gives "Idle4", 2 gives "Idle2", and 3 or any other
// value gives "Idle1".
void updateLivesWithValue(AnimationNode* strip, int lives) {
    if (!strip) {
        return;
    }
    const char* section = "Idle1";
    switch (lives) {
    case 0:
        section = "Idle4";
        break;
    case 1:
        section = "Idle3";
        break;
    case 2:
        section = "Idle2";
        break;
    default:
        break;
    }
    strip->play(section, Loop::Yes);
    strip->pause();
}

// Adds the card but does not scale it; the caller starts showLayer on the card, with the same
// seconds if the two are to finish together. The veil starts fully transparent.
Layer* presentResult(Node* game, Node* card, float seconds, int z) {
    const Size win = Director::shared().winSize();
    ColorLayer* veil = ColorLayer::create(Color4B{0, 0, 0, 0}, win.width, win.height);
    game->addChild(card, z);
    game->addChild(veil, z - 1);
    veil->runAction(easeInOut(fadeTo(seconds, kVeilOpacity), kGameEaseRate));
    return veil;
}

void GameResultLayer::showLayer(float seconds) {
    // Set at once, so that the card is not drawn at full size before the action's first step.
    setScale(0);
    runAction(sequence(easeInOut(scaleTo(seconds, 1), kGameEaseRate),
                       call(this, &GameResultLayer::afterShow)));
}

void GameResultLayer::onClose(MenuItem*) {
    // When the running scene is of another type, the button does nothing.
    if (auto* scene = dynamic_cast<PelkDefaultScene*>(Director::shared().runningScene())) {
        scene->onNext();
    }
}

void GameResultLayer::onRetry(MenuItem*) { EpisodeManager::sharedManager()->resetScene(); }

// Only the base set-up and the background can make this fail. The title and the buttons are left
// out when they cannot be made.
bool GameResultLayer::layOutCard(const GameResultCard& card) {
    if (!GuiBaseLayer::setUpLayer()) {
        return false;
    }
    const Size win = Director::shared().winSize();
    SceneManager* settings = SceneManager::sharedManager();
    background_ = Sprite::createWithSpriteFrameName(card.background);
    if (!background_) {
        return false;
    }
    background_->setPosition(win.width / 2, win.height / 2);
    addChild(background_);
    // b is the card's centre, so its edges lie half a box away. For a card 200 high centred at
    // 160, the buttons stand at 160 - 100 + 37 = 97.
    const Point b = background_->position();
    const Size box = background_->boundingBox().size;

    title_ = Label::create(settings->getMenuText(card.titleKey), settings->getTitileFont(),
                           float(settings->getFontSize("16")), kTitleBox);
    if (title_) {
        title_->setColor({255, 255, 255});
        float y = b.y + box.height / 2 - title_->boundingBox().size.height / 2 - card.titleDrop;
        if (card.raiseTitleInArabic && settings->isRightToLeft()) {
            y += kArabicTitleRaise;
        }
        title_->setPosition(win.width / 2, y);
        addChild(title_);
    }

    MenuItemSprite* replay = gameButton(card.replayNormal, card.replaySelected,
                                        MenuCallback(this, &GameResultLayer::onRetry));
    MenuItemSprite* next = gameButton(card.nextNormal, card.nextSelected,
                                      MenuCallback(this, &GameResultLayer::onClose));
    // Both buttons or neither: one missing frame leaves the card without a menu.
    if (replay && next) {
        Menu* buttons = Menu::createWithItems(replay, next);
        buttons->alignItemsHorizontallyWithPadding(kButtonSpacing);
        buttons->setPosition(win.width / 2, b.y - box.height / 2 + kButtonsAboveCardBottom);
        addChild(buttons);
    }
    return true;
}

// The position is in the layer's coordinates, not the background's, because the text becomes a
// child of the layer. Returns null when the label cannot be made.
Label* GameResultLayer::addText(const std::string& key, const std::string& sizeKey, Size dimensions,
                                Point position) {
    SceneManager* settings = SceneManager::sharedManager();
    Label* text = Label::create(settings->getMenuText(key), settings->getSceneFont(),
                                float(settings->getFontSize(sizeKey)), dimensions);
    if (!text) {
        return nullptr;
    }
    text->setColor(kGameTextColor);
    text->setPosition(position);
    addChild(text);
    return text;
}

}  // namespace mokt
