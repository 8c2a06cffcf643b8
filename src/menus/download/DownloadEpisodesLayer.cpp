/*
 * Runs the popup as a chain of callbacks: show() fades it in, afterShow() starts the request, and
 * the request reports back through the delegate methods. A finished download leads straight into
 * the unpacking, whose result waits in unpackOk_ until afterUnpacking() runs as an action. A
 * failure of either stage ends in onDownloadAllEpisodesFailed(). pausedOrFailed_ decides what the
 * next tap on the single button does, and the bar, the knob and the percentage label have to be
 * updated together whenever progress changes.
 */
#include "menus/download/DownloadEpisodesLayer.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "bridge/PelkAPI.h"
#include "menus/download/PackUnpacker.h"
#include "menus/settings/DialogText.h"
#include "platform/actions/Actions.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UserDefault.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "platform/widgets/MessageBox.h"
#include "story/audio/AudioManager.h"
#include "story/scenes/SceneDirectory.h"
#include "story/settings/SceneManager.h"
#include "story/state/EpisodeStateManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "MarketOffer_sh01.plist";
constexpr const char* kSlideShowFile = "DownloadEpisodes/SlideShow.sam";
constexpr const char* kMusic = "Intro_music_OudOnly_Tala'aBadruVariation2";
constexpr const char* kButtonSound = "MainMenu_Button01";
constexpr int kSlideShowId = 0;
constexpr int kSlideShowZ = 10;
constexpr int kBarZ = 5;
constexpr int kKnobZ = 10;
constexpr int kPercentZ = 12;
// The popup claims every touch at -138, so the button's menu has its own priority, -148, to get
// its taps before the popup takes them.
constexpr int kPopupPriority = -138;
constexpr int kButtonPriority = -148;
constexpr float kFadeTime = 1;
constexpr float kEaseRate = 3;
constexpr Color3B kTitleColor{251, 233, 187};
constexpr Color3B kWhite{255, 255, 255};

std::string menuText(const char* key) { return SceneManager::sharedManager()->getMenuText(key); }

// Sixteen bytes are enough for any int: the longest text, "-2147483648%", takes 13 with its
// terminator.
std::string percent(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%i%%", value);
    return text;
}

}  // namespace

// Index 0 gives the "_ipadhd" pack and 1 the "_hd" pack; any other index, a negative one included,
// falls back to "_sd".
std::string DownloadEpisodesLayer::packFileName(int assetSetIndex) {
    const char* suffix = assetSetIndex == 0   ? "_ipadhd.zip"
                         : assetSetIndex == 1 ? "_hd.zip"
                                              : "_sd.zip";
    return std::string("MoktAllEpisodes") + suffix;
}

