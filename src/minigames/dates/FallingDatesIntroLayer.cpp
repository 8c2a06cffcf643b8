/*
 * Runs a game in which tilting the device slides a basket under falling dates and shaking it
 * brings down a shower of them. The start is a chain of finished actions and animation sections:
 * play button, ground, basket, tilt hint, then activateGame. From there accelerometer samples move
 * the basket and look for shakes, while frameUpdate catches dates and keeps the score. Once a
 * shower has landed the next shake is allowed. Reaching 50 points leads to showWin, which stops
 * play and presents the card.
 */
#include "minigames/dates/FallingDatesIntroLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "minigames/GameFrame.h"
#include "minigames/dates/FallingDatesWinLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/scene/Director.h"
#include "story/audio/AudioManager.h"
#include "story/position/EpisodeManager.h"
#include "story/scenes/PelkDefaultScene.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr const char* kSheet = "Game_FallingDates01_sh01.plist";
// OnAnimSectionEnd tells the figures apart by these ids. Ids from 6 on belong to score popups, as
// 6 plus the index in popups_.
constexpr int kManId = 0, kLeftTreeId = 1, kRightTreeId = 2, kBasketId = 3, kShakeId = 4,
              kTiltId = 5, kFirstPopupId = 6;
constexpr int kTreesZ = 10, kFiguresZ = 20, kHudZ = 30, kCaptionZ = 10;
constexpr int kGoodTag = 1, kBadTag = 0;
constexpr float kBubbleWidth = 100;
constexpr Point kBubblePlace{180, 220};
constexpr float kBubbleShrink = 0.3f;
constexpr float kTalkSeconds = 4;
constexpr float kSlide = 0.5f;
constexpr float kSampleInterval = 0.01f;
constexpr float kMaxSpeed = 150;
constexpr float kBasketLeft = 70, kBasketRight = 475;
constexpr float kFallSeconds = 4;
constexpr int kWinScore = 50;
constexpr float kJoltX = 1.5f, kJoltY = 2, kJoltZ = 1.5f;
constexpr float kShakeWindow = 3;
constexpr float kIconScale = 0.35f, kIconPulse = 0.55f;
constexpr float kWinSeconds = 0.5f;
constexpr int kVeilZ = 30, kWinZ = 31;

}  // namespace

bool FallingDatesIntroLayer::setUpLayer() {
    if (!PelkLayer::setUpLayer() || !loadLevel("FallingDates.plhs")) {
        return false;
    }
    mainLayer_ = loader->levelLayer("MAIN_LAYER");
    if (!mainLayer_) {
        return false;
    }
    Director& director = Director::shared();
    const Size win = director.winSize();
    const Point origin = director.visibleOrigin();
    const float c = director.contentScaleFactor();

    man_ =
        addFigure("Games/FallingDates/FallingDates_man.sam", kManId, "Idle1", Loop::Yes, kFiguresZ);
    leftTree_ = addFigure("Games/FallingDates/FallingDates_leftTree.sam", kLeftTreeId, "Idle1",
                          Loop::Yes, kTreesZ);
    rightTree_ = addFigure("Games/FallingDates/FallingDates_rightTree.sam", kRightTreeId, "Idle1",
                           Loop::Yes, kTreesZ);
    basket_ = addFigure("Games/FallingDates/FallingDates_backet.sam", kBasketId, "Active1",
                        Loop::No, kFiguresZ);
    shakeHint_ = addFigure("Games/FallingDates/FallingDates_shake.sam", kShakeId, "Active1",
                           Loop::No, kTreesZ);
    shakeLabel_ = addCaption("FallingDates_ShakeDescription");
    tiltHint_ = addFigure("Games/FallingDates/FallingDates_deviceTilt.sam", kTiltId, "Active1",
                          Loop::No, kTreesZ);
    tiltLabel_ = addCaption("FallingDate_TilteDescription");
    // The captions are not required, so each later use tests them for null.
    if (!man_ || !leftTree_ || !rightTree_ || !basket_ || !shakeHint_ || !tiltHint_) {
        return false;
    }
    // The basket stands 40 points above the bottom edge. Its height is taken unscaled (as for
    // the catch zone), so that it stands alike in every asset set.
    const float basketHeight = c * basket_->boundingBox().size.height;
    basket_->setPosition((win.width - origin.x) / 2, 40 + basketHeight / 2);

    createHud();

    ground_ = loader->sprite("FallingDates_ground");
    if (ground_) {
        const Point at = ground_->position();
        // Lowers the ground by its own height; showGround raises it by the same amount.
        ground_->setPosition(at.x, at.y - ground_->boundingBox().size.height);
    }
    saveAnimationNodes({man_.get(), leftTree_.get(), rightTree_.get(), basket_.get(),
                        shakeHint_.get(), tiltHint_.get()});
    // Fully transparent: the layer serves as a rectangle to measure against, not as something to
    // see.
    catchZone_ = ColorLayer::create(Color4B{255, 0, 0, 0});
    addChild(catchZone_, kHudZ);
    // A speed of 0 only places the catch zone. The basket keeps its place and its waiting
    // "Active1" section.
    moveBacket(0);
    return true;
}

