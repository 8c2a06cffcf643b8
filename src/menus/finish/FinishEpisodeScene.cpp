/*
 * Builds the scene shown after an episode and moves it on in steps that the scene and its banner
 * hand to each other. afterSceneShown starts the banner; when the banner has stayed its time it
 * calls afterBannerShown, which brings the home button and sends the banner up. Once the banner is
 * gone it calls showCommingSoon, or goes to the main menu itself after the last episode. Both
 * buttons are built hidden at their final places, which the slide-in methods then use as targets.
 * The episode index is read afresh from EpisodeManager wherever it is needed, so the scene keeps
 * no copy of it.
 */
#include "menus/finish/FinishEpisodeScene.h"

#include "menus/widgets/MenuKit.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt {
namespace {

// Indices start at 0, so 6 is the seventh episode; afterSceneShown compares against it to choose
// between card and main menu.
constexpr int kLastEpisodeIndex = 6;
constexpr int kReadyState = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr float kEaseRate = 3;
constexpr float kBannerPause = 0.3f;
constexpr Color3B kMarketLabelColor{135, 74, 59};

void playClick() { AudioManager::sharedManager()->playEffect("MainMenu_Button01"); }

}  // namespace

int finishedEpisodeIndex() { return EpisodeManager::sharedManager()->episodeIndex; }

// Looks up the episode after the finished one: with index 2 finished, the state of index 3 is
// returned.
int nextEpisodeState() {
    return EpisodeStateManager::sharedManager()->getMarketStateForEpisode(finishedEpisodeIndex() +
                                                                          1);
}

