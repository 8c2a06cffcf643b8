/*
 * Shows the market's episodes one at a time on a card, with a bar of points and a draggable
 * counter to move between them. Arrows and drags both go through showEpisode, which fades the page
 * out, lets swapPage change the current episode and rebuild the page, and fades it in again. A
 * download is kept in the shared episode state manager and reports back here, where its pack is
 * unpacked and the episode's state is set. Because that state is shared, showState reads it afresh
 * whenever the page or a download changes. The layer must detach from its downloads before it
 * leaves.
 */
#include "menus/mainmenu/MainMenuMarketLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bridge/PelkAPI.h"
#include "menus/dialogs/DialogLabels.h"
#include "menus/dialogs/MessageBoxLayer.h"
#include "menus/download/PackUnpacker.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"
#include "story/texts/FillWord.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "Market_sh01.plist";
constexpr const char* kBarSheet = "MarketOffer_sh01.plist";
constexpr float kProgressBarScale = 0.5f;
constexpr int kBackgroundZ = 10;
constexpr int kContentZ = 11;
constexpr int kMessageBoxZ = 32;
// The picture is shrunk to fit this box and is never enlarged.
constexpr Size kPictureBox{140, 130};
constexpr float kWordsWidth = 170;
// The card is drawn narrow for the finish screen, where a button stands beside it; the
// showcase holds a picture, its words and a row of seven points, and widens it to this.
constexpr float kShowcaseWidth = 400;
constexpr float kPageFadeSeconds = 0.15f;
constexpr Color3B kCounterColor{251, 233, 187};
// Ahead of the panorama, behind the dialogs.
constexpr int kMarketTouchPriority = -100;
// The buttons sit ahead of the layer's own priority, so a tap on one reaches it before the drag
// handling sees it.
constexpr int kMarketMenuPriority = -110;
constexpr const char* kShareImagePattern = "https://mokt.example/share/episode%02d_%s.png";

// Finds the frame by name in the shared cache, so the sheet that holds it must have been loaded
// first.
Sprite* framed(const char* name) { return Sprite::createWithSpriteFrameName(name); }

// Gives null when either picture is missing, and setUpLayer checks for that before it places the
// buttons.
MenuItemSprite* button(const char* normal, const char* selected, MenuCallback action) {
    Sprite* up = framed(normal);
    Sprite* down = framed(selected);
    return up && down ? MenuItemSprite::create(up, down, std::move(action)) : nullptr;
}

}  // namespace

