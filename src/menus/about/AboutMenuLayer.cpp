/*
 * Builds the about dialog around a centred background: a tab view with four pages, a close button,
 * a row with rate and share, and a web view laid over the page area. setUpLayer places all of it
 * relative to the background and loads the values page at once; after that onTabClicked swaps the
 * web page or hides the web view. Rate and share call PelkAPI and then close the dialog. hideLayer
 * removes the web view and empties webView, which is why the tab handler tests it before use.
 */
#include "menus/about/AboutMenuLayer.h"

#include "bridge/PelkAPI.h"
#include "menus/about/AboutConfig.h"
#include "menus/widgets/MenuKit.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kPageWidth = 308;
constexpr float kPageHeight = 211;
constexpr float kParentsPageHeight = 200;
constexpr float kRateShareGap = 238;

void playClick() { AudioManager::sharedManager()->playEffect("MainMenu_Button01"); }

}  // namespace

bool AboutMenuLayer::setUpLayer() {
    if (!PopupWithOverlayLayer::setUpLayer()) {
        return false;
    }
    // The sheet is loaded before pictures are asked for by their frame names.
    SpriteFrameCache::shared().addSpriteFramesWithFile("AboutMenu_sh01.plist");
    SceneManager* settings = SceneManager::sharedManager();
    const Size win = Director::shared().winSize();
    Sprite* bgSprite = menukit::frameSprite("aboutMenu_bg");
    bgSprite->setPosition(win.width / 2, win.height / 2);
    addChild(bgSprite);
    background = bgSprite;
    const Point bg = bgSprite->position();
    const Size bs = bgSprite->contentSize();

    // The frame starts 4 points inside the background's left edge and is centred on it vertically,
    // since 142 is half of 284.
    tabView = TabView::create(Rect{{bg.x - bs.width / 2 + 4, bg.y - 142}, {308, 284}});
    if (!tabView) {
        return false;
    }
    addChild(tabView);
    tabView->setDelegate(this);
    tabView->setTabSize({77.5f, 26.5f});
    tabView->setTitleFontName(settings->getDescFont());
    tabView->setTitleFontColor(kDialogTextColor);
    tabView->setLeftMargin(2);
    tabView->setTopInsect(-2);
    tabView->setMidPad(0.5f);
    tabView->setTitleFontSize(10);

    // credits is kept in a member because onTabClicked starts its roll later, while the contact
    // page needs no further calls from here. Both are checked before the first tab is added.
    credits = CreditsLayer::create(Color4B{0, 255, 255, 0}, kPageWidth, kPageHeight);
    ContactUsLayer* contact =
        ContactUsLayer::create(Color4B{255, 255, 0, 0}, kPageWidth, kPageHeight);
    if (!credits || !contact) {
        return false;
    }
    // The tabs are added in the order of the AboutTab values that onTabClicked compares with the
    // tab's tag, so a tab that moves must move in the enum too. The values and parents pages are
    // empty layers with alpha 0; the web view supplies what they show.
    tabView->addTab(settings->getMenuText("Values"),
                    ColorLayer::create(Color4B{255, 255, 0, 0}, kPageWidth, kPageHeight));
    tabView->addTab(settings->getMenuText("ContactUs"), contact);
    tabView->addTab(settings->getMenuText("ForParents"),
                    ColorLayer::create(Color4B{0, 255, 255, 0}, kPageWidth, kParentsPageHeight));
    tabView->addTab(settings->getMenuText("Credits"), credits);

    closeItem = menukit::button("aboutMenu_closeN", "aboutMenu_closeS",
                                MenuCallback(this, &PopupWithOverlayLayer::onCloseTouched));
    closeMenu = Menu::createWithItems(closeItem.get());
    closeMenu->setPosition(bg.x + bs.width / 2 - 4, bg.y + bs.height / 2 - 4);
    addChild(closeMenu);

    rateItem = menukit::button("aboutMenu_rateN", "aboutMenu_rateS",
                               MenuCallback(this, &AboutMenuLayer::onRateTouched));
    shareItem = menukit::button("aboutMenu_shareN", "aboutMenu_shareS",
                                MenuCallback(this, &AboutMenuLayer::onShareTouched));
    Menu* actions = Menu::createWithItems(rateItem.get(), shareItem.get());
    actions->alignItemsHorizontallyWithPadding(kRateShareGap);
    // Half the button's height plus 11 puts the row's lower edge 11 points above the background's:
    // a button 30 high is centred 26 above it.
    actions->setPosition(bg.x - 1, bg.y - bs.height / 2 + rateItem->contentSize().height / 2 + 11);
    addChild(actions);

    Label* rate = menukit::label(settings->getMenuText("RateApp"), settings->getSceneFont(), "14");
    if (!rate) {
        return false;
    }
    rate->setColor(kDialogTextColor);
    // Adding half the label's width pins its left edge 120 points left of the row's centre,
    // however long the translated word is. A word 60 wide is centred at -90 and runs from -120 to
    // -60.
    rate->setPosition(actions->position().x - 120 + rate->contentSize().width / 2,
                      actions->position().y + (settings->isRightToLeft() ? 2 : 0));
    addChild(rate);

    webView = KVWebView::create();
    const Point origin = Director::shared().visibleOrigin();
    const Size visible = Director::shared().visibleSize();
    log("origin is %f,%f", origin.x, origin.y);
    log("visible size is %f,%f", visible.width, visible.height);
    log("about_bg size is %f,%f", bs.width, bs.height);
    // The values tab is the one open at the start, so its page is loaded without a click. The
    // rectangle leaves 8 points free at both sides and 80 points of height, split 32 and 48
    // between the two ends, for the tabs and the buttons.
    webView->showWebView(AboutConfig::pageAddress("auth", settings->getLanguage()),
                         bg.x - bs.width / 2 + 8, bg.y - bs.height / 2 + 32, bs.width - 16,
                         bs.height - 80);
    // The layer starts at scale 0 and stays invisible until it is scaled up. The positions above
    // were worked out before this, from the background at full size.
    setScale(0);
    return true;
}

