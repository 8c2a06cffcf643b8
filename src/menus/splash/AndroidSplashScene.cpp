/*
 * Builds the panorama once from a level file and a table of animation nodes, then runs it as a
 * chain of timed steps. Setup leaves the table's nodes paused; the scene calls startGui when it is
 * shown, which leads through showLogo and tiltDown to afterMoveDown, where the bubble and the
 * button appear. The end of an animation section comes back through OnAnimSectionEnd, which picks
 * the next one by node id. A touch on the button starts an asset request that reports to the
 * layer, and leaving the scene cuts both the message and the request links.
 */
#include "menus/splash/AndroidSplashScene.h"

#include <climits>
#include <locale>
#include <sstream>

#include "menus/settings/DialogText.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/level/LevelSprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kLevel = "AndroidStartScreen.plhs";
constexpr const char* kSheet = "AndroidStartScreen_sh01.plist";
constexpr const char* kFolder = "Menus/AndroidSplash/";
constexpr const char* kMusic = "Intro_music_OudOnly_Tala'aBadruVariation2";
constexpr int kTouchPriority = INT_MAX;
constexpr bool kNoSwallow = false;
constexpr int kLogoSpriteZ = 10;
constexpr int kCloudTag = 2;
// The parallax node carries the avatar's bubble, which stands over the whole panorama.
constexpr int kBubbleHostZ = 40;
// Shared by the tilt of the panorama and the button's slide into view.
constexpr float kEaseRate = 3;
// No default z: the node keeps the level layer's own order of arrival.
constexpr int kDefaultZ = INT_MIN;

// One animation node of the panorama. A row that leaves out z gets kDefaultZ and is added without
// a z of its own.
struct NodeRow {
    int id;
    const char* file;  // under kFolder; "%s" is the language code
    // Distance from the middle of the screen, added after the division by the content scale, so it
    // is not scaled itself.
    Point offset;
    // The section set at creation; the node is held on it until something resumes it.
    const char* section;
    Loop loop;
    int z = kDefaultZ;
};

