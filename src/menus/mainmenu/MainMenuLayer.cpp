/*
 * Builds the menu's panorama paused and placed on the sky, then drives it through chained actions
 * and animation callbacks. Setup creates the nodes and hands the bubbles to the message manager;
 * startGui must come afterwards, since it uses those nodes without checking them. Unless the intro
 * is skipped, a delayed tilt brings the camp into view, and its last step shows the bubble and
 * asks the parent scene for its buttons. Later changes arrive as touches, section ends and bubble
 * events, which choose the next section to play. The message manager is shared, so leaving gives
 * up just what belongs to this panorama.
 */
#include "menus/mainmenu/MainMenuLayer.h"

#include <climits>

#include "bridge/OperatorConfig.h"
#include "bridge/PelkAPI.h"
#include "menus/mainmenu/MainMenuScene.h"
#include "platform/actions/Actions.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet1 = "MainMenu_01_sh01.plist";
constexpr const char* kSheet2 = "MainMenu_02_sh02.plist";
// The panorama is twice a window high: the sky view lies this far above the ground view.
constexpr float kSkyHeight = 768;
// Counted from startGui, the tilt begins at 2 seconds, the sun effect at 2 + 3 = 5, and the tilt
// ends at 2 + 7 = 9, when the buttons are asked for.
constexpr float kTiltDelay = 2;
constexpr float kTiltSeconds = 7;
constexpr float kSunEffectDelay = 3;
constexpr float kEaseRate = 3;
// Taps on the panorama come after everything else and leave the touch to others.
constexpr int kPanoramaTouchPriority = INT_MAX;
constexpr bool kPanoramaSwallows = false;
// Sprites of the level file that carry this tag drift on their own, apart from the animated cloud
// node.
constexpr int kLevelCloudTag = 2;
constexpr float kPanSeconds = 1;
constexpr float kPanSoundDelay = 1.0f / 3;
constexpr float kCloudDriftSeconds = 600;
constexpr float kCloudDrift = 900;
constexpr float kCloudRestart = 700;
constexpr float kLevelCloudStepSeconds = 0.3f;
constexpr float kLevelCloudStep = 2;
// The parallax node carries the avatar's bubbles, which stand over the whole panorama.
constexpr int kBubbleHostZ = 40;
// The share picture of each language.
constexpr const char* kShareImagePattern = "https://mokt.example/share/menu_%s.png";

MessagesManager* messages() { return MessagesManager::sharedManager(); }

}  // namespace

// Creates one animation centred in the window, shifted by the offset, and leaves it paused until
// startGui. Scale and centre are both divided by the content scale factor: with a factor of 2 and
// a window 1024 wide, x is 1024 / 4 = 256 plus the offset. A failed creation gives null, which
// setUpLayer turns into a failed setup.
AnimationNode* MainMenuLayer::makeNode(const char* file, int id, const char* sheet, Point offset,
                                       int z) {
    AnimationNode* node = AnimationNode::create(file, id, this, sheet);
    if (!node) {
        return nullptr;
    }
    Director& director = Director::shared();
    const float c = director.contentScaleFactor();
    const Size win = director.winSize();
    node->setScale(1 / c);
    node->setPosition(win.width / (2 * c) + offset.x, win.height / (2 * c) + offset.y);
    node->play("Idle1", Loop::Yes);
    node->pause();
    mainLayer->addChild(node, z);
    return node;
}