// Builds the fixed parts once; the words and the picture are left to fillPage. A missing list,
// frame, counter, progress label or button fails the setup, while the progress bar's two pictures
// are optional.
bool MainMenuMarketLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    SceneManager* settings = SceneManager::sharedManager();
    char listName[64];
    std::snprintf(listName, sizeof listName, "Menus/MarketEpisodes_%s.plist",
                  settings->getLanguageCode().c_str());
    // The lookup depends on this exact spelling of the key, so the list of each language has to
    // carry it.
    episodes = readPropertyList(listName)["Episdoes"];
    if (!episodes.isArray() || episodes.size() == 0) {
        log("error: %s lists no episodes", listName);
        return false;
    }
    SpriteFrameCache::shared().addSpriteFramesWithFile("MainMenu_02_sh02.plist");
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    const Size win = Director::shared().winSize();
    Sprite* backdrop = framed("Market_bg");
    bar = framed("Market_bar");
    sliderIcon = framed("Market_sliderIcon");
    if (!backdrop || !bar || !sliderIcon) {
        return false;
    }
    backdrop->setPosition(win.width / 2, win.height / 2);
    // Only the width is stretched: a card 250 wide gets 400 / 250 = 1.6, and one that is 400 or
    // wider keeps its own size.
    backdrop->setScaleX(std::max(1.0f, kShowcaseWidth / backdrop->contentSize().width));
    addChild(backdrop, kBackgroundZ);

    page = Node::create();
    // Lets showEpisode fade the words and the picture together by fading their parent alone.
    page->setCascadesOpacity(true);
    addChild(page, kContentZ);

    // Everything stands on the card: the picture on its left half, the words on its right,
    // the buttons under the words and the bar along its bottom.
    const Point card = backdrop->position();
    bar->setPosition(card.x, card.y - 110);
    addChild(bar, kContentZ);
    const Size barSize = bar->contentSize();
    for (int i = 0; i < kEpisodeCount; ++i) {
        Sprite* small = framed("Market_smallPoint");
        Sprite* big = framed("Market_BigPoint");
        if (!small || !big) {
            return false;
        }
        // The points divide the bar into one part more than there are episodes, which leaves a gap
        // at both ends. With seven episodes and a bar 240 wide they are 30 apart, from 30 to 210.
        // touchMoved reverses this formula, so the two must change together.
        const Point at{barSize.width * float(i + 1) / float(kEpisodeCount + 1), barSize.height / 2};
        small->setPosition(at);
        big->setPosition(at);
        bar->addChild(small);
        bar->addChild(big);
        // The index in this list is the episode's index, which placeSlider relies on.
        bigPoints.push_back(big);
    }
    addChild(sliderIcon, kContentZ);
    counterLabel = dialogTextLabel("", settings->getTitileFont(), "6");
    if (!counterLabel) {
        return false;
    }
    counterLabel->setColor(kCounterColor);
    counterLabel->enableShadow();
    counterLabel->setPosition(sliderIcon->contentSize().width / 2,
                              sliderIcon->contentSize().height / 2);
    // As a child of the icon, the counter travels with it and needs no placing of its own.
    sliderIcon->addChild(counterLabel);

    progressLabel = dialogTextLabel("", settings->getSceneFont(), "12");
    if (!progressLabel) {
        return false;
    }
    progressLabel->setPosition(card.x + 90, card.y - 85);
    addChild(progressLabel, kContentZ + 1);
    // The download popup's bar, set small under the progress text.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kBarSheet);
    progressTrack = framed("downloadBarBg");
    progressBar = framed("downloadBar");
    if (progressTrack && progressBar) {
        progressTrack->setScale(kProgressBarScale);
        progressTrack->setPosition(card.x + 90, card.y - 85);
        addChild(progressTrack, kContentZ);
        // With the anchor at the left edge, scaling the width in showProgress makes the fill grow
        // to the right from a fixed start.
        progressBar->setAnchorPoint({0, 0.5f});
        // The fill starts where the track's rim ends.
        const float rim =
            (progressTrack->contentSize().width - progressBar->contentSize().width) / 2;
        progressBar->setPosition(rim, progressTrack->contentSize().height / 2);
        progressTrack->addChild(progressBar);
    }

    prevItem = button("Market_prevN", "Market_prevS",
                      MenuCallback(this, &MainMenuMarketLayer::onPrevTouched));
    nextItem = button("Market_nextN", "Market_nextS",
                      MenuCallback(this, &MainMenuMarketLayer::onNextTouched));
    downloadItem = button("Market_downloadN", "Market_downloadS",
                          MenuCallback(this, &MainMenuMarketLayer::onDownloadTouched));
    shareItem = button("Market_shareN", "Market_shareS",
                       MenuCallback(this, &MainMenuMarketLayer::onShareTouched));
    notifyItem = button("Market_notifyN", "Market_notifyS",
                        MenuCallback(this, &MainMenuMarketLayer::onNotifyTouched));
    if (!prevItem || !nextItem || !downloadItem || !shareItem || !notifyItem) {
        return false;
    }
    // The bounding box includes the widening above, which the content size does not. A card
    // widened to 400 gives 200 here, so the arrows stand 176 from its centre.
    const float halfWidth = backdrop->boundingBox().size.width / 2;
    // The arrows stand at the ends of the bar, clear of the words.
    prevItem->setPosition(card.x - halfWidth + 24, card.y - 110);
    nextItem->setPosition(card.x + halfWidth - 24, card.y - 110);
    downloadItem->setPosition(card.x + 40, card.y - 55);
    shareItem->setPosition(card.x + 90, card.y - 55);
    notifyItem->setPosition(card.x + 140, card.y - 55);
    menu = Menu::createWithItems(prevItem.get(), nextItem.get(), downloadItem.get(),
                                 shareItem.get(), notifyItem.get());
    menu->setPosition(0, 0);
    menu->setTouchPriority(kMarketMenuPriority);
    addChild(menu, kContentZ);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMarketTouchPriority);
    setTouchEnabled(true);
    // This comes last because it reaches placeSlider and showState, which use the points, the
    // counter, the progress label and the download button.
    fillPage();
    return true;
}