// Makes a figure that waits on its chosen section until someone calls resume. mainLayer_ must be
// set before, as the figure is added to it.
AnimationNode* FallingDatesIntroLayer::addFigure(const char* file, int id, const char* section,
                                                 Loop loop, int z) {
    AnimationNode* node = AnimationNode::create(file, id, this, kSheet);
    if (!node) {
        return nullptr;
    }
    Director& director = Director::shared();
    const float c = director.contentScaleFactor();
    const Size win = director.winSize();
    // With c = 2 and a window of 480 by 320, the scale is 0.5 and the position (120, 80).
    node->setScale(1 / c);
    node->setPosition(win.width / (2 * c), win.height / (2 * c));
    node->play(section, loop);
    mainLayer_->addChild(node, z);
    node->pause();
    return node;
}

// Both captions use the same place. They do not collide, because the tilt caption is hidden before
// the shake caption is first shown.
Label* FallingDatesIntroLayer::addCaption(const char* key) {
    SceneManager* settings = SceneManager::sharedManager();
    Label* label = Label::create(settings->getMenuText(key), settings->getSceneFont(),
                                 float(settings->getFontSize("15")), Size{190, 0});
    if (!label) {
        return nullptr;
    }
    const Size win = Director::shared().winSize();
    label->setPosition(win.width / 2, win.height / 2 + 100);
    mainLayer_->addChild(label, kCaptionZ);
    label->setVisible(false);
    return label;
}

void FallingDatesIntroLayer::createHud() {
    Director& director = Director::shared();
    const Size win = director.winSize();
    SceneManager* settings = SceneManager::sharedManager();
    playMenu_ = playMenu(gameButton("FallingDates_playN", "FallingDates_playS",
                                    MenuCallback(this, &FallingDatesIntroLayer::onPlayTouched)));
    exitMenu_ = exitMenu(gameButton("FallingDates_exitN", "FallingDates_exitS",
                                    MenuCallback(this, &FallingDatesIntroLayer::onExitTouched)));
    if (playMenu_) {
        addChild(playMenu_, kHudZ);
    }
    if (exitMenu_) {
        addChild(exitMenu_, kHudZ);
    }
    scoreBar_ = Sprite::createWithSpriteFrameName("FallingDates_hud");
    // Without the bar the icons and counters stay null, and the scoring code tests for that.
    if (!scoreBar_) {
        return;
    }
    const Size bar = scoreBar_->boundingBox().size;
    // This is the place in view, with the top edges level. The method ends by lifting the bar by
    // its full height, so that it waits just above the window.
    scoreBar_->setPosition(win.width / 2, win.height - bar.height / 2);
    addChild(scoreBar_, kHudZ);
    goodIcon_ = Sprite::createWithSpriteFrameName("FallingDates_goodDate");
    badIcon_ = Sprite::createWithSpriteFrameName("FallingDates_badDate");
    // The two icons go in together, since the bad one takes its height from the good one.
    if (goodIcon_ && badIcon_) {
        goodIcon_->setScale(kIconScale);
        goodIcon_->setPosition(bar.width * 3 / 4 + 2, bar.height / 2);
        goodIcon_->setRotation(30);
        scoreBar_->addChild(goodIcon_, kHudZ);
        badIcon_->setScale(kIconScale);
        badIcon_->setPosition(bar.width / 4 - badIcon_->boundingBox().size.width / 2 + 1,
                              goodIcon_->position().y);
        badIcon_->setRotation(-30);
        scoreBar_->addChild(badIcon_, kHudZ);
    }
    const float y = bar.height / 2;
    // Makes one counter, starting at "0", as a child of the bar, so x and y are measured inside
    // the bar and the counter moves with it.
    auto counter = [&](float x, float dy) {
        Label* label = Label::create("0", settings->getTitileFont(),
                                     float(settings->getFontSize("15")), Size{18, 0});
        if (label) {
            label->setColor(kGameTextColor);
            label->setPosition(x, y + dy);
            scoreBar_->addChild(label, kHudZ);
        }
        return label;
    };
    scoreLabel_ = counter(bar.width / 2 + 12, 1);
    badLabel_ = counter(bar.width / 2 - 12, 0);
    // Out of view above the top edge until play.
    scoreBar_->setPosition(scoreBar_->position().x, scoreBar_->position().y + bar.height);
}