bool MainMenuLayer::setUpLayer() {
    if (!ColorLayer::setUpLayer() || !loadLevel("MainMenu.plhs")) {
        return false;
    }
    mainLayer = loader->levelLayer("MAIN_LAYER");
    parallax = loader->parallaxNode("Parallax");
    if (!mainLayer || !parallax) {
        return false;
    }
    mountain = makeNode("Menus/MainMenu/MainMenu_mountain.sam", MainMenuMountain, kSheet1, {}, 0);
    sun = makeNode("Menus/MainMenu/MainMenu_sun.sam", MainMenuSun, kSheet2, {}, 0);
    clouds = makeNode("Menus/MainMenu/MainMenu_clouds01.sam", MainMenuClouds, kSheet1, {}, 0);
    dust1 = makeNode("Menus/MainMenu/MainMenu_dust1.sam", MainMenuDust1, kSheet1, {-190, -20}, 30);
    dust2 = makeNode("Menus/MainMenu/MainMenu_dust2.sam", MainMenuDust2, kSheet1, {}, 0);
    dust3 = makeNode("Menus/MainMenu/MainMenu_dust03.sam", MainMenuDust3, kSheet1, {-50, 0}, 0);
    tree = makeNode("Menus/MainMenu/MainMenu_tree.sam", MainMenuTree, kSheet2, {}, 0);
    tent = makeNode("Menus/MainMenu/MainMenu_tent.sam", MainMenuTent, kSheet2, {}, 0);
    quen = makeNode("Menus/MainMenu/MainMenu_quen.sam", MainMenuQuen, kSheet1, {}, 0);
    sunGlow = makeNode("Menus/MainMenu/MainMenu_sunEffect.sam", MainMenuSunGlow, kSheet2, {}, 20);
    // This check has to precede the attaching, because the code from here on, startGui included,
    // uses these pointers without testing them.
    for (AnimationNode* node : {mountain.get(), sun.get(), clouds.get(), dust1.get(), dust2.get(),
                                dust3.get(), tree.get(), tent.get(), quen.get(), sunGlow.get()}) {
        if (!node) {
            return false;
        }
    }

    for (AnimationNode* node : {mountain.get(), clouds.get(), dust1.get(), dust2.get(), dust3.get(),
                                sun.get(), quen.get(), tent.get(), tree.get(), sunGlow.get()}) {
        parallax->attach(node, {1, 1});
    }
    const float width = Director::shared().winSize().width;
    // Entries that move at another rate than the panorama get a starting shift in proportion to
    // it. A vertical ratio of 0.5 shifts an entry by 768 * (0.5 - 1) = -384, while a ratio of 1,
    // as given to the ten nodes above, shifts it by nothing.
    for (const ParallaxEntry& entry : parallax->nodes()) {
        const Point at = entry.node->position();
        entry.node->setPosition(at.x + width * (entry.ratio.x - 1),
                                at.y + kSkyHeight * (entry.ratio.y - 1));
    }
    // Lowering the whole parallax by the sky's height puts the sky in the window; tiltDown later
    // adds the same height back.
    const Point level = parallax->position();
    parallax->setPosition(level.x, level.y - kSkyHeight);
    parallax->setZOrder(kBubbleHostZ);

    saveAnimationNodes({sun.get(), clouds.get(), dust1.get(), dust2.get(), dust3.get(), tent.get(),
                        tree.get(), quen.get(), sunGlow.get(), mountain.get()});
    // The avatar's bubbles travel with the panorama.
    messages()->setHostNode(parallax.get());
    messages()->setDelegate(this);
    return true;
}

// Gives null when the layer has no parent or sits in another kind of scene, so callers test the
// result before using it.
MainMenuScene* MainMenuLayer::menuScene() const { return dynamic_cast<MainMenuScene*>(parent()); }

// Call this once, after setUpLayer has succeeded and skipIntro has been set. A second call would
// record a drifted cloud position as the start and stack another set of endless drift actions on
// the clouds.
void MainMenuLayer::startGui() {
    // The mountain and the clouds are left out of this list; the clouds get their movement from
    // moveClouds.
    for (AnimationNode* node : {sun.get(), dust1.get(), dust2.get(), dust3.get(), quen.get(),
                                tent.get(), tree.get(), sunGlow.get()}) {
        node->resume();
    }
    tree->registerTouch(this, &MainMenuLayer::onTreeTouched, kPanoramaTouchPriority,
                        kPanoramaSwallows);
    quen->registerTouch(this, &MainMenuLayer::onQuenTouched, kPanoramaTouchPriority,
                        kPanoramaSwallows);
    moveClouds();
    AudioManager::sharedManager()->playMusic("Intro_music_OudOnly_Tala'aBadruVariation2", true);
    showLogo();
}

void MainMenuLayer::showLogo() {
    // A market episode has no market view here, so it comes down to the camp like a plain
    // start; only the ways home (which skip the intro) are already there.
    if (!skipIntro) {
        runAction(sequence(delay(kTiltDelay), call(this, &MainMenuLayer::tiltDown)));
    }
}

void MainMenuLayer::tiltDown() {
    // The upward move equals the amount setUpLayer lowered the parallax by, so it ends at the
    // position the level gave it.
    parallax->runAction(sequence(easeInOut(moveBy(kTiltSeconds, {0, kSkyHeight}), kEaseRate),
                                 call(this, &MainMenuLayer::afterMoveDown)));
    // The wait runs on the layer, alongside the parallax's own move, so the glow starts while the
    // view is still tilting.
    runAction(sequence(delay(kSunEffectDelay), call(this, &MainMenuLayer::showSunEffect)));
}