bool DownloadEpisodesLayer::setUpLayer() {
    // The layer starts fully transparent; show() later fades it to kTargetOpacity.
    if (!ColorLayer::setUpLayer(Color4B{0, 0, 0, 0})) {
        return false;
    }
    pausedOrFailed_ = false;
    SceneManager* settings = SceneManager::sharedManager();
    const Size win = Director::shared().winSize();
    const float scale = Director::shared().contentScaleFactor();
    const Point centre{win.width / 2, win.height / 2};
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);

    background_ = framePicture("marketBg");
    placeChild(this, background_, centre);
    frame_ = framePicture("MarketPopupBg");
    placeChild(this, frame_, centre);

    // The slideshow is optional: if it cannot be made the popup goes on without it, so each later
    // use checks the pointer first.
    slideshow_ = AnimationNode::create(kSlideShowFile, kSlideShowId, this, kSheet);
    if (slideshow_) {
        // Both the scale and the position are divided by the content scale factor. With a window
        // 960 wide and a factor of 2, the node is drawn at half size and placed at x = 240.
        slideshow_->setScale(1 / scale);
        slideshow_->play("Idle", Loop::Yes);
        // The animation is started and at once held, so that it stands still during the fade;
        // afterShow() lets it run.
        slideshow_->pause();
        placeChild(this, slideshow_, {win.width / (2 * scale), win.height / (2 * scale)},
                   kSlideShowZ);
    }

    const Point bg = background_->position();
    const Size bgSize = background_->contentSize();
    // The same popup serves a first download and an update of episodes already there; only the
    // title differs.
    const bool updating = EpisodeStateManager::sharedManager()->getMarketIsUpdatedForAllEpisodes();
    Label* title =
        dialogLabel(menuText(updating ? "Market_UpdatingMokt" : "Market_DownloadingMokt"),
                    settings->getTitileFont(), "18", {}, TextAlignment::Center,
                    VerticalTextAlignment::Center, kTitleColor);
    placeChild(this, title, {bg.x, bg.y + bgSize.height / 2 - 65});

    Label* description = dialogLabel(menuText("Market_DownloadingMoktDesc"),
                                     settings->getSceneFont(), "10", {bgSize.width - 40, 0});
    const Point descriptionAt{centre.x, centre.y - 50};
    placeChild(this, description, descriptionAt);

    barBackground_ = framePicture("downloadBarBg");
    placeChild(this, barBackground_, {centre.x, descriptionAt.y - 20});
    bar_ = framePicture("downloadBar");
    // With the anchor on the left edge, changing the X scale makes the bar grow to the right while
    // its start stays put.
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setScaleX(0);
    // The bar starts 59 units inside the left edge of the centred frame. With a window 480 wide
    // and a frame 400 wide, that is 59 + 40 = 99.
    placeChild(this, bar_,
               {59 + (win.width - frame_->contentSize().width) / 2, descriptionAt.y - 20}, kBarZ);
    knob_ = framePicture("downloadCircle");
    knob_->setAnchorPoint({0, 0.5f});
    // The knob starts 12 units left of the bar; onDownloadAllEpisodesFailed() puts it back at this
    // same place.
    placeChild(this, knob_, {bar_->position().x - 12, bar_->position().y}, kKnobZ);

    percentText_ = "0%";
    percentLabel_ =
        dialogLabel(percentText_, settings->getSceneFont(), "8", {knob_->contentSize().width, 0});
    placeChild(this, percentLabel_, {knob_->position().x + 15, knob_->position().y}, kPercentZ);
    unpackCount_ = kUnpackStart;

    pauseItem_ =
        MenuItemSprite::create(framePicture("pauseDownload"), framePicture("pauseDownload_click"),
                               framePicture("pauseDownloadDeactivated"),
                               MenuCallback(this, &DownloadEpisodesLayer::onPauseDownload));
    const Size button = pauseItem_->contentSize();
    buttonText_ = menuText("Market_PauseDownload");
    buttonLabel_ = dialogLabel(buttonText_, settings->getTitileFont(), "12",
                               {button.width - 10, button.height}, TextAlignment::Center,
                               VerticalTextAlignment::Center, kWhite);
    if (buttonLabel_) {
        placeChild(pauseItem_, MenuItemLabel::create(buttonLabel_),
                   {button.width / 2, button.height / 2 + 3});
    }
    // There is nothing to pause yet: the first progress report above zero enables the button.
    pauseItem_->setEnabled(false);
    pauseMenu_ = Menu::createWithItems(pauseItem_.get());
    pauseMenu_->setTouchPriority(kButtonPriority);
    placeChild(this, pauseMenu_, {centre.x, centre.y - 112});

    if (slideshow_) {
        saveAnimationNodes({slideshow_.get()});
    }
    AudioManager::sharedManager()->stopMusic();
    AudioManager::sharedManager()->playMusic(kMusic, true);
    return true;
}

void DownloadEpisodesLayer::show() {
    // The download is the second step of the sequence, so it cannot begin before the fade has
    // ended. Touches are claimed from the start of the fade, which keeps them from what lies
    // beneath.
    runAction(sequence(easeInOut(fadeTo(kFadeTime, kTargetOpacity), kEaseRate),
                       call(this, &DownloadEpisodesLayer::afterShow)));
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kPopupPriority);
    setTouchEnabled(true);
}

// Claiming each touch is what makes the popup modal.
bool DownloadEpisodesLayer::touchBegan(Touch*) { return true; }

void DownloadEpisodesLayer::afterShow() {
    if (slideshow_) {
        slideshow_->resume();
    }
    downloadAllEpisodes();
}

void DownloadEpisodesLayer::downloadAllEpisodes() {
    EpisodeStateManager::sharedManager()->setMarketStateForAllEpisodes(EpisodeStateDownloading);
    // The request is kept in a member because resuming and retrying start this same object again.
    // Its delegate is set before the start, so that no report can come while there is no listener.
    request_ = DownloadObject::create(1);
    request_->delegate = this;
    request_->startAllEpisodesDownload();
}