// -- start-up --------------------------------------------------------------------------------

void FallingDatesIntroLayer::startAnimations() {
    // For any other chapter index the figures stay paused and the man does not speak.
    if (EpisodeManager::sharedManager()->chapterIndex != 0) {
        return;
    }
    // If the man has already left, entering again skips his speech and only sets the trees moving.
    if (!manLeft_) {
        createBubble();
        man_->play("ActiveToIdle2", Loop::No);
        man_->resume();
        runAction(
            sequence(delay(kTalkSeconds), call(this, &FallingDatesIntroLayer::stopManTalking)));
    }
    leftTree_->resume();
    rightTree_->resume();
}

void FallingDatesIntroLayer::createBubble() {
    BubbleLayer* bubble = BubbleLayer::create();
    if (!bubble) {
        return;
    }
    bubble->createBubble(SceneManager::sharedManager()->getMenuText("FallingDates_Tutorial"),
                         ArrowLeftEnd, false, MenuCallback{}, NewsCellNone, kBubbleWidth);
    // Shown at full size at once, without a delegate.
    bubble->setPosition(kBubblePlace);
    addChild(bubble);
    bubble_ = bubble;
}

void FallingDatesIntroLayer::removeBubble() {
    if (bubble_) {
        bubble_->hideBubble(kBubbleShrink);
    }
}

// The delayed call can arrive after play was touched. Without the test it would replace the man's
// "Active2" exit with talking.
void FallingDatesIntroLayer::stopManTalking() {
    // Its first end switches him to "Idle1".
    if (!manLeft_) {
        man_->play("ActiveFromIdle2", Loop::Yes);
    }
}

void FallingDatesIntroLayer::moveManOutSide() { man_->play("Active2", Loop::No); }

void FallingDatesIntroLayer::hideMan() {
    // Set before the exit starts, so that a stopManTalking still waiting finds it.
    manLeft_ = true;
    removeBubble();
    moveManOutSide();
}

void FallingDatesIntroLayer::onPlayTouched(MenuItem* item) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    // A second touch during the slide would start the whole chain again and raise the ground
    // twice.
    item->setEnabled(false);
    hideButton();
    hideMan();
}

// The chain goes on from the end of this slide, so the ground moves only when the button has sunk.
void FallingDatesIntroLayer::hideButton() {
    playMenu_->runAction(sequence(easeInOut(moveBy(buttonTime_, {0, -100}), kGameEaseRate),
                                  call(this, &FallingDatesIntroLayer::showGround)));
}

void FallingDatesIntroLayer::showGround() {
    // Goes straight to the next link; otherwise a missing ground would stop the game from
    // starting.
    if (!ground_) {
        showBasket();
        return;
    }
    ground_->runAction(
        sequence(easeInOut(moveBy(kSlide, {0, ground_->boundingBox().size.height}), kGameEaseRate),
                 call(this, &FallingDatesIntroLayer::showBasket)));
}

void FallingDatesIntroLayer::showBasket() {
    // Releases the "Active1" section held since set-up. Its end starts the tilt hint.
    basket_->resume();
    showHud();
}