void MainMenuLayer::afterMoveDown() {
    messages()->showMessageBubble(false);
    if (MainMenuScene* scene = menuScene()) {
        scene->showMainMenuButtons();
    }
}

// The section plays once; its end reaches OnAnimSectionEnd, which switches the glow to its looping
// idle.
void MainMenuLayer::showSunEffect() { sunGlow->play("Active1", Loop::No); }

// Jumps to the camp without the tilt. Unlike afterMoveDown it does not ask the scene for the
// buttons, so the caller has to see to them.
void MainMenuLayer::initToGround() {
    parallax->setPosition(0, 0);
    messages()->showMessageBubble(false);
}

// Keeps the start position for afterCloudsHide, then drifts the cloud node 900 points in 600
// seconds, or 1.5 points a second. From a start at x = 100 the first leg ends at 1000, and the
// restart puts the node at 100 - 700 = -600.
void MainMenuLayer::moveClouds() {
    cloudStart = clouds->position();
    clouds->runAction(repeatForever(sequence(moveBy(kCloudDriftSeconds, {kCloudDrift, 0}),
                                             call(this, &MainMenuLayer::afterCloudsHide))));
    // Each level cloud moves in steps of 2 points and is checked after every step, so it passes
    // the limit in checkCloudPosition by 2 points at most before it is sent back.
    for (LevelSprite* sprite : loader->spritesWithTag(kLevelCloudTag)) {
        sprite->runAction(
            repeatForever(sequence(moveBy(kLevelCloudStepSeconds, {kLevelCloudStep, 0}),
                                   call(this, &MainMenuLayer::checkCloudPosition))));
    }
}

void MainMenuLayer::afterCloudsHide() {
    clouds->setPosition(cloudStart.x - kCloudRestart, clouds->position().y);
}

// The action passes the sprite it runs on, so one method serves all the tagged clouds. Past twice
// the window's width a cloud restarts left of zero by its own width, keeping its height.
void MainMenuLayer::checkCloudPosition(Node* sprite) {
    if (sprite && sprite->position().x > 2 * Director::shared().winSize().width) {
        sprite->setPosition(-sprite->boundingBox().size.width, sprite->position().y);
    }
}

// The panorama slides left by one window width, and moveToHome adds the same width back, so the
// two must be used in turn or the view ends up off its place.
void MainMenuLayer::moveToMarket() {
    const float width = Director::shared().winSize().width;
    parallax->runAction(sequence(easeInOut(moveBy(kPanSeconds, {-width, 0}), kEaseRate),
                                 call(this, &MainMenuLayer::onReachMarket)));
    runAction(sequence(delay(kPanSoundDelay), call(this, &MainMenuLayer::playToMarket)));
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticMarket);
    messages()->stopQuenMessage();
}

void MainMenuLayer::playToMarket() {
    AudioManager::sharedManager()->playEffect("MainMenu_ToMarket");
}

void MainMenuLayer::onReachMarket() {
    messages()->showMarketMessageBubble(false);
    // The returned handle is kept because moveToHome needs it to stop this looping sound.
    crowdSound = AudioManager::sharedManager()->playBgEffect("Background2-crowds-in-souq", true);
}

void MainMenuLayer::moveToHome() {
    const float width = Director::shared().winSize().width;
    parallax->runAction(sequence(easeInOut(moveBy(kPanSeconds, {width, 0}), kEaseRate),
                                 call(this, &MainMenuLayer::onHomeReached)));
    runAction(sequence(delay(kPanSoundDelay), call(this, &MainMenuLayer::playToHome)));
    PelkAPI::sharedAPI()->googleAnalyticSetScreenName(AnalyticMainMenu);
    messages()->stopMarketMessage();
    // The crowd falls silent as the pan starts, not when it ends. Resetting to -1 keeps a later
    // call from stopping a handle that is no longer this layer's.
    if (crowdSound >= 0) {
        AudioManager::sharedManager()->stopBgEffect(crowdSound);
        crowdSound = -1;
    }
}

void MainMenuLayer::playToHome() { AudioManager::sharedManager()->playEffect("MainMenu_ToHome"); }

void MainMenuLayer::onHomeReached() {
    messages()->showMessageBubble(false);
    if (MainMenuScene* scene = menuScene()) {
        scene->showMainMenuButtons();
    }
}