// Rows without a z are added in this order, so moving one may change what covers what. The
// language code goes only into names with "%s"; the others ignore it.
constexpr NodeRow kNodes[] = {
    {AndroidSplashLayer::Logo, "MainMenu_logos_%s.sam", {0, 0}, "Active1", Loop::No, 29},
    {AndroidSplashLayer::Clouds, "MainMenu_clouds01.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Caravan, "MainMenu_caravan.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Mountains, "MainMenu_mountain.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Sun, "MainMenu_sun.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Dust1, "MainMenu_dust1.sam", {-190, -20}, "Idle1", Loop::Yes, 30},
    {AndroidSplashLayer::Dust2, "MainMenu_dust2.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Dust3, "MainMenu_dust03.sam", {-50, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Tree, "MainMenu_tree.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Tent, "MainMenu_tent.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Quen, "MainMenu_quen.sam", {0, 0}, "Idle1", Loop::Yes},
    {AndroidSplashLayer::Foreground, "MainMenu_fronts.sam", {-200, 0}, "Idle1", Loop::Yes, 20},
    {AndroidSplashLayer::SunGlare, "MainMenu_sunEffect.sam", {0, 0}, "Idle1", Loop::Yes, 20},
};

// The parallax order and ratios; only the foreground moves faster than the camera.
constexpr struct {
    int id;
    // Share of the camera's movement along x and y: 1 keeps pace with it, 1.2 runs a fifth ahead.
    Point ratio;
} kParallax[] = {
    {AndroidSplashLayer::Caravan, {1, 1}},       {AndroidSplashLayer::Mountains, {1, 1}},
    {AndroidSplashLayer::Clouds, {1, 1}},        {AndroidSplashLayer::Dust1, {1, 1}},
    {AndroidSplashLayer::Dust2, {1, 1}},         {AndroidSplashLayer::Dust3, {1, 1}},
    {AndroidSplashLayer::Foreground, {1.2f, 1}}, {AndroidSplashLayer::Sun, {1, 1}},
    {AndroidSplashLayer::Quen, {1, 1}},          {AndroidSplashLayer::Tent, {1, 1}},
    {AndroidSplashLayer::Tree, {1, 1}},          {AndroidSplashLayer::Logo, {1, 1}},
    {AndroidSplashLayer::SunGlare, {1, 1}},
};

// Woken by startGui; the logo waits for showLogo, the clouds and mountains stay still.
constexpr int kStartedByGui[] = {
    AndroidSplashLayer::Caravan,  AndroidSplashLayer::Sun,   AndroidSplashLayer::Dust1,
    AndroidSplashLayer::Dust2,    AndroidSplashLayer::Dust3, AndroidSplashLayer::Foreground,
    AndroidSplashLayer::Quen,     AndroidSplashLayer::Tent,  AndroidSplashLayer::Tree,
    AndroidSplashLayer::SunGlare,
};

// The percentage as a plain number: six significant digits, no trailing zeros, no sign.
std::string plainNumber(float value) {
    std::ostringstream text;
    // The classic locale keeps the decimal mark a point whatever the global locale is: 42.5 gives
    // "42.5", 33.33333 gives "33.3333" and 100 gives "100".
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

MessagesManager* messages() { return MessagesManager::sharedManager(); }

}  // namespace

// -- The scene ------------------------------------------------------------------------------

bool AndroidSplashScene::setUpScene(int marketEpisode, bool skipIntro) {
    log("######## AndroidSplashScene::create");
    if (!PelkDefaultScene::setUpScene()) {
        return false;
    }
    marketEpisode_ = marketEpisode;
    skipIntro_ = skipIntro;
    layer_ = AndroidSplashLayer::create();
    // Without its layer the scene refuses to set up, which is why afterSceneShown can use layer_
    // unchecked.
    if (!layer_) {
        return false;
    }
    addChild(layer_);
    return true;
}

void AndroidSplashScene::afterSceneShown() {
    PelkDefaultScene::afterSceneShown();
    AudioManager::sharedManager()->playBgEffect("MainMenu_bgEffect01", true);
    // The nodes have stood paused since setup, so no part of the opening is lost before the scene
    // is visible.
    layer_->startGui();
}

void AndroidSplashScene::showNoConnection() {
    SceneManager* settings = SceneManager::sharedManager();
    // Both strings are lookup keys, so their spelling has to match the keys of the menu texts.
    openMessageBox(this, settings->getMenuText("DownloadConnectioError"),
                   settings->getMenuText("DownloadConnectioErrorDesc"), this);
    if (layer_) {
        // The action that led here has done its work, so the layer can let go of it.
        layer_->forgetPendingFailure();
    }
}

// The scene stands still under a dialog; onAfterHidePopupWithOverlay is the counterpart that wakes
// it.
void AndroidSplashScene::onShowPopupWithOverlay(Layer*) { pauseScene(true); }

void AndroidSplashScene::onAfterHidePopupWithOverlay(Layer* dialog) {
    log("onAfterHidePopupWithOverlay");
    // The scene runs again before the dialog's own follow-up, so whatever that starts does not
    // begin in a paused scene.
    pauseScene(false);
    if (auto* popup = dynamic_cast<PopupWithOverlayLayer*>(dialog)) {
        popup->onAfterHideAction(this);
    }
}

// -- The layer ------------------------------------------------------------------------------

bool AndroidSplashLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer()) {
        return false;
    }
    const Size win = Director::shared().winSize();
    const float scale = Director::shared().contentScaleFactor();
    // Has to come before the lookups below, which read the stage and the parallax node from the
    // loader.
    loadLevel(kLevel);
    stage_ = loader ? static_cast<Node*>(loader->levelLayer("MAIN_LAYER")) : nullptr;
    if (!stage_) {
        // Without the level's main layer the nodes hang directly on this layer, so the screen
        // still works.
        stage_ = this;
    }
    const std::string language = SceneManager::sharedManager()->getLanguageCode();
    for (const NodeRow& row : kNodes) {
        char name[96];
        // Writes at most 96 bytes with the closing zero; a longer name would be cut, not run over
        // the buffer.
        std::snprintf(name, sizeof name, row.file, language.c_str());
        AnimationNode* node =
            AnimationNode::create(std::string(kFolder) + name, row.id, this, kSheet);
        // A node that cannot be made leaves its slot null, hence the tests of nodes_ before later
        // steps use it.
        if (!node) {
            continue;
        }
        // Scale and position both undo the content scale. With a window 1024 wide and a scale of
        // 2, the node is drawn at 0.5 and its x is 256; Dust1 with its offset of -190 stands at
        // 66.
        node->setScale(1 / scale);
        node->setPosition(win.width / (2 * scale) + row.offset.x,
                          win.height / (2 * scale) + row.offset.y);
        node->play(row.section, row.loop);
        if (row.z == kDefaultZ) {
            stage_->addChild(node);
        } else {
            stage_->addChild(node, row.z);
        }
        // Comes after play, so that the node waits on its opening section until startGui or
        // showLogo resumes it.
        node->pause();
        nodes_[row.id] = node;
    }

    parallax_ = loader ? loader->parallaxNode("Parallax") : nullptr;
    if (parallax_) {
        for (const auto& entry : kParallax) {
            if (nodes_[entry.id]) {
                // Only nodes that were really made are attached; the loop below then corrects the
                // start of everything the parallax node holds.
                parallax_->attach(nodes_[entry.id], entry.ratio);
            }
        }
        // Nodes that move faster than the camera start further along, so that they stand
        // where they should once the camera arrives.
        for (const ParallaxEntry& entry : parallax_->nodes()) {
            // At a width of 1024 the foreground with ratio 1.2 starts 204.8 points further right;
            // a ratio of 1 adds nothing.
            const Point at = entry.node->position();
            entry.node->setPosition(at.x + win.width * (entry.ratio.x - 1),
                                    at.y + kSkyHeight * (entry.ratio.y - 1));
        }
        // The panorama starts in the sky.
        const Point at = parallax_->position();
        // tiltDown moves the node up by the same kSkyHeight, so the two have to stay equal for the
        // camera to end on the ground view.
        parallax_->setPosition(at.x, at.y - kSkyHeight);
        parallax_->setZOrder(kBubbleHostZ);
    }

    for (int id : {Sun, Clouds, Dust1, Dust2, Dust3, Tent, Tree, Foreground, Logo, Quen, SunGlare,
                   Caravan, Mountains}) {
        if (nodes_[id]) {
            saveAnimationNodes({nodes_[id].get()});
        }
    }
    // As a child of the parallax node the bubble moves with the panorama. leaveScene picks the
    // host by the same rule when it stops the message.
    messages()->setHostNode(parallax_ ? static_cast<Node*>(parallax_.get()) : this);
    messages()->setDelegate(this);
    // The button is a child of this layer, not of the stage, so the tilt does not carry it along.
    createAndroidSplashButtons();
    return true;
}