void FallingDatesIntroLayer::showHud() {
    if (!scoreBar_) {
        return;
    }
    // Adds the visible origin to undo the lift and also clear the cut-off edge. A bar 40 high in a
    // window of 320 waits at 340; with an origin of 10 it drops 50 to 290, so its top is at 310,
    // the visible edge.
    const float drop = scoreBar_->boundingBox().size.height + Director::shared().visibleOrigin().y;
    scoreBar_->runAction(easeInOut(moveBy(kSlide, {0, -drop}), kGameEaseRate));
}

void FallingDatesIntroLayer::playTiltAnimation() {
    // The end of the hint's "Active1" section switches the game on, so play begins only once the
    // hint has been shown.
    tiltHint_->resume();
    if (tiltLabel_) {
        tiltLabel_->setVisible(true);
    }
}

void FallingDatesIntroLayer::onExitTouched(MenuItem*) {
    AudioManager::sharedManager()->playEffect("MainMenu_Button01");
    onNext();
}

// Moves the figures on according to the section that has just ended. This is where the tilt
// lesson, the shake lesson and the start of play are linked, so renaming a section in an animation
// breaks the chain.
void FallingDatesIntroLayer::OnAnimSectionEnd(int id, const std::string& section) {
    switch (id) {
    case kManId:
        if (section == "ActiveToIdle2") {
            man_->play("Idle2", Loop::Yes);
        } else if (section == "ActiveFromIdle2") {
            man_->play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            man_->pause();
        }
        return;
    case kLeftTreeId:
    case kRightTreeId:
        if (section == "Active1") {
            (id == kLeftTreeId ? leftTree_ : rightTree_)->play("Idle1", Loop::Yes);
        }
        return;
    case kBasketId:
        if (section == "Active1") {
            basket_->play("Idle1", Loop::Yes);
            playTiltAnimation();
        }
        return;
    case kShakeId:
        if (section == "Active1") {
            shakeHint_->play("Idle1", Loop::Yes);
        } else if (section == "Active2") {
            // Goes back to the start and waits there, so that the resume after the next shower
            // plays the hint from its beginning.
            shakeHint_->play("Active1", Loop::No);
            shakeHint_->pause();
        }
        return;
    case kTiltId:
        if (section == "Active1") {
            // moveBacket takes "Idle1" as the sign that the tilt lesson is open, so it is set
            // before samples start to arrive.
            tiltHint_->play("Idle1", Loop::Yes);
            activateGame();
        } else if (section == "Active2") {
            tiltHint_->play("Active1", Loop::No);
            tiltHint_->pause();
            // The first shake is allowed only here, after the tilt lesson has closed.
            shakeEnabled_ = true;
            shakeHint_->resume();
            if (shakeLabel_) {
                shakeLabel_->setVisible(true);
            }
        }
        return;
    default:
        break;
    }
    // Id 8, for example, means popups_[2]. The finished popup leaves the stage but its entry
    // stays, so the ids of later popups still match their index.
    if (id >= kFirstPopupId && section == "Active1" &&
        size_t(id - kFirstPopupId) < popups_.size()) {
        AnimationNode* popup = popups_[size_t(id - kFirstPopupId)];
        popup->pause();
        popup->removeFromParent();
    }
}

// -- play ------------------------------------------------------------------------------------

void FallingDatesIntroLayer::activateGame() {
    // A repeated call has no effect, and one after the win must not turn the sensor and the
    // updates on again.
    if (active_ || won_) {
        return;
    }
    active_ = true;
    Director::shared().accelerometer().setInterval(kSampleInterval);
    setAccelerometerEnabled(true);
    scheduleUpdate();
}

void FallingDatesIntroLayer::accelerationChanged(const Acceleration& sample) {
    // Only a hundredth of the old speed is kept, so the tilt decides almost alone: an old speed of
    // 10 and x = 0.5 give 0.1 + 10 = 10.1. The result is held between -150 and 150.
    float speed = float(0.01f * basketSpeed_ + 20 * sample.x);
    speed = std::min(speed, kMaxSpeed);
    speed = std::max(speed, -kMaxSpeed);
    basketSpeed_ = speed;
    // The speed is added once for each sample, not scaled by time, so the sample rate sets the
    // basket's real pace.
    moveBacket(speed);
    checkShake(sample);
}