// Rebuilds the page for the current episode from nothing. The episode index is used unchecked, and
// showEpisode's clamp keeps it inside both the list and the bar. A label or picture that cannot be
// made is left out and the rest still shows.
void MainMenuMarketLayer::fillPage() {
    SceneManager* settings = SceneManager::sharedManager();
    const Value& entry = episodes[size_t(currentEpisode)];
    const Size win = Director::shared().winSize();
    page->removeAllChildren();
    nameLabel = dialogTextLabel(entry["name"].asString(), settings->getTitileFont(), "20",
                                {kWordsWidth + 20, 0});
    descriptionLabel = dialogTextLabel(entry["description"].asString(), settings->getSceneFont(),
                                       "12", {kWordsWidth, 0});
    picture = Sprite::createWithSpriteFrameName(entry["imageN"].asString());
    const Point card{win.width / 2, win.height / 2};
    if (nameLabel) {
        nameLabel->setPosition(card.x + 90, card.y + 82);
        page->addChild(nameLabel);
    }
    if (descriptionLabel) {
        descriptionLabel->setPosition(card.x + 90, card.y + 25);
        page->addChild(descriptionLabel);
    }
    if (picture) {
        const Size size = picture->contentSize();
        // A picture of 280 by 200 gets the smallest of 1, 0.5 and 0.65, so it is drawn at half
        // size and keeps its proportions.
        picture->setScale(
            std::min({1.0f, kPictureBox.width / size.width, kPictureBox.height / size.height}));
        picture->setPosition(card.x - 85, card.y + 25);
        page->addChild(picture);
    }
    placeSlider();
    showState();
}

// Marks every point up to the current episode as big and sets the icon on the last of them. For
// index 2 the first three points are big and, with seven episodes, the counter reads 3/7.
void MainMenuMarketLayer::placeSlider() {
    for (size_t i = 0; i < bigPoints.size(); ++i) {
        bigPoints[i]->setVisible(int(i) <= currentEpisode);
    }
    const Point point = bigPoints[size_t(currentEpisode)]->position();
    // The point is in the bar's coordinates while the icon is a child of the layer. Using the
    // world position directly holds as long as the layer stands unscaled at the origin.
    sliderIcon->setPosition(bar->convertToWorldSpace(point));
    char counter[16];
    std::snprintf(counter, sizeof counter, "%i/%i", currentEpisode + 1, kEpisodeCount);
    counterLabel->setString(counter);
}

// Offers the download unless the pack is ready or on its way. For an episode that is downloading,
// the text is left for showProgress to write; in any other state it is cleared.
void MainMenuMarketLayer::showState() {
    const int state =
        EpisodeStateManager::sharedManager()->getMarketStateForEpisode(currentEpisode);
    downloadItem->setVisible(state != EpisodeStateReady && state != EpisodeStateDownloading);
    if (state != EpisodeStateDownloading) {
        progressLabel->setString("");
    }
    if (progressTrack) {
        progressTrack->setVisible(state == EpisodeStateDownloading);
    }
}

// Starts the fade to another page. An index beyond either end is clamped, so going back from the
// first episode asks for the first again and returns at once. A request for the current page still
// goes through while a fade is running, as it has to replace the page that was about to come.
void MainMenuMarketLayer::showEpisode(int index) {
    const int count = std::min(int(episodes.size()), kEpisodeCount);
    index = std::clamp(index, 0, count - 1);
    if (index == currentEpisode && !page->actionByTag(1)) {
        return;
    }
    pendingEpisode_ = index;
    // Dropping the running fade also drops its swapPage call, so only the latest request is
    // carried out.
    page->stopAllActions();
    Action* swap = page->runAction(sequence(fadeTo(kPageFadeSeconds, 0),
                                            call(this, &MainMenuMarketLayer::swapPage),
                                            fadeTo(kPageFadeSeconds, 255)));
    // The tag is how the check above recognises a fade that is still running.
    swap->setTag(1);
}