// Needs buttonBackground_, so it can be called only once that picture exists. With a picture 60
// high and a visible origin of 0, y is 5 + 30 = 35, which leaves 5 points under a picture centred
// there.
Point AndroidSplashLayer::buttonPlace() const {
    const Size win = Director::shared().winSize();
    const Point origin = Director::shared().visibleOrigin();
    return {win.width / 2, buttonSpacing_ + buttonBackground_->contentSize().height / 2 + origin.y};
}

void AndroidSplashLayer::createAndroidSplashButtons() {
    const Size win = Director::shared().winSize();
    const Point origin = Director::shared().visibleOrigin();
    // The pictures below are asked for by frame name, so their sheet is loaded first.
    SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    buttonBackground_ = framePicture("AndroidStartBtnBg");
    bar_ = framePicture("AndroidStartBtn");
    // Anchored at its left edge, the bar grows to the right when onDownloadProgress changes its x
    // scale.
    bar_->setAnchorPoint({0, 0.5f});
    // The full bar of the resting button; onDownloadFailed returns to the same value.
    bar_->setScaleX(0.98f);
    placeChild(buttonBackground_, bar_, {4, buttonBackground_->contentSize().height / 2});

    // The same picture serves as pressed image.
    item_ = MenuItemSprite::create(buttonBackground_.get(), nullptr,
                                   MenuCallback(this, &AndroidSplashLayer::onPlayTouched));
    menu_ = Menu::createWithItems(item_.get());
    placeChild(this, menu_, buttonPlace());
    // Stays hidden through the opening until showAndroidSplashButtons.
    menu_->setVisible(false);

    const Size item = item_->contentSize();
    labelText_ = kButtonTitle;
    label_ = dialogLabel(labelText_, SceneManager::sharedManager()->getTitileFont(), "20",
                         {item.width - 6, item.height - 4});
    placeChild(item_, label_, {item.width / 2, item.height / 2 + 3});

    logoSprite_ = framePicture("MainMenu_logos_ar_814x650");
    logoSprite_->setScale(0.3f);
    // Read after setScale, since the bounding box includes the scale and the corner position below
    // depends on the reduced size.
    const Size logo = logoSprite_->boundingBox().size;
    placeChild(this, logoSprite_,
               {2 + logo.width / 2 + origin.x, win.height - logo.height / 2 - 8 - origin.y},
               kLogoSpriteZ);
    // Kept but never shown.
    logoSprite_->setOpacity(0);
}