void FallingDatesIntroLayer::moveBacket(float speed) {
    // Speeds between -1 and 1 count as standing still, so a nearly level device does not make the
    // basket creep.
    const char* heading = speed >= 1 ? "ActiveToRight" : speed <= -1 ? "ActiveToLeft" : nullptr;
    if (!heading) {
        // active_ is still false during set-up, which keeps this from replacing the "Active1"
        // section that the start of the game waits for.
        if (basket_->currentSection() != "Idle1" && active_) {
            basket_->play("Idle1", Loop::Yes);
        }
    } else {
        // Started only on a change of heading; otherwise each sample would restart the animation.
        if (basket_->currentSection() != heading) {
            basket_->play(heading, Loop::Yes);
        }
        // The first tilt ends the tilt lesson.
        if (tiltHint_->currentSection() == "Idle1") {
            // Leaving "Idle1" makes this happen once. The end of "Active2" then opens the shake
            // lesson.
            tiltHint_->play("Active2", Loop::No);
            if (tiltLabel_) {
                tiltLabel_->setVisible(false);
            }
        }
        const float x = basket_->position().x + speed;
        // The place is cut to a whole number and then held between 70 and 475. From 72 with a
        // speed of -5.3, x is 66.7, whole is 66, and the basket is placed at 70.
        const int whole = int(x);
        float placed = float(whole);
        if (whole <= kBasketLeft - 1) {
            placed = kBasketLeft;
            basket_->play("Idle1", Loop::Yes);
        } else if (whole >= kBasketRight + 1) {
            placed = kBasketRight;
            basket_->play("Idle1", Loop::Yes);
        }
        basket_->setPosition(placed, basket_->position().y);
    }
    const float c = Director::shared().contentScaleFactor();
    const Point b = basket_->position();
    const Size box = basket_->boundingBox().size;
    catchZone_->setPosition(b.x - 4, b.y - 10);
    // Multiplying by c gives the unscaled size, less a margin. With c = 2 and a box of 60 by 40
    // the zone is 106 by 70. It is set on each call, even when the basket stands still, so the
    // zone cannot lag behind.
    catchZone_->setContentSize({c * box.width - 14, c * box.height - 10});
}

void FallingDatesIntroLayer::checkShake(const Acceleration& sample) {
    if (!shakeEnabled_ || checking_) {
        return;
    }
    checking_ = true;
    bool shaken = false;
    const bool jolt = std::fabs(sample.x) > kJoltX || std::fabs(sample.y) > kJoltY ||
                      std::fabs(sample.z) > kJoltZ;
    if (jolt) {
        const float t = float(sample.timestamp);
        if (t - kShakeWindow >= lastJoltTime_) {
            lastJoltTime_ = t;
        } else {
            shaken = true;
        }
    }
    // Cleared before onShake is called, so the flag covers only the test itself.
    checking_ = false;
    if (shaken) {
        onShake();
    }
}

// Ends the shake lesson and starts one shower. Further shakes are refused until onDatesReachGround
// allows them, so showers do not overlap.
void FallingDatesIntroLayer::onShake() {
    if (!shakeEnabled_) {
        return;
    }
    shakeHint_->play("Active2", Loop::No);
    if (shakeLabel_) {
        shakeLabel_->setVisible(false);
    }
    shakeEnabled_ = false;
    leftTree_->play("Active1", Loop::No);
    rightTree_->play("Active1", Loop::No);
    createDates();
    AudioManager::sharedManager()->playEffect("Game_FallingDates_tree");
}