void DownloadEpisodesLayer::onDownloadProgress(const Value& progress) {
    // The value is a fraction, not a percentage: 0.5 stands for half of the download and is shown
    // as 40%, after the tenth is taken off.
    float value = progress["perc"].asFloat();
    // An infinite value is dropped here. A NaN passes this test but fails every comparison below,
    // so it changes nothing either.
    if (value > FLT_MAX) {
        return;
    }
    if (value > 0 && !pauseItem_->isEnabled()) {
        pauseItem_->setEnabled(true);
    }
    // The host's fraction loses a tenth: the download fills the bar up to 90%, the unpacking
    // the rest. (A value above 90 is taken as it comes.)
    if (value <= 90) {
        value = float(double(value) - 0.1);
    }
    if (value > 0) {
        const int shown = clampedInteger<int>(std::floor(value * 100.0f));
        // Small values leave the display as it is, so the label does not fall below the 5% set by
        // the other branch. A report of 0.12 becomes 0.02, gives 2 and is ignored.
        if (shown <= 5) {
            return;
        }
        setPercentText(percent(shown));
        placeKnobAtBarEnd();
        bar_->setScaleX(value);
        placePercentLabel();
    } else if (value > -0.09) {
        setPercentText("5%");
        placeKnobAtBarEnd();
        bar_->setScaleX(0.05f);
        placePercentLabel();
    }
}

// One button pauses, resumes and retries. The first tap stops the download and sets the flag; the
// next one starts the request again and clears it. A failure sets the flag too, so the tap on
// "retry" takes the same branch as a resume.
void DownloadEpisodesLayer::onPauseDownload(MenuItem*) {
    if (!pausedOrFailed_) {
        setButtonText("Market_ResumeDownload");
        DownloadObject::stopDownloadAllOperation();
    } else {
        setButtonText("Market_PauseDownload");
        if (request_) {
            request_->startAllEpisodesDownload();
        }
    }
    pausedOrFailed_ = !pausedOrFailed_;
    AudioManager::sharedManager()->playEffect(kButtonSound);
}

void DownloadEpisodesLayer::onDownloadAllEpisodesSuccess() {
    // The pack is on the device but not yet usable, hence a state of its own before Ready. The
    // unpacking follows within this same call.
    EpisodeStateManager::sharedManager()->setMarketStateForAllEpisodes(EpisodeStateDownloaded);
    uncompressAllEpisodes();
}

void DownloadEpisodesLayer::uncompressAllEpisodes() {
    const std::string name = packFileName(SceneManager::sharedManager()->assetSetIndex);
    // The unpacking cannot be paused. The button stays off unless the unpacking fails, when the
    // failure handler enables it for a retry.
    pauseItem_->setEnabled(false);
    setButtonText("Market_UnZipping");
    // From the first file written until the last, the episodes on disk are neither the old set
    // nor the new: they count as not downloaded until the unpacking has ended well, so that a
    // kill or a failure midway leads to the download again, never to a half set.
    UserDefault& store = UserDefault::shared();
    store.setBoolForKey(kEpisodesDownloadedKey, false);
    store.flush();
    // The result is kept in a member because the queued action calls a method that takes no
    // argument.
    unpackOk_ = uncompressZipFile(name);
    // Runs at the next frame, after the progress steps queued while unpacking.
    runAction(call(this, &DownloadEpisodesLayer::afterUnpacking));
}

bool DownloadEpisodesLayer::uncompressZipFile(const std::string& name) {
    const std::string writable = FileUtils::shared().writablePath();
    // Path and name are joined without a separator, so the writable path has to end with one. The
    // unpacker joins the entry names in the same way.
    const std::string path = writable + name;
    // The callback holds the popup weakly: it neither keeps it alive nor touches it once it is
    // gone.
    WeakRef<DownloadEpisodesLayer> self = this;
    const bool ok = PackUnpacker::unpack(path, writable, [self] {
        if (DownloadEpisodesLayer* popup = self.get()) {
            popup->runAction(call(popup, &DownloadEpisodesLayer::increaseProgress));
        }
    });
    // The pack is deleted only after every entry has been written; after a failure it stays where
    // it is.
    if (ok) {
        PelkAPI::sharedAPI()->removeFileFromPath(path);
    }
    return ok;
}