void AboutMenuLayer::afterSceneShown() {
    PopupWithOverlayLayer::afterSceneShown();
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticAbout);
}

void AboutMenuLayer::onTabClicked(MenuItem* tab) {
    playClick();
    const int language = SceneManager::sharedManager()->getLanguage();
    switch (tab->tag()) {
    case AboutValues:
        if (webView) {
            webView->setVisible(true);
            webView->updateURL(AboutConfig::pageAddress("auth", language));
        }
        break;
    case AboutForParents:
        if (webView) {
            webView->setVisible(true);
            webView->updateURL(AboutConfig::pageAddress("about", language));
        }
        break;
    // The contact page is drawn by the scene, so the web view over it has to be hidden; the two
    // web tabs turn it visible again before changing its address.
    case AboutContact:
        if (webView) {
            webView->setVisible(false);
        }
        break;
    case AboutCredits:
        if (webView) {
            webView->setVisible(false);
        }
        // Choosing the tab again restarts the roll from the top.
        credits->startScrolling();
        break;
    default:
        break;
    }
}

void AboutMenuLayer::onRateTouched(MenuItem* item) {
    playClick();
    PelkAPI::sharedAPI()->Rate();
    // The dialog closes right after the call and does not look at any outcome of it.
    onCloseTouched(item);
}

void AboutMenuLayer::onShareTouched(MenuItem* item) {
    playClick();
    PelkAPI* api = PelkAPI::sharedAPI();
    api->googleAnalyticSetEvent("UX", "Touch", "Facebook Share");
    api->share(SceneManager::sharedManager()->getMenuText("ShareMessage"), std::nullopt, nullptr,
               AboutConfig::sharePicture(SceneManager::sharedManager()->getLanguageCode()));
    onCloseTouched(item);
}

// The web view is the host's and does not follow this layer's scale, so it is removed in this same
// call and not after a hide animation. Emptying webView makes a second hide, or a tab click that
// still arrives, skip it.
void AboutMenuLayer::hideLayer() {
    PopupWithOverlayLayer::hideLayer();
    if (webView) {
        webView->removeWebView();
        webView = nullptr;
    }
}

}  // namespace mokt