void FallingDatesIntroLayer::createDates() {
    Director& director = Director::shared();
    const Size win = director.winSize();
    const float oy = director.visibleOrigin().y;
    Chance& chance = Chance::shared();
    falling_.clear();
    hasShower_ = true;
    // Gives 15 to 54 dates.
    const uint32_t count = chance.nextUnseeded() % 40 + 15;
    float start = 0, last = 0;
    for (uint32_t n = 0; n < count; ++n) {
        // Two of the eleven remainders make a bad date, about 18 in 100.
        const bool bad = chance.nextUnseeded() % 11 < 2;
        Sprite* date = Sprite::createWithSpriteFrameName(bad ? "FallingDates_badDate"
                                                             : "FallingDates_goodDate");
        if (!date) {
            continue;
        }
        date->setTag(bad ? kBadTag : kGoodTag);
        // Keeps 80 points free at the left and slightly more at the right: a window 480 wide gives
        // x from 80 to 399. The window must be at least 161 wide, or the divisor would not be
        // positive.
        const float x = 80 + float(chance.nextUnseeded() % uint32_t(int(win.width - 160)));
        date->setPosition(x, win.height + oy + 30);
        date->setScale(0.4f);
        mainLayer_->addChild(date);
        // Each date waits above the top edge for its turn, then falls by the window's height,
        // slowly at first. The callback takes it off the stage if it was not caught.
        date->runAction(sequence(delay(start), easeIn(moveBy(kFallSeconds, {0, -win.height}), 3),
                                 call(this, &FallingDatesIntroLayer::onSingleDateReachGround)));
        const float spin = chance.nextUnseeded() % 2 == 0 ? 360 : -360;
        date->runAction(repeatForever(rotateBy(kFallSeconds, spin)));
        falling_.push_back(date);
        last = start;
        // The next date starts 0.1 to 1.09 seconds later.
        start += float(chance.nextUnseeded() % 100) / 100 + 0.1f;
    }
    // last is the start of the latest date made, so this fires when that date has finished its 4
    // seconds of falling. If no sprite could be made it fires after 4 seconds, and shaking still
    // becomes possible again.
    runAction(sequence(delay(last + kFallSeconds),
                       call(this, &FallingDatesIntroLayer::onDatesReachGround)));
}

// Takes the date off the stage only. Its entry stays in falling_, where isCaught passes over it
// because it has no parent.
void FallingDatesIntroLayer::onSingleDateReachGround(Node* date) {
    if (date) {
        date->removeFromParent();
    }
}

void FallingDatesIntroLayer::onDatesReachGround() {
    // The delayed call may come after the win, when the shake hint must stay off.
    if (won_) {
        return;
    }
    shakeEnabled_ = true;
    shakeHint_->resume();
}

bool FallingDatesIntroLayer::isCaught(Sprite* date) const {
    // A date that has landed is off the stage and out of reach.
    if (!date->parent()) {
        return false;
    }
    const Rect d = date->boundingBox();
    const Point dp = date->position();
    const Point z = catchZone_->position();
    const Size zs = catchZone_->boundingBox().size;
    const Rect zone{z, zs};
    // The date must lie within the zone's width, with 5 points to spare on the right, and still
    // reach above the zone's top. For a zone at x = 100 and 106 wide, a date 20 wide passes with x
    // from 100 to 191. One that has sunk below the rim no longer counts, even if the basket slides
    // into it.
    return zone.intersects(d) && dp.x >= z.x && dp.x + d.size.width <= z.x + zs.width + 5 &&
           dp.y + d.size.height > z.y + zs.height;
}