void DownloadEpisodesLayer::increaseProgress() {
    // Counting from 90, ten steps bring the bar to 100%. The unpacker can report more than ten: 19
    // entries give 19 steps, and those past 100 are ignored so that the bar does not outgrow its
    // background.
    if (++unpackCount_ > 100) {
        return;
    }
    setPercentText(percent(unpackCount_));
    placeKnobAtBarEnd();
    bar_->setScaleX(float(unpackCount_) * 0.01f);
    placePercentLabel();
}

void DownloadEpisodesLayer::afterUnpacking() { onUncompressZipFinish(unpackOk_); }

void DownloadEpisodesLayer::onUncompressZipFinish(bool ok) {
    EpisodeStateManager* states = EpisodeStateManager::sharedManager();
    if (!ok) {
        // The failure handler below resets the bar and the button and tells the user, just as for
        // a failed download.
        states->setMarketStateForAllEpisodes(EpisodeStateNotDownloaded);
        onDownloadAllEpisodesFailed();
        return;
    }
    states->setMarketStateForAllEpisodes(EpisodeStateReady);
    states->setMarketIsUpdatedForAllEpisodes(false);
    UserDefault& store = UserDefault::shared();
    store.setBoolForKey(kEpisodesStartedDownloadKey, false);
    store.setBoolForKey(kEpisodesDownloadedKey, true);
    // The pack is gone now: the flags must not wait for a later flush to reach the disk.
    store.flush();
    // The hook may be unset and may return no scene; in either case the popup stays, with the
    // episodes already marked ready.
    if (auto& mainMenu = SceneDirectory::shared().mainMenu) {
        if (Scene* menu = mainMenu(-1, false)) {
            SceneManager::sharedManager()->goToScene(menu, true);
        }
    }
}

// Reached from the request when the download fails and from onUncompressZipFinish() when the
// unpacking does. It brings the display back to its starting look and leaves the button ready for
// a retry.
void DownloadEpisodesLayer::onDownloadAllEpisodesFailed() {
    EpisodeStateManager::sharedManager()->setMarketStateForAllEpisodes(EpisodeStateNotDownloaded);
    setButtonText("Market_RetryDownload");
    pausedOrFailed_ = true;
    setPercentText("0%");
    bar_->setScaleX(0);
    // The place is set directly because placeKnobAtBarEnd() would put the knob 10 units left of an
    // empty bar, not the 12 it starts with.
    knob_->setPosition(bar_->position().x - 12, bar_->position().y);
    placePercentLabel();
    // The button may be off at this point, either because no progress came or because the
    // unpacking disabled it. Without this line the user could not retry.
    pauseItem_->setEnabled(true);
    showMessageBox(menuText("DownloadConnectioError"), menuText("DownloadConnectioErrorDesc"));
}

void DownloadEpisodesLayer::leaveScene() {
    PelkDefaultLayer::leaveScene();
    // There is no request if the popup leaves before its fade has ended. Otherwise the link is
    // cut, so that a late report does not reach a popup that has left.
    if (request_) {
        request_->delegate = nullptr;
    }
}

// Takes a menu text key; buttonText_ keeps the looked-up text, not the key.
void DownloadEpisodesLayer::setButtonText(const std::string& key) {
    buttonText_ = menuText(key.c_str());
    setLabelText(buttonLabel_, buttonText_);
}

void DownloadEpisodesLayer::setPercentText(const std::string& text) {
    percentText_ = text;
    setLabelText(percentLabel_, text);
}

void DownloadEpisodesLayer::placeKnobAtBarEnd() {
    // The bounding box includes the X scale, so its width is the filled part. A bar at x = 99
    // filled to 120 units puts the knob at 99 + 120 - 10 = 209, and the label follows at 224.
    knob_->setPosition(bar_->position().x + bar_->boundingBox().size.width - 10,
                       knob_->position().y);
}

// Reads the knob's position, so it has to run after the knob has been moved.
void DownloadEpisodesLayer::placePercentLabel() {
    if (percentLabel_) {
        percentLabel_->setPosition(knob_->position().x + 15, knob_->position().y);
    }
}

void installDownloadEpisodesLayer(SceneDirectory& directory) {
    // The scene passed in is not used: the popup is returned to the caller, which adds it. A popup
    // that could not be made is returned as null.
    directory.downloadEpisodesLayer = [](PelkDefaultScene*) -> Layer* {
        DownloadEpisodesLayer* popup = DownloadEpisodesLayer::create();
        if (popup) {
            // The fade waits until the scene has taken the popup.
            popup->show();
        }
        return popup;
    };
}

}  // namespace mokt
