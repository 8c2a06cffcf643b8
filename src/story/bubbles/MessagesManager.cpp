/*
 * Runs two separate cycles, one for the avatar and one for the merchant: show a bubble, wait,
 * scale it out, remove it, wait, show the next. Each step is a timed sequence on the host node or
 * an action on the bubble whose final call starts the next step. A set bubble member blocks a
 * second bubble of the same kind, and the four action references allow a waiting step to be
 * cancelled. Host and delegate are weak references, so the steps test them again whenever they
 * run.
 */
#include "story/bubbles/MessagesManager.h"

#include "bridge/ParseManager.h"
#include "platform/actions/Actions.h"
#include "platform/core/Chance.h"
#include "platform/files/PropertyList.h"
#include "platform/scene/Director.h"
#include "story/settings/SceneManager.h"

namespace mokt {
namespace {

constexpr float kBubbleWidth = 100;
constexpr float kScaleTime = 0.3f;
constexpr Point kAvatarBubbleAt{125, 180};
constexpr float kMerchantRightOfScreen = 170, kMerchantY = 270;
constexpr const char* kAvatarCache = "messageBubbleTempFile";
constexpr const char* kMerchantCache = "messageMarchentBubbleTempFile";

// The count must not be zero, since it is the divisor; both callers test for an empty list first.
size_t draw(size_t count) { return size_t(Chance::shared().nextUnseeded()) % count; }

Value bubbleLists() {
    return readPropertyList(
        SceneManager::sharedManager()->getFileNameByLanguage("Menus/MessagesBubble", true));
}

// An empty list gives an empty string, which the show steps take as nothing to say.
std::string randomEntry(const Value& list) {
    return list.size() ? list[draw(list.size())].asString() : std::string();
}

// A cached message with a text, drawn at random; null when the cache holds none.
Ref<MessageData> randomMessage(const char* cache) {
    // Messages without a text are sorted out before the draw, so it cannot land on one of them
    // while others have something to say.
    std::vector<Ref<MessageData>> shown;
    for (const auto& message : SceneManager::sharedManager()->loadArray(cache)) {
        if (message->text && !message->text->empty()) {
            shown.push_back(message);
        }
    }
    return shown.empty() ? nullptr : shown[draw(shown.size())];
}

// The member is cleared before the removal starts, so anything that asks during it finds no
// bubble; the local reference keeps the layer alive until it has left its parent.
void removeBubble(Ref<BubbleLayer>& bubble) {
    if (Ref<BubbleLayer> gone = std::exchange(bubble, nullptr)) {
        gone->removeAllChildren();
        gone->removeFromParent();
    }
}

}  // namespace

MessagesManager* MessagesManager::sharedManager() {
    // Lives as long as the process; nobody holds it but this.
    static MessagesManager manager;
    return &manager;
}

// Setting the same node again changes nothing, so its bubbles and timers go on. For a new node
// dropHost comes before the assignment, because stopPending needs the old host to stop the old
// timers.
void MessagesManager::setHostNode(Node* host) {
    if (host_.get() != host) {
        dropHost();
        host_ = host;
    }
}

void MessagesManager::setDelegate(MessagesManagerDelegate* delegate) { delegate_ = delegate; }

void MessagesManager::detachDelegate(MessagesManagerDelegate* caller) {
    if (caller && delegate_.get() == caller) {
        delegate_ = nullptr;
    }
}

void MessagesManager::dropHost() {
    stopPending(avatarShow_);
    stopPending(avatarHide_);
    stopPending(merchantShow_);
    stopPending(merchantHide_);
    // The bubbles stay with the old panorama until it goes, and no longer call here.
    for (Ref<BubbleLayer>* bubble : {&avatarBubble_, &merchantBubble_}) {
        // Stopping the actions also cancels the call at the end of a running scale; otherwise the
        // old bubble's end would plan a new show on the new host.
        if (*bubble) {
            (*bubble)->stopAllActions();
            (*bubble)->enableButtons(false);
            *bubble = nullptr;
        }
    }
}

// The bubbles are removed first, since dropHost only forgets them and would leave them on the
// node. The host is cleared after dropHost, which still needs it for the timers.
void MessagesManager::reset() {
    removeBubble(avatarBubble_);
    removeBubble(merchantBubble_);
    dropHost();
    host_ = nullptr;
    delegate_ = nullptr;
}

// Runs the step once after the delay. Without a host it returns null, so the caller's reference
// stays empty and the cycle ends there.
Action* MessagesManager::runOnHost(float seconds, void (MessagesManager::*step)()) {
    Node* host = host_.get();
    return host ? host->runAction(sequence(delay(seconds), call(this, step))) : nullptr;
}

// The reference is cleared even when the host is already gone; with nothing pending the call does
// nothing.
void MessagesManager::stopPending(Ref<Action>& pending) {
    if (Ref<Action> action = std::exchange(pending, nullptr)) {
        if (Node* host = host_.get()) {
            host->stopAction(action);
        }
    }
}

// Needs a living host, which the callers check just before. The result is at full size, so they
// set its scale to 0 before growing it.
BubbleLayer* MessagesManager::makeBubble(const Choice& choice, int arrowDirection, bool arrowFlip,
                                         MenuCallback action) {
    BubbleLayer* bubble = BubbleLayer::create();
    if (!bubble) {
        return nullptr;
    }
    bubble->createBubble(choice.text, arrowDirection, arrowFlip, std::move(action), choice.type,
                         kBubbleWidth);
    bubble->message = choice.message;
    host_->addChild(bubble);
    return bubble;
}

// -- the avatar ------------------------------------------------------------------------------

MessagesManager::Choice MessagesManager::chooseAvatarText(bool touched) {
    SceneManager* settings = SceneManager::sharedManager();
    const Value lists = bubbleLists();
    Choice choice;
    // Each flag is cleared as its greeting is chosen, so the greeting is not repeated. With both
    // flags set, the first call gives entry 0 of "Force", the second entry 1, and the third turns
    // to the cached messages.
    if (settings->getIsFirstRun()) {
        settings->setIsFirstRun(false);
        choice.text = lists["Force"][0].asString();
    } else if (settings->firstMessagePending) {
        settings->firstMessagePending = false;
        choice.text = lists["Force"][1].asString();
    } else if (Ref<MessageData> message = randomMessage(kAvatarCache)) {
        choice.text = *message->text;
        // Only a cached message brings a type; the other texts keep NewsCellNone and so get no
        // buttons.
        choice.type = message->type;
        choice.message = message;
    } else {
        choice.text = randomEntry(lists[touched ? "Touch" : "Local"]);
    }
    return choice;
}

void MessagesManager::startAvatarBubble(const Choice& choice) {
    if (choice.text.empty()) {
        return;  // nothing to say: the next touch or start tries again
    }
    // The delegate hears of the bubble before it exists: avatarBubble() is still null during this
    // call.
    if (MessagesManagerDelegate* listener = delegate_.get()) {
        listener->onMessageBubbleShow();
    }
    if (!host_) {
        return;  // the delegate's call took the host away
    }
    avatarBubble_ = makeBubble(choice, ArrowLeftEnd, false,
                               MenuCallback(this, &MessagesManager::onBubbleBtnTouched));
    if (!avatarBubble_) {
        return;
    }
    avatarBubble_->setPosition(kAvatarBubbleAt);
    avatarBubble_->setScale(0);
    // The manager scales the bubble itself instead of calling showBubble, so no
    // BubbleLayerDelegate notice is sent.
    avatarBubble_->runAction(sequence(easeIn(scaleTo(kScaleTime, 1), 3),
                                      call(this, &MessagesManager::onAfterShowMessageBubble)));
    // The time counts from the start of the growth: of the 10 seconds, the first 0.3 are spent
    // scaling in.
    avatarHide_ = runOnHost(float(durationToHide), &MessagesManager::hideMessageBubble);
}

// The bubble member stays set until the scale-out has ended, so a touch during that time brings no
// second bubble.
void MessagesManager::showMessageBubble(bool touched) {
    if (avatarBubble_ || !host_) {
        return;
    }
    startAvatarBubble(chooseAvatarText(touched));
}

void MessagesManager::showTouchMessage() {
    if (!avatarBubble_) {
        showMessageBubble(true);
    }
}

// The notice takes the avatar's place and its cycle: once it has gone, the usual avatar texts
// follow after the pause.
void MessagesManager::showAndroidSplashMsg(bool downloadNeeded) {
    if (avatarBubble_ || !host_) {
        return;
    }
    Choice notice;
    notice.text =
        downloadNeeded ? "Download files for all resources." : "Well done! Now you can play.";
    startAvatarBubble(notice);
}

// Dropping the reference does not stop the action. If a touch brings a bubble 25 seconds into the
// 30-second pause, the waiting show still fires 5 seconds later and is turned away because a
// bubble is up.
void MessagesManager::onAfterShowMessageBubble() { avatarShow_ = nullptr; }

void MessagesManager::showMessageBubbleLater() {
    avatarShow_ = nullptr;
    showMessageBubble(false);
}

void MessagesManager::hideMessageBubble() {
    avatarHide_ = nullptr;
    if (avatarBubble_) {
        avatarBubble_->runAction(sequence(easeOut(scaleTo(kScaleTime, 0), 3),
                                          call(this, &MessagesManager::afterHideMessageBubble)));
    }
}

// The delegate is told while the bubble still exists and can be read. A waiting show is stopped
// before its reference is overwritten, as it could not be cancelled afterwards.
void MessagesManager::afterHideMessageBubble() {
    if (MessagesManagerDelegate* listener = delegate_.get()) {
        listener->onMessageBubbleAfterHide();
    }
    removeBubble(avatarBubble_);
    stopPending(avatarShow_);
    avatarShow_ = runOnHost(float(delayToShow), &MessagesManager::showMessageBubbleLater);
}

// Skips the scale-out and goes straight to the closing step, so the delegate gets its notice and
// the next show is planned even when no bubble was up.
void MessagesManager::stopQuenMessage() {
    stopPending(avatarShow_);
    stopPending(avatarHide_);
    afterHideMessageBubble();
}

void MessagesManager::stopQuenMessage(const Node* host) {
    if (isHost(host)) {
        stopQuenMessage();
    }
}

// -- the merchant ----------------------------------------------------------------------------

MessagesManager::Choice MessagesManager::chooseMerchantText(bool touched) {
    SceneManager* settings = SceneManager::sharedManager();
    const Value lists = bubbleLists();
    Choice choice;
    if (settings->getIsFirstMarketRun()) {
        settings->setIsFirstMarketRun(false);
        choice.text = lists["MarketForce"][0].asString();
    } else if (Ref<MessageData> message = randomMessage(kMerchantCache)) {
        choice.text = *message->text;
        choice.type = message->type;
        choice.message = message;
    } else {
        choice.text = randomEntry(lists[touched ? "MarketTouch" : "MarketLocal"]);
    }
    return choice;
}

void MessagesManager::showMarketMessageBubble(bool touched) {
    if (merchantBubble_ || !host_) {
        return;
    }
    // Neither callback uses the answer: the text for this bubble is drawn from the cache right
    // after the request is made.
    ParseManager::sharedManager()->fetchMarchentMessage(
        Callback<const std::vector<Ref<MessageData>>&>(this,
                                                       &MessagesManager::onMarketMessagesFetched),
        Callback<>(this, &MessagesManager::onMarketMessagesFailed));
    const Choice choice = chooseMerchantText(touched);
    if (choice.text.empty() || !host_) {
        return;
    }
    merchantBubble_ = makeBubble(choice, ArrowCentre, true,
                                 MenuCallback(this, &MessagesManager::onMarketBubbleBtnTouched));
    if (!merchantBubble_) {
        return;
    }
    merchantBubble_->setIgnoresAnchorForPosition(false);
    // The position counts for the middle of the bottom edge, and the bubble grows upwards from
    // there. On a window 1024 wide it stands at x 1194, beyond the screen's right edge.
    merchantBubble_->setAnchorPoint({0.5f, 0});
    merchantBubble_->setPosition(Director::shared().winSize().width + kMerchantRightOfScreen,
                                 kMerchantY);
    merchantBubble_->setScale(0);
    merchantBubble_->runAction(easeIn(scaleTo(kScaleTime, 1), 3));
    merchantHide_ = runOnHost(float(durationToHide), &MessagesManager::hideMarketMessageBubble);
    // Unlike the avatar's notice, this one comes last, when merchantBubble() is set and the hide
    // timer is planned.
    if (MessagesManagerDelegate* listener = delegate_.get()) {
        listener->onMarketMessageBubbleShow();
    }
}

void MessagesManager::showMarketTouchMessage() {
    // The pending re-show still runs; it then finds a bubble up, or shows the next.
    merchantShow_ = nullptr;
    if (!merchantBubble_) {
        showMarketMessageBubble(true);
    }
}

void MessagesManager::showMarketMessageBubbleLater() {
    merchantShow_ = nullptr;
    showMarketMessageBubble(false);
}

void MessagesManager::hideMarketMessageBubble() {
    merchantHide_ = nullptr;
    if (merchantBubble_) {
        merchantBubble_->runAction(
            sequence(easeOut(scaleTo(kScaleTime, 0), 3),
                     call(this, &MessagesManager::afterHideMarketMessageBubble)));
    }
}

// Works in the avatar's order: notice, removal, stop of a waiting show, new timer.
void MessagesManager::afterHideMarketMessageBubble() {
    if (MessagesManagerDelegate* listener = delegate_.get()) {
        listener->onMarketMessageAfterHide();
    }
    removeBubble(merchantBubble_);
    stopPending(merchantShow_);
    merchantShow_ = runOnHost(float(delayToShow), &MessagesManager::showMarketMessageBubbleLater);
}

void MessagesManager::stopMarketMessage() {
    stopPending(merchantShow_);
    stopPending(merchantHide_);
    afterHideMarketMessageBubble();
}

void MessagesManager::stopMarketMessage(const Node* host) {
    if (isHost(host)) {
        stopMarketMessage();
    }
}

void MessagesManager::onMarketMessagesFetched(const std::vector<Ref<MessageData>>&) {}

void MessagesManager::onMarketMessagesFailed() {}

// -- buttons ---------------------------------------------------------------------------------

void MessagesManager::onBubbleBtnTouched(MenuItem* item) {
    if (MessagesManagerDelegate* listener = delegate_.get()) {
        // The bubble goes along with the item, so the listener can reach the message and type
        // behind the button.
        listener->onBubbleBtnTouched(item, avatarBubble_);
    }
}

void MessagesManager::onMarketBubbleBtnTouched(MenuItem* item) {
    if (MessagesManagerDelegate* listener = delegate_.get()) {
        listener->onMarketBubbleBtnTouched(item);
    }
}

}  // namespace mokt