void FallingDatesIntroLayer::frameUpdate(float) {
    if (won_ || falling_.empty()) {
        return;
    }
    // Holds the layer until the method returns, whatever the calls below release.
    Ref<FallingDatesIntroLayer> keep = this;
    // Caught dates are gathered first, because erasing from falling_ inside the loop over it would
    // invalidate the iterator. This list also keeps each date alive after it has left the stage
    // and falling_.
    std::vector<Ref<Sprite>> caught;
    for (const auto& date : falling_) {
        if (isCaught(date)) {
            caught.push_back(date);
        }
    }
    const float c = Director::shared().contentScaleFactor();
    // Runs from the last gathered date to the first. The order can matter because the score stops
    // at 0: from 1, bad then good ends at 1, while good then bad ends at 0.
    for (auto it = caught.rbegin(); it != caught.rend(); ++it) {
        Sprite* date = *it;
        const bool good = date->tag() == kGoodTag;
        AudioManager* audio = AudioManager::sharedManager();
        if (good) {
            score_ += 1;
            audio->playEffect("Game_FallingDates_correctDate");
        } else {
            badCount_ += 1;
            score_ = std::max(0, score_ - 2);
            audio->playEffect("Game_FallingDates_wrongDate");
        }
        // The id is taken from the present size of popups_, so the popup must be appended before
        // another is made. One that cannot be made uses up no id.
        AnimationNode* popup =
            AnimationNode::create(good ? "Games/FallingDates/FallingDates_datePlus.sam"
                                       : "Games/FallingDates/FallingDates_dateMinus.sam",
                                  kFirstPopupId + int(popups_.size()), this, kSheet);
        if (popup) {
            // Multiplied by c because the basket, its parent, is scaled by 1 / c: with c = 2, 84
            // inside the basket shows as 42.
            popup->setPosition(42 * c, 54.25f * c);
            popup->play("Active1", Loop::No);
            basket_->addChild(popup);
            popups_.push_back(popup);
        }
        onGotDate(date->tag());
        // Drops the pending fall and its landing callback along with the spin.
        date->stopAllActions();
        date->removeFromParent();
        falling_.erase(std::find(falling_.begin(), falling_.end(), Ref<Sprite>(date)));
        char text[16];
        std::snprintf(text, sizeof text, "%i", badCount_);
        if (badLabel_) {
            badLabel_->setString(text);
        }
        std::snprintf(text, sizeof text, "%i", score_);
        if (scoreLabel_) {
            scoreLabel_->setString(text);
        }
    }
    // Tested after the whole batch, so the score may already be past 50, and a bad date in the
    // same batch can still hold the win back.
    if (score_ >= kWinScore) {
        showWin();
    }
}

void FallingDatesIntroLayer::onGotDate(int tag) {
    Ref<Sprite> icon = tag != kBadTag ? goodIcon_ : badIcon_;
    Ref<Action>& pulse = tag != kBadTag ? goodPulse_ : badPulse_;
    if (!icon) {
        return;
    }
    // A catch during a running pulse stops it and starts again from the resting size; otherwise
    // two scalings would work on the icon at once.
    if (pulse) {
        icon->stopAction(pulse);
        pulse.reset();
    }
    icon->setScale(kIconScale);
    pulse =
        icon->runAction(sequence(easeInOut(scaleTo(0.2f, kIconPulse), kGameEaseRate), delay(0.05f),
                                 easeInOut(scaleTo(0.2f, kIconScale), kGameEaseRate),
                                 call(this, &FallingDatesIntroLayer::afterGotDate)));
}

// Forgets the finished pulse, so that the next catch does not try to stop it. The icon passed in
// tells which of the two ended.
void FallingDatesIntroLayer::afterGotDate(Node* icon) {
    (icon == goodIcon_.get() ? goodPulse_ : badPulse_).reset();
}

void FallingDatesIntroLayer::showWin() {
    if (won_) {
        return;
    }
    // Set before anything else, so that frameUpdate, activateGame and a late onDatesReachGround
    // all hold still from here on.
    won_ = true;
    if (exitMenu_) {
        exitMenu_->setEnabled(false);
    }
    setAccelerometerEnabled(false);
    unscheduleUpdate();
    // The scene is frozen before the card is made, and the card and veil are then resumed one by
    // one, so they move while the rest stands.
    if (auto* scene = dynamic_cast<PelkDefaultScene*>(parent())) {
        scene->pauseScene(true);
    }
    if (FallingDatesWinLayer* card = FallingDatesWinLayer::create()) {
        card->showLayer(kWinSeconds);
        Layer* veil = presentResult(this, card, kWinSeconds, kWinZ);
        veil->setZOrder(kVeilZ);
        // The scene is frozen; the card and its veil come in all the same.
        card->resumeSchedulerAndActions();
        veil->resumeSchedulerAndActions();
    }
    AudioManager::sharedManager()->playEffect("Game_FallingDates_win");
}

void FallingDatesIntroLayer::leaveScene() {
    // Keeps the layer alive through the base class's clean-up, since its members are still used
    // afterwards.
    Ref<FallingDatesIntroLayer> keep = this;
    PelkLayer::leaveScene();
    falling_.clear();
    // Stops the samples, so that a layer off the stage no longer moves its basket.
    setAccelerometerEnabled(false);
}

}  // namespace mokt