// The current episode changes only here, 0.15 seconds into the fade when the page is invisible.
// Until then the buttons still act on the old one, so two quick presses of next from episode 3
// both ask for episode 4.
void MainMenuMarketLayer::swapPage() {
    currentEpisode = pendingEpisode_;
    fillPage();
}

void MainMenuMarketLayer::onPrevTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_MarketChangeBtn01");
    showEpisode(currentEpisode - 1);
}

void MainMenuMarketLayer::onNextTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_MarketChangeBtn01");
    showEpisode(currentEpisode + 1);
}

// The delegate, the manager's slot and the state are all set before the download starts, so a
// report that arrives at once finds them in place. showState has to run after the state change, or
// it would wipe the 0% just written.
void MainMenuMarketLayer::onDownloadTouched(MenuItem*) {
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    const int index = currentEpisode;
    const int state = states->getMarketStateForEpisode(index);
    if (state == EpisodeStateDownloading || state == EpisodeStateReady) {
        return;
    }
    DownloadObject* download = DownloadObject::create(index);
    if (!download) {
        return;
    }
    download->delegate = this;
    states->downloads[size_t(index)] = download;
    states->setMarketStateForEpisode(index, EpisodeStateDownloading);
    download->startDownload();
    showProgress(0);
    showState();
}

void MainMenuMarketLayer::onDownloadProgress(const Value& progress) {
    const int index = progress["index"].asInt<int>();
    // Several episodes can be downloading while one is on show, so progress of the others is
    // ignored.
    if (index == currentEpisode) {
        // The host reports the fraction done, 0 to 1.
        showProgress(progress["perc"].asFloat());
    }
}