// Taps are switched off while the reaction plays, so it cannot be restarted midway; the tree's
// section end registers the touch again.
void MainMenuLayer::onTreeTouched(AnimationNode& node) {
    AudioManager::sharedManager()->playEffect("E01S02C01_tree");
    node.play("Active1", Loop::No);
    node.unregisterTouch();
}

void MainMenuLayer::onQuenTouched(AnimationNode& node) {
    node.play("ActiveToIdle2", Loop::No);
    node.unregisterTouch();
    messages()->showTouchMessage();
}

// Chooses what follows when a section ends. The two dust clouds work as a pair: an end of dust3
// starts dust1 once, and dust1's own end pauses it. For Quen, the ActiveToIdle sections are
// transitions, each leading into the looping idle it is named after.
void MainMenuLayer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case MainMenuDust1:
        dust1->pause();
        break;
    case MainMenuDust3:
        dust1->play("Idle1", Loop::No);
        break;
    case MainMenuTree:
        tree->play("Idle1", Loop::No);
        tree->registerTouch(this, &MainMenuLayer::onTreeTouched, kPanoramaTouchPriority,
                            kPanoramaSwallows);
        break;
    case MainMenuQuen:
        if (section == "Active1") {
            quen->play("Idle1", Loop::Yes);
            quen->registerTouch(this, &MainMenuLayer::onQuenTouched, kPanoramaTouchPriority,
                                kPanoramaSwallows);
        } else if (section == "ActiveToIdle2") {
            quen->play("Idle2", Loop::Yes);
        } else if (section == "ActiveToIdle1") {
            quen->play("Idle1", Loop::Yes);
        }
        break;
    case MainMenuSunGlow:
        if (section == "Active1") {
            sunGlow->play("Idle1", Loop::Yes);
        }
        break;
    default:
        break;
    }
}

// A bubble brings Quen into the second idle by way of its transition, and taps on him are dropped
// while it is up.
void MainMenuLayer::onMessageBubbleShow() {
    quen->play("ActiveToIdle2", Loop::No);
    quen->unregisterTouch();
}

void MainMenuLayer::onMessageBubbleAfterHide() { quen->play("ActiveToIdle1", Loop::No); }

// Without a bubble the type is 0, which matches no case below, so the press makes its sound and
// nothing more.
void MainMenuLayer::onBubbleBtnTouched(MenuItem* item, BubbleLayer* bubble) {
    onBubbleBtnTouched(item, bubble ? bubble->type() : 0);
}

void MainMenuLayer::onBubbleBtnTouched(MenuItem* item, int buttonType) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    PelkAPI* api = PelkAPI::sharedAPI();
    SceneManager* settings = SceneManager::sharedManager();
    auto sendFeedback = [&] {
        // The operator's feedback address, as every other feedback button of the book uses.
        api->sendMail(OperatorConfig::shared().feedbackMail, settings->getMenuText("Feedback"), "");
    };
    switch (buttonType) {
    case MessageButtonLike:
        api->likeFacebook();
        break;
    case MessageButtonFollow:
        api->followTwitter();
        break;
    case MessageButtonShare: {
        api->googleAnalyticSetEvent("UX", "Touch", "Facebook Share");
        char image[160];
        // The language code completes the picture's name, so "en" gives menu_en.png; snprintf cuts
        // the text rather than run past the buffer.
        std::snprintf(image, sizeof image, kShareImagePattern, settings->getLanguageCode().c_str());
        api->share(settings->getMenuText("ShareMessage"), std::nullopt, nullptr,
                   std::string(image));
        break;
    }
    case MessageButtonFeedback:
        sendFeedback();
        break;
    // A missing item has no tag to read and is treated like No.
    case MessageButtonRate:
        // The Yes button carries a tag; No asks for feedback instead.
        if (item && item->tag() != 0) {
            api->Rate();
        } else {
            sendFeedback();
        }
        break;
    default:
        break;
    }
}

void MainMenuLayer::beforeLeaveScene() {
    LevelWorldLayer::beforeLeaveScene();
    // A menu that replaces another is made before the old one leaves: only this one's own
    // delegate and bubbles go.
    messages()->detachDelegate(this);
    AudioManager::sharedManager()->stopAudio();
}

void MainMenuLayer::leaveScene() {
    // The base call may drop the last outside reference to this layer. Holding one here keeps the
    // parallax readable for the two calls after it, which pass it to name the host whose bubbles
    // are to stop.
    Ref<MainMenuLayer> keep = this;
    LevelWorldLayer::leaveScene();
    messages()->stopQuenMessage(parallax.get());
    messages()->stopMarketMessage(parallax.get());
}

}  // namespace mokt
