/*
 * Shows a card with a music switch and a close button over a dimmed screen. The layer itself is
 * the dimming, while the card and its controls sit on a second, transparent layer, so that closing
 * can fade one and shrink the other. The switch writes the music state to SceneManager and mutes
 * or unmutes through AudioManager. Closing ends in afterHide, which removes the layer and then
 * tells the delegate.
 */
#include "menus/mainmenu/MusicMuteLayer.h"

#include "menus/dialogs/DialogLabels.h"
#include "platform/actions/Actions.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr uint8_t kDimOpacity = 150;
constexpr float kBackgroundScale = 0.6f;
constexpr float kHideSeconds = 0.3f;

}  // namespace

bool MusicMuteLayer::setUpLayer() {
    const Size win = Director::shared().winSize();
    if (!ColorLayer::setUpLayer(Color4B{0, 0, 0, kDimOpacity}, win.width, win.height)) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    Sprite* card = Sprite::createWithSpriteFrameName("finalScene_popupBg");
    Sprite* closeN = Sprite::createWithSpriteFrameName("MainMenu_closeN");
    Sprite* closeS = Sprite::createWithSpriteFrameName("MainMenu_closeS");
    inner = ColorLayer::create(Color4B{0, 0, 0, 0}, win.width, win.height);
    if (!card || !closeN || !closeS || !inner) {
        return false;
    }
    addChild(inner);
    card->setPosition(win.width / 2, win.height / 2);
    card->setScale(kBackgroundScale);
    inner->addChild(card);
    background = card;
    const Point centre = card->position();
    // The bounding box includes the scale, unlike the content size: a picture 300 wide counts as
    // 180 at 0.6, which puts the close button 90 - 8 = 82 right of the centre.
    const Size size = card->boundingBox().size;

    SceneManager* settings = SceneManager::sharedManager();
    musicSwitch = settings->createSwitchControl(
        {centre.x, centre.y - 10}, this, SwitchCallback(this, &MusicMuteLayer::onMusicSwitched),
        inner);
    // The card works without a switch, but a missing title label below makes the setup fail.
    if (musicSwitch) {
        musicSwitch->setOn(settings->getMusicState());
        settings->switchOnChangeState(musicSwitch);
    }
    Label* title = dialogTextLabel(settings->getMenuText("Music"), settings->getTitileFont(), "14");
    if (!title) {
        return false;
    }
    title->setPosition(win.width / 2, win.height / 2 + 15);
    inner->addChild(title);

    closeItem =
        MenuItemSprite::create(closeN, closeS, MenuCallback(this, &MusicMuteLayer::onCloseTouched));
    closeMenu = Menu::createWithItems(closeItem.get());
    closeMenu->setPosition(centre.x + size.width / 2 - 8, centre.y + size.height / 2 - 8);
    inner->addChild(closeMenu);
    return true;
}

void MusicMuteLayer::onMusicSwitched(SwitchControl*, ControlEvent) {
    AudioManager* audio = AudioManager::sharedManager();
    SceneManager* settings = SceneManager::sharedManager();
    audio->playEffect("MainMenu_SwitchButton");
    // The new state is the opposite of the stored one, not read from the control. This relies on
    // setUpLayer having set the switch from that same stored state.
    const bool on = !settings->getMusicState();
    settings->setMusicState(on);
    if (on) {
        audio->unmuteMusic();
    } else {
        audio->muteMusic();
    }
}

void MusicMuteLayer::onCloseTouched(MenuItem* item) {
    if (item) {
        // A second touch during the 0.3 seconds of hiding would run the closing again.
        item->setEnabled(false);
    }
    // Both actions last equally long, so the card has shrunk away by the time afterHide removes
    // the layer.
    runAction(sequence(fadeTo(kHideSeconds, 0), call(this, &MusicMuteLayer::afterHide)));
    inner->runAction(scaleTo(kHideSeconds, 0));
}

void MusicMuteLayer::afterHide() {
    // Removal from the parent may drop the last reference, so the layer holds itself until the
    // method ends. The delegate is copied first and held weakly: a listener that is gone by then
    // reads as null and is not called.
    Ref<MusicMuteLayer> keep = this;
    WeakRef<MusicMuteDelegate> told = delegate;
    removeAllChildren();
    removeFromParent();
    if (MusicMuteDelegate* listener = told.get()) {
        listener->onAfterHideMusicMuteLayer();
    }
}

}  // namespace mokt