void MainMenuMarketLayer::showProgress(float fraction) {
    // The finite test comes before the clamp because a NaN would pass through clamp, and
    // converting it to int is undefined. The percentage is cut, not rounded: 0.427 shows 42% and
    // 0.999 shows 99%, so 100% appears only when the fraction is full.
    fraction = std::clamp(std::isfinite(fraction) ? fraction : 0.0f, 0.0f, 1.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%i%%", int(fraction * 100));
    progressLabel->setString(text);
    if (progressBar) {
        progressBar->setScaleX(fraction);
    }
}

// Takes the episode through downloaded to ready, with the unpacking in between. Ready is set only
// once uncompress returns true, and a successful install also clears the updated mark of every
// episode, not just this one.
void MainMenuMarketLayer::onDownloadSuccess(int index) {
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    if (index < 0 || index >= kEpisodeCount) {
        return;
    }
    states->setMarketStateForEpisode(index, EpisodeStateDownloaded);
    if (uncompress(zipName(index))) {
        states->setMarketStateForEpisode(index, EpisodeStateReady);
        for (int i = 0; i < kEpisodeCount; ++i) {
            states->setMarketIsUpdatedForEpisode(i, false);
        }
    } else {
        // Nothing of a pack that failed counts as installed; it can be fetched again.
        states->setMarketStateForEpisode(index, EpisodeStateNotDownloaded);
    }
    // The pack is gone either way; the flags must say so even if the app dies now.
    UserDefault::shared().flush();
    states->downloads[size_t(index)] = nullptr;
    showState();
}

void MainMenuMarketLayer::onDownloadFailed(int index) {
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    if (index >= 0 && index < kEpisodeCount) {
        states->setMarketStateForEpisode(index, EpisodeStateNotDownloaded);
        states->downloads[size_t(index)] = nullptr;
    }
    showState();
    SceneManager* settings = SceneManager::sharedManager();
    // The box goes into the scene, above this layer, so it needs a parent; when the layer has
    // none, only the state changes.
    if (Node* scene = parent()) {
        if (MessageBoxLayer* box =
                MessageBoxLayer::create(settings->getMenuText("DownloadConnectioError"),
                                        settings->getMenuText("DownloadConnectioErrorDesc"))) {
            scene->addChild(box, kMessageBoxZ);
            box->showLayer();
        }
    }
}

// Picks the pack that matches the picture size in use. A file name of "pack" gives pack_hd.zip for
// asset set 1 and pack_sd.zip for sets other than 0 and 1. An empty name gives an empty result,
// which uncompress refuses.
std::string MainMenuMarketLayer::zipName(int episodeIndex) {
    const Value entry = readPropertyList("Menus/EpisodesURL.plist")[size_t(episodeIndex)];
    const std::string name = entry["fileName"].asString();
    if (name.empty()) {
        return "";
    }
    switch (SceneManager::sharedManager()->assetSetIndex) {
    case 0:
        return name + "_ipadhd.zip";
    case 1:
        return name + "_hd.zip";
    default:
        return name + "_sd.zip";
    }
}

bool MainMenuMarketLayer::uncompress(const std::string& zip) {
    // A name from the list must stay a plain file name in the writable folder.
    if (zip.empty() || zip.find('/') != std::string::npos || zip.find("..") != std::string::npos) {
        return false;
    }
    const std::string writable = FileUtils::shared().writablePath();
    if (!PackUnpacker::unpack(writable + zip, writable)) {
        return false;
    }
    // The archive is removed only after it has served as the source of a complete unpacking.
    PelkAPI::sharedAPI()->removeFileFromPath(writable + zip);
    return true;
}

void MainMenuMarketLayer::onShareTouched(MenuItem*) {
    SceneManager* settings = SceneManager::sharedManager();
    const Value& entry = episodes[size_t(currentEpisode)];
    const std::string text =
        fillWord(settings->getMenuText("Share_Episode"),
                 {entry["episodeIndexStr"].asString(), entry["name"].asString()});
    char image[160];
    // Episode numbers in picture names start at 1 and have two digits, so index 2 in English, with
    // the code "en", gives episode03_en.png.
    std::snprintf(image, sizeof image, kShareImagePattern, currentEpisode + 1,
                  settings->getLanguageCode().c_str());
    PelkAPI* api = PelkAPI::sharedAPI();
    api->googleAnalyticSetEvent("UX", "Touch", "Facebook Share");
    api->share(text, std::nullopt, Sprite::createWithSpriteFrameName(entry["imageN"].asString()),
               std::string(image));
}

// Flips the stored choice first, then registers or unregisters with the platform to match it.
void MainMenuMarketLayer::onNotifyTouched(MenuItem*) {
    SceneManager* settings = SceneManager::sharedManager();
    const bool on = !settings->getNotifyMeState();
    settings->setNotifiyMeState(on);
    if (on) {
        PelkAPI::sharedAPI()->registerPushNotification();
    } else {
        PelkAPI::sharedAPI()->unregisterPushNotification();
    }
}

// Claims only touches that begin on the counter icon. Returning false for the others leaves them
// to whatever comes later in the touch order.
bool MainMenuMarketLayer::touchBegan(Touch* touch) {
    dragging_ = sliderIcon->boundingBox().contains(touch->location());
    return dragging_;
}

void MainMenuMarketLayer::touchMoved(Touch* touch) {
    if (!dragging_) {
        return;
    }
    const Point local = bar->convertToNodeSpace(touch->location());
    const float step = bar->contentSize().width / float(kEpisodeCount + 1);
    // Rounding finds the nearest point. With points 30 apart, a finger at 100 gives 3.33, rounded
    // to 3, which is index 2. Positions off the ends give indexes outside the range, which
    // showEpisode clamps.
    const int index = int(std::lround(local.x / step)) - 1;
    // Does nothing while the finger stays at the page already shown. While a page is still
    // pending, each move restarts the fade, so the new page comes once the finger has rested for
    // 0.15 seconds.
    if (std::clamp(index, 0, kEpisodeCount - 1) != pendingEpisode_ ||
        pendingEpisode_ != currentEpisode) {
        showEpisode(index);
    }
}

void MainMenuMarketLayer::touchEnded(Touch*) { dragging_ = false; }

void MainMenuMarketLayer::beforeLeaveScene() {
    PelkDefaultLayer::beforeLeaveScene();
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    for (int i = 0; i < kEpisodeCount; ++i) {
        DownloadObject::stopOperation(i);
        // Another market layer may already have taken over a download, so the delegate is cleared
        // only where it is still this layer.
        if (states->downloads[size_t(i)] && states->downloads[size_t(i)]->delegate.get() == this) {
            states->downloads[size_t(i)]->delegate = nullptr;
        }
    }
}

}  // namespace mokt