bool FinishEpisodeScene::setUpScene() {
    if (!GuiBaseScene::setUpScene()) {
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    // The episodes' pictures are the drawer's, in the HUD sheet.
    SpriteFrameCache::shared().addSpriteFramesWithFile("Hud_sh01.plist");
    const Size win = Director::shared().winSize();
    const Point origin = Director::shared().visibleOrigin();
    const int e = finishedEpisodeIndex();

    char path[64];
    // The number in the name is two above the zero-based index and padded to two digits: index 0
    // loads finalScene_Bg02.png, index 6 loads finalScene_Bg08.png.
    std::snprintf(path, sizeof path, "FinalScene_Bg/finalScene_Bg%.2d.png", e + 2);
    picturePath = path;
    Sprite* picture = Sprite::createWithFile(picturePath);
    // A missing picture is logged and replaced by an empty sprite, so the scene still comes up
    // with its banner and buttons.
    if (!picture) {
        log("error: the finish picture %s is missing", picturePath.c_str());
        picture = Sprite::create();
    }
    picture->setPosition(win.width / 2, win.height / 2);
    addChild(picture);

    ColorLayer* shade = ColorLayer::create(Color4B{0, 0, 0, 0});
    addChild(shade);

    // The home button's pictures are the other way round in the assets: the pressed picture
    // is its resting look.
    homeItem = menukit::button("commingSoon_homeS", "commingSoon_homeN",
                               MenuCallback(this, &FinishEpisodeScene::onHomeTouched));
    const Size home = homeItem->contentSize();
    Menu* homeMenu = Menu::createWithItems(homeItem.get());
    homeMenu->setPosition(origin.x + 10 + home.width / 2,
                          win.height - home.height / 2 - 10 - origin.y);
    addChild(homeMenu);
    homeItem->setVisible(false);
    // This is the item's place inside its menu, not on the screen; showHomeButton works in the
    // same coordinates.
    homePlace_ = homeItem->position();

    marketItem = menukit::button("commingSoon_marketN", "commingSoon_marketS",
                                 MenuCallback(this, &FinishEpisodeScene::onMarketTouched));
    const Size market = marketItem->contentSize();
    SceneManager* settings = SceneManager::sharedManager();
    Label* word = menukit::label(settings->getMenuText("GoToMarket"), settings->getDescFont(), "14",
                                 {market.width - 10, market.height - 10});
    if (!word) {
        return false;
    }
    word->setColor(kMarketLabelColor);
    word->setPosition(market.width / 2, market.height / 2 + 2);
    marketItem->addChild(word);
    marketMenu = Menu::createWithItems(marketItem.get());
    marketMenu->setPosition(origin.x + 10 + market.width / 2, origin.y + 10 + market.height / 2);
    addChild(marketMenu);
    marketItem->setVisible(false);
    marketPlace_ = marketItem->position();

    banner = NextEpisodeLayer::create();
    if (!banner) {
        return false;
    }
    addChild(banner, 0);
    return true;
}

// The banner only stores the value given here and acts on it after it has scaled out again, so the
// choice made now decides the end of the chain.
void FinishEpisodeScene::afterSceneShown() {
    GuiBaseScene::afterSceneShown();
    banner->showLayer(finishedEpisodeIndex() == kLastEpisodeIndex ? NextEpisodeGoHome
                                                                  : NextEpisodeShowCard);
    AudioManager::sharedManager()->playMusic("FinishScene_Music01", false);
}

// The pause is an action of the scene, while the banner is held weakly: if it is gone after 0.3 s,
// the home button still comes and only the move is skipped.
void FinishEpisodeScene::afterBannerShown(NextEpisodeLayer* shown) {
    WeakRef<NextEpisodeLayer> weak = shown;
    runAction(sequence(delay(kBannerPause), call(Callback<>::function([this, weak] {
                           showHomeButton();
                           if (NextEpisodeLayer* layer = weak.get()) {
                               layer->moveUp();
                           }
                       }))));
}

// The menu's centre lies half a button plus 10 below the top, so lifting the item by its height
// plus 10 puts it just outside. With a height of 60 it starts 70 higher, its lower edge on the top
// border, and slides back down by 70.
void FinishEpisodeScene::showHomeButton() {
    const float rise = homeItem->contentSize().height + 10;
    homeItem->setPosition(homePlace_.x, homePlace_.y + rise);
    homeItem->setVisible(true);
    homeItem->runAction(easeInOut(moveBy(kSlideSeconds, {0, -rise}), kEaseRate));
}

// Mirrors showHomeButton at the bottom: the item starts below its place and rises by the same
// distance.
void FinishEpisodeScene::showMarketButton() {
    const float rise = marketItem->contentSize().height + 10;
    marketItem->setPosition(marketPlace_.x, marketPlace_.y - rise);
    marketItem->setVisible(true);
    marketItem->runAction(easeInOut(moveBy(kSlideSeconds, {0, rise}), kEaseRate));
}

void FinishEpisodeScene::showCommingSoon() {
    CommingSoonLayer* card = CommingSoonLayer::create();
    // Without a card there is no other way on to the next episode, so the market button is brought
    // in directly.
    if (!card) {
        log("error: the next episode's card cannot be made");
        showMarketButton();
        return;
    }
    addChild(card, 0);
    card->initLayer();
    card->showLayer();
    if (nextEpisodeState() == kReadyState) {
        // Hides the menu and not the item, because showMarketButton makes only the item visible
        // and so cannot bring the button back.
        marketMenu->setVisible(false);
    }
}

void FinishEpisodeScene::onHomeTouched(MenuItem*) {
    playClick();
    SceneManager::sharedManager()->goToMainMenu(0, true);
}

void FinishEpisodeScene::onMarketTouched(MenuItem*) {
    playClick();
    // The menu for a market episode tilts down to its buttons like a fresh start, so the
    // child is never left on the sky.
    SceneManager::sharedManager()->goToMainMenu(finishedEpisodeIndex() + 1, false);
}

// Only stores a factory; a new scene is made each time the directory's hook is called.
void installFinishEpisode(SceneDirectory& directory) {
    directory.finishEpisode = []() -> Scene* { return FinishEpisodeScene::create(); };
}

}  // namespace mokt