// Called once the scene is shown. From here the logo has 2 seconds, the tilt takes 7, and the
// button comes after about 9.
void AndroidSplashLayer::startGui() {
    for (int id : kStartedByGui) {
        if (nodes_[id]) {
            nodes_[id]->resume();
        }
    }
    log("##### startGui");
    moveClouds();
    AudioManager::sharedManager()->playMusic(kMusic, true);
    showLogo();
}

void AndroidSplashLayer::moveClouds() {
    log("######## moveClouds!");
    if (nodes_[Tree]) {
        nodes_[Tree]->registerTouch(this, &AndroidSplashLayer::onTreeTouched, kTouchPriority,
                                    kNoSwallow);
    }
    if (nodes_[Quen]) {
        nodes_[Quen]->registerTouch(this, &AndroidSplashLayer::onQuenTouched, kTouchPriority,
                                    kNoSwallow);
    }
    if (nodes_[Clouds]) {
        // Remembered before the drift begins, because afterCloudsHide measures the restart from
        // it.
        cloudsStart_ = nodes_[Clouds]->position();
        // A lap is 900 points in 600 seconds. From a start of 500 the first ends at 1400,
        // afterCloudsHide puts the clouds at -200, and later laps run from -200 to 700.
        nodes_[Clouds]->runAction(repeatForever(
            sequence(moveBy(600, {900, 0}), call(this, &AndroidSplashLayer::afterCloudsHide))));
    }
    if (loader) {
        for (LevelSprite* cloud : loader->spritesWithTag(kCloudTag)) {
            // Small steps of 2 points, each followed by a check, let every tagged cloud wrap
            // around at its own time.
            cloud->runAction(repeatForever(sequence(
                moveBy(0.3f, {2, 0}), call(this, &AndroidSplashLayer::checkCloudPosition))));
        }
    }
    if (nodes_[Caravan]) {
        nodes_[Caravan]->runAction(repeatForever(
            sequence(moveBy(1, {1, 0}), call(this, &AndroidSplashLayer::checkCaravanPosition))));
    }
}

void AndroidSplashLayer::afterCloudsHide() {
    if (AnimationNode* clouds = nodes_[Clouds]) {
        clouds->setPosition(cloudsStart_.x - 700, clouds->position().y);
    }
}

void AndroidSplashLayer::checkCloudPosition(Sprite* cloud) {
    const float width = Director::shared().winSize().width;
    // With a width of 1024, a cloud 200 wide goes on past 2048 and then returns to -200, keeping
    // its height.
    if (cloud && cloud->position().x > 2 * width) {
        cloud->setPosition(-cloud->boundingBox().size.width, cloud->position().y);
    }
}

void AndroidSplashLayer::checkCaravanPosition() {
    AnimationNode* caravan = nodes_[Caravan];
    if (caravan && caravan->position().x > 400) {
        const float scale = Director::shared().contentScaleFactor();
        // With a width of 1024 and a scale of 2 the caravan returns to 156 after passing 400. At
        // one point a second, the next return is about 245 seconds away.
        caravan->setPosition(Director::shared().winSize().width / (2 * scale) - 100,
                             caravan->position().y);
    }
}

void AndroidSplashLayer::showLogo() {
    if (nodes_[Logo]) {
        // Lets the title's first section run, which has been held since setup; the tilt follows 2
        // seconds later whether or not the logo exists.
        nodes_[Logo]->resume();
    }
    scheduleOnce(Callback<>(this, &AndroidSplashLayer::tiltDown), 2);
}

void AndroidSplashLayer::tiltDown() {
    if (nodes_[Logo]) {
        nodes_[Logo]->play("Active2", Loop::No);
    }
    if (parallax_) {
        parallax_->runAction(sequence(easeInOut(moveBy(7, {0, kSkyHeight}), kEaseRate),
                                      call(this, &AndroidSplashLayer::afterMoveDown)));
    } else {
        // Without a parallax node nothing moves, but the same 7 seconds pass and afterMoveDown
        // still brings the button.
        runAction(sequence(delay(7), call(this, &AndroidSplashLayer::afterMoveDown)));
    }
    // Runs on the layer beside the tilt, so the glare begins 3 seconds into it and 4 before its
    // end.
    runAction(sequence(delay(3), call(this, &AndroidSplashLayer::showSunEffect)));
}

void AndroidSplashLayer::showSunEffect() {
    if (nodes_[SunGlare]) {
        // Played once; OnAnimSectionEnd then turns it into the looping idle section.
        nodes_[SunGlare]->play("Active1", Loop::No);
    }
}

void AndroidSplashLayer::afterMoveDown() {
    messages()->showAndroidSplashMsg(true);
    showAndroidSplashButtons();
}

void AndroidSplashLayer::showAndroidSplashButtons() {
    const Point place = buttonPlace();
    menu_->setPosition(place);
    menu_->setEnabled(true);
    menu_->setVisible(true);
    // Starts one button height below its place and slides up: with a place at 35 and an item 60
    // high, from -25 to 35.
    menu_->setPosition(place.x, place.y - item_->contentSize().height);
    menu_->runAction(easeInOut(moveTo(0.5f, place), kEaseRate));
}

// Chooses what follows when a node's section ends; ids without a case need no follow-up.
void AndroidSplashLayer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case Dust1:
        nodes_[Dust1]->pause();
        break;
    case Dust3:
        // Dust1, not dust3: the first cloud of dust rises again when the third has passed.
        if (nodes_[Dust1]) {
            nodes_[Dust1]->play("Idle1", Loop::No);
        }
        break;
    case Tree:
        // Idle1 is played once and its end leads here again, so the tree idles by being restarted.
        // Touch returns here too, after onTreeTouched has taken it away.
        nodes_[Tree]->play("Idle1", Loop::No);
        nodes_[Tree]->registerTouch(this, &AndroidSplashLayer::onTreeTouched, kTouchPriority,
                                    kNoSwallow);
        break;
    case Logo:
        if (section == "Active1" || section == "Active2") {
            // Holds the logo on the end of the section; after the first one, tiltDown starts the
            // second.
            nodes_[Logo]->pause();
        }
        break;
    case Quen:
        if (section == "Active1") {
            nodes_[Quen]->play("Idle1", Loop::Yes);
            nodes_[Quen]->registerTouch(this, &AndroidSplashLayer::onQuenTouched, kTouchPriority,
                                        kNoSwallow);
        } else if (section == "ActiveToIdle2") {
            nodes_[Quen]->play("Idle2", Loop::Yes);
        } else if (section == "ActiveToIdle1") {
            nodes_[Quen]->play("Idle1", Loop::Yes);
        }
        break;
    case SunGlare:
        if (section == "Active1") {
            nodes_[SunGlare]->play("Idle1", Loop::Yes);
        }
        break;
    default:
        break;
    }
}

void AndroidSplashLayer::onTreeTouched(AnimationNode& tree) {
    AudioManager::sharedManager()->playEffect("E01S02C01_tree");
    tree.play("Active1", Loop::No);
    // Further touches are ignored until the section ends, so the movement cannot be restarted
    // halfway.
    tree.unregisterTouch();
}

void AndroidSplashLayer::onQuenTouched(AnimationNode& quen) {
    quen.play("ActiveToIdle2", Loop::No);
    quen.unregisterTouch();
    messages()->showAndroidSplashMsg(true);
}

void AndroidSplashLayer::onMessageBubbleShow() {
    if (nodes_[Quen]) {
        // The bubble also opens without a touch, from afterMoveDown, so the change of pose is made
        // here as well as in onQuenTouched.
        nodes_[Quen]->play("ActiveToIdle2", Loop::No);
        nodes_[Quen]->unregisterTouch();
    }
}

void AndroidSplashLayer::onMessageBubbleAfterHide() {
    if (nodes_[Quen]) {
        nodes_[Quen]->play("ActiveToIdle1", Loop::No);
    }
}

void AndroidSplashLayer::onPlayTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // A second touch starts a second request, which then hears the reports.
    request_ = AssetsObject::create();
    // Set before the download starts, so that an early report already finds its listener.
    request_->delegate = this;
    request_->startDownload();
    showLoading();
}

void AndroidSplashLayer::showLoading() {
    setLabelText(SceneManager::sharedManager()->getMenuText("InitilizeDownlading"));
    // Zero in both directions hides the bar; onDownloadProgress or onDownloadFailed brings back
    // each scale.
    bar_->setScale(0);
}

void AndroidSplashLayer::setLabelText(const std::string& text) {
    labelText_ = text;
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // hide it.
    mokt::setLabelText(label_, text);
}

void AndroidSplashLayer::onDownloadProgress(float percent) {
    // Takes a percentage from 0 to 100: 42.5 stores 0.425, draws the bar at that share of its
    // width and writes "42.5" on the button.
    progress_ = percent / 100;
    bar_->setScaleX(progress_);
    const std::string text = plainNumber(percent);
    if (!text.empty()) {
        setLabelText(text);
        bar_->setScaleY(1);
    }
}

void AndroidSplashLayer::onDownloadSuccess() {
    log("####### AndroidSplashLayer onDownloadSuccess");
    SceneManager::sharedManager()->goToMainMenu(-1, true);
}

void AndroidSplashLayer::onDownloadFailed() {
    log("####### AndroidSplashLayer onDownloadFailed");
    if (auto* splash = dynamic_cast<AndroidSplashScene*>(parent())) {
        // The box is opened by an action on the scene, not inside the request's report. The
        // reference is kept until showNoConnection clears it.
        pendingFailure_ = call(splash, &AndroidSplashScene::showNoConnection);
        splash->runAction(pendingFailure_);
    }
    // Puts title and bar back as they were at creation, ready for another try.
    setLabelText(kButtonTitle);
    bar_->setScaleY(1);
    bar_->setScaleX(0.98f);
}

void AndroidSplashLayer::beforeLeaveScene() {
    LevelWorldLayer::beforeLeaveScene();
    // Bubble events must not reach the layer while it is being left.
    messages()->detachDelegate(this);
    AudioManager::sharedManager()->stopAudio();
}

void AndroidSplashLayer::leaveScene() {
    LevelWorldLayer::leaveScene();
    messages()->stopQuenMessage(parallax_ ? static_cast<Node*>(parallax_.get()) : this);
    if (request_) {
        // Cleared before the reference is dropped, because the request may outlive it and would
        // otherwise still report to this layer.
        request_->delegate = nullptr;
        request_ = nullptr;
    }
}

}  // namespace mokt
